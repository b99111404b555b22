/*
 * Packs a page number into a text cursor and reads it back; forPage and pageOf share one prefix,
 * so they must change together.
 */
#include "features/shipment/data/models/shipment_page_cursor.h"

#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

const QString pagePrefix = u"page:"_s;

}  // namespace

ShipmentPageCursor ShipmentPageCursor::forPage(qint64 page) { return {pagePrefix + QString::number(page), QString()}; }

qint64 ShipmentPageCursor::pageOf(const std::optional<ShipmentPageCursor>& cursor) {
    if (!cursor || !cursor->v.startsWith(pagePrefix)) return 1;
    // "page:3" gives 3, while "page:x" falls back to the first page.
    return parseInteger(cursor->v.mid(pagePrefix.size())).value_or(1);
}

ShipmentPageCursor ShipmentPageCursor::fromJson(const Json& json) {
    return {requiredTextField(presentField(json, "v"), "v"), requiredTextField(presentField(json, "id"), "id")};
}

Json ShipmentPageCursor::toJson() const { return Json{{"v", v}, {"id", id}}; }

}  // namespace tarvo
