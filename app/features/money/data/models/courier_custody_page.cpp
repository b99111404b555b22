/*
 * Turns the backend's answer about couriers holding cash into value structs, reading each member
 * through FinanceFields so that an odd one falls back to a zero, empty or unset value instead of
 * costing the whole page. The page reader checks the outer shape, then passes the object elements
 * of "rows" to the row reader and takes the totals as sent, without adding up the rows.
 */
#include "features/money/data/models/courier_custody_page.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

CourierCustodyRow CourierCustodyRow::fromJson(const Json& object) {
    const FinanceFields fields(object);
    CourierCustodyRow row;
    row.courierId = fields.text("courier_id");
    row.courierName = fields.text("courier_name");
    row.courierPhone = fields.text("courier_phone");
    row.outstandingCustody = fields.amount("outstanding_custody");
    row.creditLimit = fields.amount("credit_limit");
    row.overLimit = fields.flag("over_limit");
    row.openRunsheetCount = fields.count("open_runsheet_count");
    row.settlingRunsheetCount = fields.count("settling_runsheet_count");
    // Unlike the two counts above, a missing id stays unset, so it can't be mistaken for 0; a text
    // that is no integer still reads 0.
    row.activeRunsheetId = fields.optionalCount("active_runsheet_id");
    row.activeRunsheetStatus = fields.text("active_runsheet_status");
    row.settlementState = fields.text("settlement_state");
    return row;
}

CourierCustodyPage CourierCustodyPage::fromJsonSafe(const Json& value) {
    // Returning early keeps the struct's default limit of 20; reading on would overwrite it with
    // 0.
    if (!value.is_object()) return {};
    const FinanceFields fields(value);
    CourierCustodyPage page;
    page.rows = fields.list<CourierCustodyRow>("rows", &CourierCustodyRow::fromJson);
    page.total = fields.count("total");
    page.outstandingCustody = fields.amount("outstanding_custody");
    page.overLimit = fields.count("over_limit");
    page.awaitingSettlement = fields.count("awaiting_settlement");
    page.limit = fields.count("limit");
    page.offset = fields.count("offset");
    page.hasMore = fields.flag("has_more");
    return page;
}

}  // namespace tarvo
