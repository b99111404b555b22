#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The signed-in merchant's shipments by stage. Only an answer that says "found": true is found; any
// other answer is this all-zero record.
struct MerchantPortalSummary {
    bool found = false;
    QString merchantId;
    qint64 totalShipments = 0;
    qint64 awaitingPickup = 0;
    qint64 inWarehouse = 0;
    qint64 inDelivery = 0;         // with a courier
    qint64 needsAttention = 0;     // stuck, or delivery attempts exhausted
    qint64 returnsPending = 0;     // on their way back to the merchant
    qint64 returnedToMerchant = 0;

    // Any JSON value; never fails.
    static MerchantPortalSummary fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantPortalSummary&, const MerchantPortalSummary&) = default;
};

// The merchant's money position as the backend computes it from issued invoices. Only an answer that
// says "found": true is found; any other answer is this all-zero record.
struct MerchantPayoutSummary {
    bool found = false;
    QString merchantId;
    double openBalance = 0;  // negative when the merchant owes the company
    double owedToMerchant = 0;
    double merchantOwes = 0;
    qint64 awaitingPayoutCount = 0;  // issued invoices not paid out yet
    double awaitingPayoutAmount = 0;
    qint64 releasedUnpaidCount = 0;  // payouts released, not paid yet
    double releasedUnpaidAmount = 0;
    std::optional<QDateTime> lastPaidAt;
    // None only when missing or null; a present value that does not read is 0.
    std::optional<double> lastPaidAmount;
    QString state;

    // Any JSON value; never fails.
    static MerchantPayoutSummary fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantPayoutSummary&, const MerchantPayoutSummary&) = default;
};

// What the merchant's home shows, read together: the shipments by stage and the money position.
struct MerchantPortalHomeData {
    MerchantPortalSummary summary;
    MerchantPayoutSummary payout;

    friend bool operator==(const MerchantPortalHomeData&, const MerchantPortalHomeData&) = default;
};

}  // namespace tarvo
