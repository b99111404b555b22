#pragma once

#include <QtCore/QString>

namespace tarvo {

struct MerchantPayoutSummary;

// The payout texts the merchant's money card and the wallet's money view both show, in the interface
// language in force.

// "4 issued invoices", or "No invoices" for none.
QString awaitingPayoutNote(qint64 issuedInvoices);
// "2 released", or "None released" for none.
QString releasedPayoutNote(qint64 released);
// "No payout has been made yet." or "Last payout: <amount> on <date>" (a missing amount reads 0). The
// portal writes amounts with all the currency's decimals, the wallet's card without trailing zeros.
QString lastPayoutLine(const MerchantPayoutSummary& payout, bool fixedDecimals = true);

}  // namespace tarvo
