/*
 * Reduces two differently shaped answers to flat objects of counts: one reads ready totals, the
 * other sums a table of counts by status. Both go through statsCount, so an answer that is not an
 * object gives zeros instead of failing.
 */
#include "features/dashboard/data/models/dashboard_stats.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/json_record_fields.h"

#include <initializer_list>

namespace tarvo {

namespace {

qint64 statsCount(const Json& object, const char* key) { return object.is_object() ? countField(object, key) : 0; }

qint64 statusGroupCount(const Json& byStatus, std::initializer_list<const char*> statuses) {
    qint64 sum = 0;
    for (const char* status : statuses) sum += statsCount(byStatus, status);
    return sum;
}

}  // namespace

// With 12 active shipments and 5 in transit, "active_shipments" becomes 17 while "active" stays
// 12, so the two keys are not interchangeable.
Json companyWideDashboardStats(const Json& reply) {
    const auto recent = reply.is_object() ? reply.find("recent_activity") : reply.end();
    // A null "recent_activity" is treated like a missing one, so the result holds an empty list
    // rather than null.
    const bool hasRecent = reply.is_object() && recent != reply.end() && !recent->is_null();
    return Json{
        {"total_shipments", statsCount(reply, "total_shipments")},
        {"active_shipments", statsCount(reply, "active_shipments") + statsCount(reply, "in_transit")},
        {"delivered", statsCount(reply, "delivered")},
        {"returned", statsCount(reply, "returned")},
        {"active", statsCount(reply, "active_shipments")},
        {"pending", statsCount(reply, "pending")},
        {"in_transit", statsCount(reply, "in_transit")},
        {"created_today", statsCount(reply, "created_today")},
        {"delivered_today", statsCount(reply, "delivered_today")},
        {"returned_today", statsCount(reply, "returned_today")},
        {"total_users", statsCount(reply, "total_users")},
        {"recent_activity", hasRecent ? *recent : Json::array()},
    };
}

// Counts of 3 for "created" and 2 for "pending_pickup" give 5 pending. A status named in no group
// adds to no sum, so the groups can add up to less than the total.
Json periodDashboardStats(const Json& summary) {
    const Json* byStatus = summary.is_object() ? objectField(summary, "by_status") : nullptr;
    // The conditional yields a temporary, which this reference keeps alive until the function
    // returns. Without a status table every group is 0, though the total is still read.
    const Json& counts = byStatus ? *byStatus : Json::object();
    return Json{
        {"total", statsCount(summary, "total")},
        {"delivered", statusGroupCount(counts, {"delivered", "partial_delivered"})},
        {"returned", statusGroupCount(counts, {"returned", "return_in_warehouse", "returned_to_merchant"})},
        {"in_transit", statusGroupCount(counts, {"out_for_delivery", "not_received_from_courier"})},
        {"pending", statusGroupCount(counts, {"created", "pending_pickup"})},
        {"active", statusGroupCount(counts, {"in_warehouse", "processing", "rescheduled", "line_in_warehouse"})},
    };
}

}  // namespace tarvo
