/*
 * Reads an employee's follow-up summary, shipments and assigned branches, and stores a new set of
 * assigned branches. The free functions build the query and check the shape of the answers without
 * touching the network; the repository methods only send requests and pass the answers to them. An
 * answer without the expected list throws instead of passing for an empty one.
 */
#include "features/branches/data/repositories/employee_followup_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"

#include <cmath>

namespace tarvo {

namespace {

// Returns a reference into the answer, so the answer must outlive its use. A non-object answer, a
// missing key and a value that is not an array all give the same error, worded by the caller.
const Json& listOf(const Json& answer, const char* key, const char* failure) {
    if (answer.is_object())
        if (const auto found = answer.find(key); found != answer.end() && found->is_array()) return *found;
    throw FormatError(QString::fromUtf8(failure));
}

// A branch id sent as a number; a decimal is truncated, one beyond the integers is refused like text.
qint64 hubIdOf(const Json& id) {
    if (id.is_number_integer()) return id.get<qint64>();
    if (id.is_number_float()) {
        const double value = std::trunc(id.get<double>());
        // The limit lies just under the largest qint64, about 9.223e18, so the cast cannot
        // overflow; infinity and NaN are refused too. A value of 12.9 arrives here as 12.
        if (std::isfinite(value) && std::fabs(value) < 9.2e18) return qint64(value);
    }
    throw TypeError(u"A follow-up branch id is not a number"_s);
}

QList<Json> objectsOf(const Json& list) {
    QList<Json> rows;
    // Elements that are not objects are skipped without an error: a list of one object, a 3 and a
    // null gives one row.
    for (const Json& element : list)
        if (element.is_object()) rows << element;
    return rows;
}

}  // namespace

QList<Json> followupSummaryRows(const Json& answer) {
    return objectsOf(listOf(answer, "data", "Invalid follow-up summary"));
}

QList<Json> followupShipmentRows(const Json& answer) {
    return objectsOf(listOf(answer, "rows", "Invalid follow-up shipments"));
}

QList<qint64> followupHubIds(const Json& answer) {
    const Json& ids = listOf(answer, "data", "Invalid follow-up assignments");
    QList<qint64> hubIds;
    hubIds.reserve(qsizetype(ids.size()));
    // Ids are stricter than rows: a single unreadable one fails the whole list, so no assignment
    // is silently lost.
    for (const Json& id : ids) hubIds << hubIdOf(id);
    return hubIds;
}

QueryParams followupShipmentsQuery(qint64 hubId, const std::optional<QString>& q,
                                   const std::optional<QStringList>& statuses) {
    QueryParams query{{u"hub_id"_s, QString::number(hubId)}, {u"limit"_s, u"200"_s}};
    // An empty list of statuses means the same as none given, so it widens the search to every
    // status instead of matching nothing.
    if (statuses && !statuses->isEmpty()) query.append({u"statuses"_s, statuses->join(u',')});
    if (q && !q->trimmed().isEmpty()) query.append({u"q"_s, q->trimmed()});
    return query;
}

QCoro::Task<QList<Json>> EmployeeFollowupRepository::fetchMyFollowupSummary() const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::followupSummary.collection());
    co_return followupSummaryRows(answer);
}

QCoro::Task<QList<Json>> EmployeeFollowupRepository::fetchFollowupShipments(qint64 hubId, std::optional<QString> q,
                                                                            std::optional<QStringList> statuses) const {
    QueryParams query = followupShipmentsQuery(hubId, q, statuses);
    // Read before the request, because the query is moved away there.
    const qsizetype asked = askedRows(query);
    const Json answer =
        co_await LaravelScope::backend().get(endpoints::followupShipments.collection(), std::move(query));
    co_return firstAsked(followupShipmentRows(answer), asked);
}

QCoro::Task<QList<qint64>> EmployeeFollowupRepository::fetchFollowupHubIds(QString profileId) const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::followupAssignments.member(profileId));
    co_return followupHubIds(answer);
}

QCoro::Task<Json> EmployeeFollowupRepository::setFollowupBranches(QList<qint64> hubIds, QString profileId) const {
    // Starting from an array matters when no branch is given: the body then carries an empty list,
    // where a default Json would be null.
    Json ids = Json::array();
    for (const qint64 id : hubIds) ids.push_back(id);
    co_return co_await LaravelScope::backend().put(endpoints::followupAssignments.member(profileId),
                                                   Json{{"hub_ids", std::move(ids)}, {"reason", nullptr}});
}

}  // namespace tarvo
