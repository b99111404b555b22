/*
 * Reads one page of the merchant invoice list: the rows go through MerchantInvoiceRow::fromJson,
 * and the totals are taken from the answer, since the rows cover just one page.
 */
#include "features/money/data/models/merchant_invoices_page.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

MerchantInvoicesPage MerchantInvoicesPage::fromJsonSafe(const Json& value) {
    // Returning here keeps the struct's defaults, such as a limit of 20; past this point the limit
    // is overwritten by what the answer gives.
    if (!value.is_object()) return {};
    const FinanceFields fields(value);
    MerchantInvoicesPage page;
    page.rows = fields.list<MerchantInvoiceRow>("rows", &MerchantInvoiceRow::fromJson);
    page.total = fields.count("total");
    page.awaitingPayoutCount = fields.count("awaiting_payout_count");
    page.awaitingPayoutAmount = fields.amount("awaiting_payout_amount");
    page.paidCount = fields.count("paid_count");
    page.paidAmount = fields.amount("paid_amount");
    page.merchantOwesCount = fields.count("merchant_owes_count");
    page.merchantOwesAmount = fields.amount("merchant_owes_amount");
    page.limit = fields.count("limit");
    page.offset = fields.count("offset");
    page.hasMore = fields.flag("has_more");
    return page;
}

}  // namespace tarvo
