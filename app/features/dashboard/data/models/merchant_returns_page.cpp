/*
 * Reads the page's rows, each through MerchantReturnRow, and then the paging numbers, which come
 * from the answer and are not worked out from the rows.
 */
#include "features/dashboard/data/models/merchant_returns_page.h"

#include "core/utils/json_record_fields.h"
#include "features/dashboard/data/models/merchant_portal_fields.h"

namespace tarvo {

MerchantReturnsPage MerchantReturnsPage::fromJsonSafe(const Json& value) {
    if (!value.is_object()) return {};
    const MerchantFields fields(value);
    MerchantReturnsPage page;
    if (const Json* rows = presentField(value, "rows"); rows && rows->is_array()) {
        for (const Json& element : *rows) {
            MerchantReturnRow row = MerchantReturnRow::fromJsonSafe(element);
            // Dropped elements leave total untouched, so rows can be shorter than the page the
            // backend counted.
            if (row.found) page.rows.append(std::move(row));
        }
    }
    page.total = fields.count("total");
    page.limit = fields.count("limit");
    page.offset = fields.count("offset");
    page.hasMore = fields.flag("has_more");
    return page;
}

}  // namespace tarvo
