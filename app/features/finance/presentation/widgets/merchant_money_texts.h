#pragma once

#include <QtCore/QString>

namespace tarvo {

struct MerchantPayoutSummary;

// The composed texts of the merchant's money card, in the interface language in force.

// "4 issued invoices", or "No invoices" for none.
QString awaitingPayoutNote(qint64 count);
// "2 released", or "None released" for none.
QString releasedPayoutNote(qint64 count);
// "12 shipments".
QString inDeliveryValue(qint64 count);
// "Last payout: 1,200 EGP on 2024/05/01", or "No payout has been made yet.".
QString lastPayoutLine(const MerchantPayoutSummary& payout);

}  // namespace tarvo
