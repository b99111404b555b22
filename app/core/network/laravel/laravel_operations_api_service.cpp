/*
 * Carries returns, complaints, customer requests, support interactions, alerts, exceptions and
 * reports between the app and the Laravel backend. Each method builds its path, query and body at
 * once, starts from the shared backend and returns a task, mostly through a helper that picks the
 * object, list or id out of the answer. The complaint queue has its own shaping step, which
 * rejects an answer without both a list and paging data. Optional arguments are left out of the
 * query when unset, but methods differ in how they treat an empty text.
 */
#include "core/network/laravel/laravel_operations_api.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_path.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/state_error.h"

#include <string>

namespace tarvo {

namespace {
const QString kReturns = QStringLiteral("/api/v1/returns");
const QString kComplaints = QStringLiteral("/api/v1/complaints");
const QString kCustomerRequests = QStringLiteral("/api/v1/customer-requests");
const QString kSupportInteractions = QStringLiteral("/api/v1/support-interactions");
const QString kAlerts = QStringLiteral("/api/v1/integrations/alerts");

// The queue's rows under "rows" beside the paging fields of "meta". The rows are set last, so a
// "meta" field named "rows" cannot replace the list.
QCoro::Task<Json> complaintQueueOf(QCoro::Task<Json> request) {
    const Json answer = co_await std::move(request);
    // On an answer that is no object, find gives end(), so a bare list or text ends in the
    // StateError below too.
    const auto data = answer.find("data");
    const auto meta = answer.find("meta");
    if (data == answer.end() || !data->is_array() || meta == answer.end() || !meta->is_object())
        throw StateError(QStringLiteral("Invalid complaint queue response."));
    // With meta {"page":2,"rows":9} and two entries in data, the result keeps page 2 and its rows
    // hold the two entries. An empty data list is valid and gives empty rows.
    Json queue = *meta;
    queue["rows"] = *data;
    co_return queue;
}
}  // namespace

QCoro::Task<Json> LaravelOperationsApi::returns(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(kReturns, filtersToQuery(filters)));
}

