/*
 * Builds a payout transaction by position: id, amount, type, status, time. Type and status are
 * both text, so swapping them would compile unnoticed.
 */
#include "features/money/data/models/invoice_payout_transaction.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

InvoicePayoutTransaction InvoicePayoutTransaction::fromJson(const Json& object) {
    const FinanceFields fields(object);
    return {fields.text("transaction_id"), fields.amount("amount"), fields.text("type"), fields.text("status"),
            fields.time("created_at")};
}

}  // namespace tarvo
