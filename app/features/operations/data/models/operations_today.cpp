/*
 * Flattens the nested JSON answer of the day's operations picture into one record of counts.
 * fromJsonSafe checks the outer value and hands an object to fromJson, which first resolves the
 * five sections and then reads the counts out of them. A section that is missing behaves like an
 * empty one, so the rest of the picture still loads.
 */
#include "features/operations/data/models/operations_today.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// The fallback is static because a reference is returned: a local empty object would be gone by
// the time fromJson reads from it. Otherwise the result points into `object`, which must outlive
// it.
const Json& todaySection(const Json& object, const char* name) {
    static const Json none = Json::object();
    const Json* section = objectField(object, name);
    return section ? *section : none;
}

}  // namespace

qint64 OperationsToday::lostOrDamaged() const {
    // QMap::value gives 0 for a status the map doesn't hold and adds no entry. With lost 2 and no
    // damaged entry the sum is 2.
    return backlogByStatus.value(u"lost"_s) + backlogByStatus.value(u"damaged"_s);
}

OperationsToday OperationsToday::fromJson(const Json& object) {
    const Json& attention = todaySection(object, "attention");
    const Json& today = todaySection(object, "today");
    const Json& backlog = todaySection(object, "backlog");
    const Json& couriers = todaySection(object, "couriers");
    const Json& runsheets = todaySection(object, "runsheets");
    OperationsToday read;
    read.attentionMultiAttempt = countField(attention, "multi_attempt");
    read.attentionStuckWithCourier = countField(attention, "stuck_with_courier");
    read.attentionStaleWarehouse = countField(attention, "stale_warehouse");
    read.attentionUnassignedActive = countField(attention, "unassigned_active");
    read.attentionOverdueReschedule = countField(attention, "overdue_reschedule");
    read.attentionReturnPending = countField(attention, "return_pending");
    read.todayCreated = countField(today, "created");
    read.todayDelivered = countField(today, "delivered");
    read.todayReturned = countField(today, "returned");
    read.todayReceived = countField(today, "received");
    read.todayDispatched = countField(today, "dispatched");
    // Status words become keys just as they arrive, with no check against a known list. Each count
    // goes through countField by its key, so null reads 0 and a text throws here too.
    if (const Json* byStatus = objectField(backlog, "by_status")) {
        for (const auto& [status, count] : byStatus->items())
            read.backlogByStatus.insert(QString::fromStdString(status), countField(*byStatus, status));
    }
    read.backlogAwaitingIntake = countField(backlog, "awaiting_intake");
    read.backlogInWarehouse = countField(backlog, "in_warehouse");
    read.backlogProcessing = countField(backlog, "processing");
    read.backlogOutForDelivery = countField(backlog, "out_for_delivery");
    read.backlogRescheduled = countField(backlog, "rescheduled");
    read.backlogReturnWaiting = countField(backlog, "return_waiting");
    read.couriersOnline = countField(couriers, "online");
    read.couriersWithWorkload = countField(couriers, "with_workload");
    read.couriersActiveWorkload = countField(couriers, "active_workload");
    read.couriersUnassigned = countField(couriers, "unassigned");
    read.couriersCashOverLimit = countField(couriers, "cash_over_limit");
    read.runsheetsAwaitingDispatch = countField(runsheets, "awaiting_dispatch");
    read.runsheetsAccountingReview = countField(runsheets, "accounting_review");
    read.runsheetsReturnsReceiving = countField(runsheets, "returns_receiving");
    return read;
}

OperationsToday OperationsToday::fromJsonSafe(const Json& value) {
    // Tolerance ends at the outer kind: a TypeError from a count inside an object still reaches
    // the caller.
    if (!value.is_object()) return {};
    return fromJson(value);
}

}  // namespace tarvo
