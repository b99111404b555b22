#pragma once

#include "features/dashboard/data/models/merchant_payout_texts.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

struct MerchantPayoutSummary;

// The composed texts of the merchant's home, in the interface language in force.

// An amount in the company's currency with all its decimals.
QString portalMoney(double amount);
// "yyyy/MM/dd" and "yyyy/MM/dd - HH:mm" in local time; "-" when there is none.
QString portalDate(const std::optional<QDateTime>& moment);
QString portalDateTime(const std::optional<QDateTime>& moment);

// "Welcome, " and the trimmed name; "Merchant Portal" without a name.
QString merchantPortalTitle(const std::optional<QString>& fullName);

// Where the merchant's money stands, as the card's pill says it: the first rule that holds wins.
struct PayoutStatus {
    QString label;
    quint32 colour;
    friend bool operator==(const PayoutStatus&, const PayoutStatus&) = default;
};
PayoutStatus payoutStatus(const MerchantPayoutSummary& payout);

// The merchant owes the company when the open balance is below zero.
bool merchantOwesBalance(const MerchantPayoutSummary& payout);
// "Net amount you owe" or "Your net balance".
QString balanceCaption(const MerchantPayoutSummary& payout);
// The open balance without its sign (zero never shows as a negative zero).
QString balanceAmount(const MerchantPayoutSummary& payout);

// The notes under the three money figures.
// (the invoice and release notes and the last payout line are merchant_payout_texts.h's)
QString merchantOwesNote(double merchantOwes);

// "Total shipments: 12 Shipments".
QString totalShipmentsLine(qint64 total);

// The titles of the attention rows: the count directly followed by its text.
QString needsReviewTitle(qint64 count);
QString returnsDeliveredTitle(qint64 count);
QString returnsOnTheWayTitle(qint64 count);

}  // namespace tarvo
