/*
 * Flattens the four counts of the nested "backlog" object into one record and ignores the rest of
 * the answer.
 */
#include "features/dashboard/data/models/operations_today.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

OperationsToday OperationsToday::fromJsonSafe(const Json& value) {
    OperationsToday today;
    if (!value.is_object()) return today;
    const Json* backlog = objectField(value, "backlog");
    // The default zeros stand here, so the result looks the same as a backlog with nothing in it.
    if (!backlog) return today;
    today.backlogAwaitingIntake = countField(*backlog, "awaiting_intake");
    today.backlogInWarehouse = countField(*backlog, "in_warehouse");
    today.backlogProcessing = countField(*backlog, "processing");
    today.backlogReturnWaiting = countField(*backlog, "return_waiting");
    return today;
}

}  // namespace tarvo
