/*
 * Prepares the couriers of the admin page from raw JSON records: it finds the rows of a summary
 * answer, merges their counts into the couriers, leaves out those still waiting on a join request
 * and adds up the headline figures. The records stay Json throughout, so keys link the steps.
 * mergeCourierSummary writes "custody_count" and "cash_in_hand", and isOverCapacity,
 * isOverCashLimit and courierTiles read them, so the merge has to come first.
 */
#include "features/admin/data/models/courier_fleet.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "features/admin/data/models/user_rows.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace tarvo {

namespace {

QList<Json> summaryObjectsOf(const Json& list) {
    QList<Json> objects;
    for (const Json& item : list)
        if (item.is_object()) objects.append(item);
    return objects;
}

// Both sides of an id match go through this one text form, so they compare alike.
QString fleetTextOf(const Json& record, const char* key) {
    return anyTextField(presentField(record, key)).value_or(QString());
}

struct FleetSummaryCounts {
    qint64 custody = 0;
    qint64 active = 0;
    qint64 returns = 0;
};

}  // namespace

QList<Json> opsSummaryRowsOf(const Json& answer) {
    if (answer.is_array()) return summaryObjectsOf(answer);
    // Any other kind of answer becomes an empty object, so the lookups below find nothing and the
    // result is empty.
    const Json outer = answer.is_object() ? answer : Json::object();
    const Json* inner = presentField(outer, "data");
    // Binds to "data" or to the object itself, so {"rows": [...]} and {"data": {"rows": [...]}}
    // meet in the same lookup. Once "data" is present, a "rows" beside it is not looked at.
    const Json& rows = inner ? *inner : outer;
    if (rows.is_array()) return summaryObjectsOf(rows);
    if (rows.is_object()) {
        const auto list = rows.find("rows");
        if (list != rows.end() && list->is_array()) return summaryObjectsOf(*list);
    }
    return {};
}

double courierAmount(const Json& courier, const char* key) {
    const Json* value = presentField(courier, key);
    return value ? flexibleDouble(*value).value_or(0) : 0;
}

qint64 courierCount(const Json& courier, const char* key) {
    const Json* value = presentField(courier, key);
    return value ? flexibleInt(*value).value_or(0) : 0;
}

// A stored 0 is kept rather than replaced by the default, so one shipment in custody already puts
// that courier over capacity.
qint64 courierCapacity(const Json& courier) {
    const Json* value = presentField(courier, "delivery_capacity");
    return value ? flexibleInt(*value).value_or(defaultCourierCapacity) : defaultCourierCapacity;
}

// Works on its own copy of the list; the caller's records stay as they were.
QList<Json> mergeCourierSummary(QList<Json> couriers, const QList<Json>& summaryRows) {
    QHash<QString, FleetSummaryCounts> index;
    index.reserve(summaryRows.size());
    for (const Json& row : summaryRows) {
        // Rows for one courier are not added up: custody counts of 3 and then 5 give 5.
        index.insert(
            fleetTextOf(row, "courier_id"),
            {courierCount(row, "custody_count"), courierCount(row, "active_count"), courierCount(row, "return_count")});
    }
    for (Json& courier : couriers) {
        const auto found = index.constFind(fleetTextOf(courier, "id"));
        // Without a row the zeros are still written, replacing any count the directory record
        // already carried.
        const FleetSummaryCounts counts = found == index.constEnd() ? FleetSummaryCounts{} : *found;
        courier["custody_count"] = counts.custody;
        courier["active_count"] = counts.active;
        courier["return_count"] = counts.returns;
        courier["cash_in_hand"] = courierAmount(courier, "wallet_balance");
    }
    return couriers;
}

QList<Json> listedCouriers(const QList<Json>& couriers, const QList<Json>& joinRequests) {
    QSet<QString> waiting;
    for (const Json& request : joinRequests) {
        const Json* status = presentField(request, "status");
        // Only the exact text "approved" releases a request; a rejected one, or one without a
        // status, still hides its courier. With one approved and one pending request for the same
        // profile, the courier stays hidden.
        if (status && status->is_string() && status->get<QString>() == u"approved"_s) continue;
        if (const auto profile = anyTextField(presentField(request, "profile_id"))) waiting.insert(*profile);
    }
    if (waiting.isEmpty()) return couriers;
    QList<Json> listed;
    for (const Json& courier : couriers)
        if (!waiting.contains(fleetTextOf(courier, "id"))) listed.append(courier);
    return listed;
}

bool isCourierOnline(const Json& courier) { return isJsonTrue(presentField(courier, "is_online")); }

// With a limit of 500, cash of 500 is within it and 500.5 is over.
bool isOverCashLimit(const Json& courier) {
    const double limit = courierAmount(courier, "credit_limit");
    return limit > 0 && courierAmount(courier, "cash_in_hand") > limit;
}

bool isOverCapacity(const Json& courier) { return courierCount(courier, "custody_count") > courierCapacity(courier); }

// One courier can count in several tiles, and inCustody sums shipments, not couriers.
CourierTiles courierTiles(const QList<Json>& listed) {
    CourierTiles tiles{.total = listed.size()};
    for (const Json& courier : listed) {
        if (isCourierOnline(courier)) ++tiles.online;
        if (isDisabledAccount(courier)) ++tiles.disabled;
        if (isOverCashLimit(courier)) ++tiles.overCashLimit;
        tiles.inCustody += courierCount(courier, "custody_count");
    }
    return tiles;
}

// Narrower than the test in listedCouriers: a request with another unapproved status hides its
// courier but does not count here.
bool hasPendingJoinRequest(const QList<Json>& joinRequests) {
    for (const Json& request : joinRequests) {
        const Json* status = presentField(request, "status");
        if (status && status->is_string() && status->get<QString>() == u"pending"_s) return true;
    }
    return false;
}

}  // namespace tarvo
