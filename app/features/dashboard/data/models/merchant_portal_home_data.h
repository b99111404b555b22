#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <optional>

namespace tarvo {

// The signed-in merchant's shipments by stage, as far as the money views use them.
struct MerchantPortalSummary {
    bool found = false;
    qint64 inDelivery = 0;  // shipments with a courier

    // Anything but an object whose "found" is the boolean true is the not-found summary.
    static MerchantPortalSummary fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantPortalSummary&, const MerchantPortalSummary&) = default;
};

// The signed-in merchant's money position, computed by the backend from issued invoices.
struct MerchantPayoutSummary {
    bool found = false;
    qint64 awaitingPayoutCount = 0;  // issued invoices not yet paid out
    double awaitingPayoutAmount = 0;
    qint64 releasedUnpaidCount = 0;  // payouts released but not yet paid
    double releasedUnpaidAmount = 0;
    std::optional<QDateTime> lastPaidAt;
    std::optional<double> lastPaidAmount;  // none when missing or null; an unreadable value reads 0

    // Anything but an object whose "found" is the boolean true is the not-found summary.
    static MerchantPayoutSummary fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantPayoutSummary&, const MerchantPayoutSummary&) = default;
};

// What the merchant's home shows, read together.
struct MerchantPortalHomeData {
    MerchantPortalSummary summary;
    MerchantPayoutSummary payout;

    friend bool operator==(const MerchantPortalHomeData&, const MerchantPortalHomeData&) = default;
};

}  // namespace tarvo
