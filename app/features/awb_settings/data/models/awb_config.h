/*
 * Holds the settings of one label design as a plain value with no checks of its own. A
 * default-built one has every show flag on, one copy and empty texts, and is neither active nor
 * the system default.
 */
#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A company's or merchant's air waybill label design.
struct AwbConfig {
    QString id;
    QString name;
    bool isSystemDefault = false;
    bool isActive = false;
    bool showSenderDetails = true;
    bool showReturnAddress = true;
    QString paperSize;
    QString templateName;
    QString awbPrefix;
    int awbRandomLength = 0;
    bool showQr = true;
    bool showBarcode = true;
    int defaultCopies = 1;
    QString layoutStyle;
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
    QJsonArray visualLayout;
    // These four tell an absent value apart from an empty text, which the plain strings above
    // cannot do.
    std::optional<QString> merchantId;
    std::optional<QString> companyLogoUrl;
    std::optional<QString> footerText;
    std::optional<QString> labelNotes;

    // A copy printing on another paper format with another number of copies.
    AwbConfig copyWith(const QString& newPaperSize, int newDefaultCopies) const {
        // Works on a copy, so the source stays unchanged; the id and all other settings carry
        // over.
        AwbConfig copy = *this;
        copy.paperSize = newPaperSize;
        copy.defaultCopies = newDefaultCopies;
        return copy;
    }
};

}  // namespace tarvo
