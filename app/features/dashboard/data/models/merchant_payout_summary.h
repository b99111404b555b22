#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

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

}  // namespace tarvo
