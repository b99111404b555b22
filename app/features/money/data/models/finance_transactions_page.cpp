/*
 * Reads a page of finance transactions leniently: FinanceFields supplies fallbacks for odd
 * members, and the object elements of "rows" each become one row. The type and status codes are
 * kept as text, so an unknown code doesn't fail the row.
 */
#include "features/money/data/models/finance_transactions_page.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

FinanceTransactionRow FinanceTransactionRow::fromJson(const Json& object) {
    const FinanceFields fields(object);
    FinanceTransactionRow row;
    row.amount = fields.amount("amount");
    row.type = fields.text("type");
    row.status = fields.text("status");
    row.description = fields.text("description");
    row.shipmentId = fields.text("shipment_id");
    row.counterpartyName = fields.text("counterparty_name");
    row.createdAt = fields.time("created_at");
    return row;
}

FinanceTransactionsPage FinanceTransactionsPage::fromJsonSafe(const Json& value) {
    // A non-object keeps the struct's defaults: limit 20, 45 days, scope required. An empty object
    // passes this check and reads as 0, 0 and false instead.
    if (!value.is_object()) return {};
    const FinanceFields fields(value);
    FinanceTransactionsPage page;
    page.rows = fields.list<FinanceTransactionRow>("rows", &FinanceTransactionRow::fromJson);
    page.pendingCount = fields.count("pending_count");
    page.pendingAmount = fields.amount("pending_amount");
    page.limit = fields.count("limit");
    page.offset = fields.count("offset");
    page.hasMore = fields.flag("has_more");
    page.windowDays = fields.count("window_days");
    page.scopeRequired = fields.flag("scope_required");
    return page;
}

}  // namespace tarvo
