/*
 * Counts a branch's couriers and staff from membership rows. Each row must first pass a check of
 * its dates and profile, which also yields the role; role, function and primary flag then pick the
 * counter. Rows are counted, not people, so two matching rows of one person count twice.
 */
#include "features/branches/data/models/branch_overview_data.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// Whether the row's membership and profile are in force at `now`; fills the profile's role.
bool memberInForce(const Json& row, const QDateTime& now, QString& role) {
    if (isJsonFalse(presentField(row, "is_active"))) return false;
    // A start that is missing or does not read sets no lower limit, and the same goes for the end
    // below.
    if (const std::optional<QDateTime> start = lenientDateTimeField(presentField(row, "started_at"));
        start && now < *start)
        return false;
    if (const std::optional<QDateTime> end = lenientDateTimeField(presentField(row, "ended_at")); end && now >= *end)
        return false;
    // Without a profile object the row is refused, and "disabled_at" counts by its presence,
    // without being read as a date.
    const Json* profile = objectField(row, "profiles");
    if (!profile || isJsonFalse(presentField(*profile, "is_active")) || presentField(*profile, "disabled_at"))
        return false;
    role = anyTextField(presentField(*profile, "role")).value_or(QString()).trimmed();
    return true;
}

}  // namespace

BranchMemberStats BranchMemberStats::fromMembershipRows(const QList<Json>& rows, const QDateTime& now) {
    BranchMemberStats stats;
    for (const Json& row : rows) {
        QString role;
        if (!row.is_object() || !memberInForce(row, now, role)) continue;
        const QString function = anyTextField(presentField(row, "assignment_function")).value_or(QString()).trimmed();
        const bool primary = isJsonTrue(presentField(row, "is_primary"));
        // Rows of a primary operator, a non-primary helper and a primary viewer, all couriers,
        // give primary 1, helper 1 and total 2, as the viewer fits neither flag.
        const bool countsAsPrimary = primary && function != u"helper"_s && function != u"viewer"_s;
        const bool countsAsHelper = !primary && function == u"helper"_s;
        if (role == u"courier"_s) {
            stats.couriers.primary += countsAsPrimary;
            stats.couriers.helper += countsAsHelper;
        } else if ((role == u"operation"_s || role == u"hub_manager"_s) && function != u"manager"_s) {
            // The function keeps managers out, not the role: a "hub_manager" on a primary
            // "operator" membership is counted here.
            stats.staff.primary += countsAsPrimary;
            stats.staff.helper += countsAsHelper;
        }
    }
    stats.couriers.total = stats.couriers.primary + stats.couriers.helper;
    stats.staff.total = stats.staff.primary + stats.staff.helper;
    return stats;
}

}  // namespace tarvo
