#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A company's or merchant's air waybill label design: the paper, which blocks the label shows, the
// branding printed in its header, numbering defaults, copies, free texts and the free-form layout object
// the two designers write ("elements", "canvas_width", "canvas_height", "runsheet"). A value: changes make
// a new record through copyWith.
struct AwbConfig {
    // What copyWith replaces; anything left out is copied.
    struct Changes {
        std::optional<QString> paperSize;
        std::optional<int> defaultCopies;
        std::optional<Json> visualLayout;
    };

    QString id;  // "dynamic" for a record not stored yet, "company-default" for the built-in fallback
    QString name = u"قالب مخصص"_s;
    bool isSystemDefault = false;
    bool isActive = false;
    std::optional<QString> merchantId;
    std::optional<QString> companyId;
    std::optional<QString> companyName;
    std::optional<QString> companyCode;
    std::optional<QString> companyPhone;
    bool showSenderDetails = true;
    bool showReturnAddress = true;
    std::optional<QString> companyLogoUrl;
    QString paperSize = u"A4"_s;
    std::optional<QString> footerText;
    QString templateName = u"default"_s;
    QString awbPrefix = u"TRV"_s;
    int awbRandomLength = 8;
    bool showQr = true;
    bool showBarcode = true;
    int defaultCopies = 1;
    std::optional<QString> labelNotes;
    QString layoutStyle = u"classic"_s;
    bool showShippingCost = true;
    bool showCodAmount = true;
    bool showMerchantCode = true;
    bool showAttemptsBox = true;
    bool showReceiverSignature = true;
    bool showReceiverPhone = true;
    bool showReceiverAddress = true;
    bool showReceiverCity = true;
    bool showWeight = true;
    bool showServiceType = true;
    bool showPartialDelivery = true;
    Json visualLayout = Json::object();

    // Reads the snake_case keys only; a missing or null key takes its default, company fields fall back to
    // the nested "company" (else "shipping_companies") object. A present value of the wrong kind (a text
    // count, a numeric flag, a numeric id) throws TypeError for the whole record. A layout that is not an
    // object reads as an empty one.
    static AwbConfig fromJson(const Json& json);
    // The 33 keys of every field but the id, in their fixed order; absent texts as null.
    Json toJson() const;
    AwbConfig copyWith(const Changes& changes) const;
};

}  // namespace tarvo
