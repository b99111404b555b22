/*
 * Reads a list answer into a page of shipments and works out the cursor for the page after it.
 */
#include "features/shipment/data/models/shipment_page.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

ShipmentPage ShipmentPage::fromRestAnswer(const Json& answer, qint64 page, qsizetype asked) {
    ShipmentPage result;
    const QList<const Json*> rows = objectRowsUpTo(answer, asked);
    result.rows.reserve(rows.size());
    for (const Json* row : rows) result.rows.append(Shipment::fromJson(*row));

    // The row count is set first and stays when "meta" or its "total" is absent.
    result.total = result.rows.size();
    const Json* meta = answer.is_object() ? presentField(answer, "meta") : nullptr;
    if (meta && meta->is_object()) {
        if (const auto total = optionalTruncatedField(presentField(*meta, "total"), "total")) result.total = *total;
        result.hasMore = optionalBoolField(presentField(*meta, "has_more"), "has_more").value_or(false);
    }
    // The cursor names the following page: reading page 1 with more to come gives "page:2".
    if (result.hasMore) result.nextCursor = ShipmentPageCursor::forPage(page + 1);
    return result;
}

}  // namespace tarvo
