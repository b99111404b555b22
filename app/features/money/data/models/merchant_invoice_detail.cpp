/*
 * Reads a merchant invoice answer into one detail object. The "found" flag decides first; after
 * it, the invoice head, one page of lines, the payout and the ledger entries are each handed to
 * their own type's fromJson.
 */
#include "features/money/data/models/merchant_invoice_detail.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

MerchantInvoiceDetail MerchantInvoiceDetail::fromJsonSafe(const Json& value) {
    const FinanceFields fields(value);
    if (!fields.flag("found")) return {};
    MerchantInvoiceDetail detail;
    detail.found = true;
    // The head's keys sit beside "items" in the same object, so the whole value is passed on.
    detail.invoice = MerchantInvoiceRow::fromJson(value);
    detail.merchantPhone = fields.text("merchant_phone");
    detail.lines = fields.list<MerchantInvoiceLine>("items", &MerchantInvoiceLine::fromJson);
    detail.itemsTotal = fields.count("items_total");
    detail.itemsLimit = fields.count("items_limit");
    detail.itemsOffset = fields.count("items_offset");
    detail.itemsHasMore = fields.flag("items_has_more");
    detail.returnCharges = fields.amount("return_charges");
    detail.returnChargeCount = fields.count("return_charge_count");
    detail.adjustments = fields.amount("adjustments");
    // Without a payout object the optional stays empty, which differs from a payout of 0.
    if (const Json* payout = fields.object("payout_transaction")) detail.payout = InvoicePayoutTransaction::fromJson(*payout);
    detail.ledgerEntries = fields.list<InvoiceLedgerEntry>("ledger_entries", &InvoiceLedgerEntry::fromJson);
    return detail;
}

}  // namespace tarvo