// Whatever the body holds, the request goes to the inspect path of that return.
QCoro::Task<Json> LaravelOperationsApi::returnAction(const QString& returnId, Json body) const {
    return awaitObjectOrWhole(backend_.post(memberPath(kReturns, returnId, QLatin1String("/inspect")), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::receiveReturn(Json body) const {
    return awaitObjectOrWhole(backend_.post(kReturns + QLatin1String("/receive"), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::createReturnSheet(Json body) const {
    return awaitObjectOrWhole(backend_.post(QStringLiteral("/api/v1/return-sheets"), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::complaintQueue(const Json& filters) const {
    return complaintQueueOf(backend_.get(kComplaints, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelOperationsApi::complaint(const QString& complaintId) const {
    return awaitObjectOrWhole(backend_.get(memberPath(kComplaints, complaintId)));
}

QCoro::Task<void> LaravelOperationsApi::complaintAction(const QString& complaintId, const QString& action,
                                                        Json body) const {
    // The action becomes a path segment of its own and is encoded like an id, so "a/b" cannot add
    // a level to the path. An empty action throws InvalidPathSegment at the call, before any
    // request.
    const auto path = memberPath(kComplaints, complaintId) + u'/' + pathSegment(action);
    return awaitAndDrop(backend_.post(path, std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::customerRequests(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(kCustomerRequests, filtersToQuery(filters)));
}

// Only the status is sent in the body; the request id is in the path. The status is not checked
// against a list here.
QCoro::Task<void> LaravelOperationsApi::handleCustomerRequest(const QString& requestId, const QString& status) const {
    Json body{{"status", status.toStdString()}};
    return awaitAndDrop(backend_.post(memberPath(kCustomerRequests, requestId, QLatin1String("/handle")), std::move(body)));
}

// Returns the backend's task as it is, so the caller gets the decoded answer unshaped, unlike the
// other reads here. The limit is fixed, and no page or offset is sent.
QCoro::Task<Json> LaravelOperationsApi::supportInteractions() const {
    return backend_.get(kSupportInteractions, QueryParams{{QStringLiteral("limit"), QStringLiteral("150")}});
}

QCoro::Task<void> LaravelOperationsApi::addSupportInteraction(Json body) const {
    return awaitAndDrop(backend_.post(kSupportInteractions, std::move(body)));
}

// Posts to a path under public, as the next two methods do, and gives back only the "id" of the
// answer.
QCoro::Task<QString> LaravelOperationsApi::createCustomerDeliveryRequest(Json body) const {
    return awaitObjectOrWholeId(backend_.post(QStringLiteral("/api/v1/public/customer-requests"), std::move(body)), "id");
}

QCoro::Task<QString> LaravelOperationsApi::submitCustomerFeedback(Json body) const {
    return awaitObjectOrWholeId(backend_.post(QStringLiteral("/api/v1/public/feedback"), std::move(body)), "id");
}

QCoro::Task<QString> LaravelOperationsApi::publicComplaint(Json body) const {
    return awaitObjectOrWholeId(backend_.post(QStringLiteral("/api/v1/public/complaints"), std::move(body)), "id");
}

QCoro::Task<QList<Json>> LaravelOperationsApi::alerts() const {
    return awaitObjectList(backend_.get(kAlerts));
}

QCoro::Task<void> LaravelOperationsApi::acknowledgeAlert(const QString& alertId) const {
    // The alert is named by the path alone, so the body is an empty object.
    return awaitAndDrop(backend_.post(memberPath(kAlerts, alertId, QLatin1String("/acknowledge")), Json::object()));
}

QCoro::Task<void> LaravelOperationsApi::resolveAlert(const QString& alertId) const {
    return awaitAndDrop(backend_.post(memberPath(kAlerts, alertId, QLatin1String("/resolve")), Json::object()));
}

QCoro::Task<Json> LaravelOperationsApi::exceptionsSummary() const {
    // Query values are texts, so the switch for rows is "0" and not a JSON false.
    QueryParams query{{QStringLiteral("limit"), QStringLiteral("10")}, {QStringLiteral("include_rows"), QStringLiteral("0")}};
    return awaitObjectOrWhole(backend_.get(QStringLiteral("/api/v1/exceptions/summary"), std::move(query)));
}

// Limit and offset are sent without a range check: 50 and 100 give limit=50 and offset=100. The
// severity is added when set, even if it is empty.
QCoro::Task<Json> LaravelOperationsApi::exceptionsPage(int limit, int offset,
                                                       const std::optional<QString>& severity) const {
    QueryParams query{{QStringLiteral("limit"), QString::number(limit)}, {QStringLiteral("offset"), QString::number(offset)}};
    if (severity) query.append({QStringLiteral("severity"), *severity});
    return awaitObjectOrWhole(backend_.get(QStringLiteral("/api/v1/exceptions"), std::move(query)));
}

// An unset event sends no query at all, while a set but empty one still sends the event parameter.
QCoro::Task<QList<Json>> LaravelOperationsApi::auditLogs(const std::optional<QString>& event) const {
    std::optional<QueryParams> query;
    if (event) query = QueryParams{{QStringLiteral("event"), *event}};
    return awaitObjectList(backend_.get(QStringLiteral("/api/v1/admin/audit-logs"), std::move(query)));
}

QCoro::Task<Json> LaravelOperationsApi::dailyReport(const std::optional<QString>& companyId, const QString& date) const {
    QueryParams query{{QStringLiteral("date"), date}};
    // Unset and empty company ids are both left out here, so an empty choice does not become an
    // empty company_id. The date is sent in either case, exactly as given.
    if (companyId && !companyId->isEmpty()) query.append({QStringLiteral("company_id"), *companyId});
    return awaitObjectOrWhole(backend_.get(QStringLiteral("/api/v1/reports/daily"), std::move(query)));
}

}  // namespace tarvo
