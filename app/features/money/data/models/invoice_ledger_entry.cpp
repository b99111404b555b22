/*
 * Fills a ledger entry by position, so the list must keep the struct's member order: swapping
 * debit and credit would still compile.
 */
#include "features/money/data/models/invoice_ledger_entry.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

InvoiceLedgerEntry InvoiceLedgerEntry::fromJson(const Json& object) {
    const FinanceFields fields(object);
    return {fields.text("entry_type"), fields.text("account_type"), fields.amount("debit"), fields.amount("credit"),
            fields.text("description")};
}

}  // namespace tarvo
