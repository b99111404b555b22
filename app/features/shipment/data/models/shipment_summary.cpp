/*
 * Reads the counts and amount of a filter from a JSON answer, turning unreadable numbers into 0
 * but rejecting a malformed status map.
 */
#include "features/shipment/data/models/shipment_summary.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

qint64 tolerantCount(const Json* value) { return value ? flexibleInt(*value).value_or(0) : 0; }

}  // namespace

ShipmentSummary ShipmentSummary::fromJson(const Json& json) {
    ShipmentSummary summary;
    summary.total = tolerantCount(presentField(json, "total"));
    summary.codTotal = tolerantNumberField(presentField(json, "cod_total")).value_or(0);
    if (const Json* byStatus = presentField(json, "by_status")) {
        if (!byStatus->is_object()) throw TypeError(u"\"by_status\" must be an object"_s);
        // Status keys are kept as sent, without parsing them as ShipmentStatus, so an unknown
        // status still has its entry; an unreadable count is stored as 0.
        for (const auto& [status, count] : byStatus->items())
            summary.byStatus.insert(QString::fromStdString(status), flexibleInt(count).value_or(0));
    }
    return summary;
}

}  // namespace tarvo
