#pragma once

class QString;

namespace tarvo {

// The label of a finance transaction type code ("courier_cash_collection", "merchant_payout", ...) in
// English or Arabic; a code it does not know comes back unchanged in both languages.
QString financeTransactionTypeLabel(const QString& type, bool isEn);

}  // namespace tarvo
