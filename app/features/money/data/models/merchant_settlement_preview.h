#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The backend's figures of one merchant for one period.
struct MerchantSettlementPreview {
    bool found = false;
    QString merchantId;
    std::optional<QDateTime> periodStart;
    std::optional<QDateTime> periodEnd;
    qint64 totalCount = 0;
    qint64 deliveredCount = 0;
    qint64 returnedCount = 0;
    double deliveredCod = 0;
    double shippingFees = 0;
    double netPayout = 0;         // negative when the merchant owes the company
    double settlementAmount = 0;  // what a debt settlement must record
    QString action = u"none"_s;

    // Any JSON value; never fails. Anything but an object whose "found" is the boolean true is the empty
    // preview. Counts and amounts read tolerantly (flexibleInt, flexibleDouble), the dates leniently; what
    // is absent or unreadable keeps its default.
    static MerchantSettlementPreview fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantSettlementPreview&, const MerchantSettlementPreview&) = default;
};

}  // namespace tarvo
