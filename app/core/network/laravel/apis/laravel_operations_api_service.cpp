/*
 * Turns calls about returns, complaints, customer requests, support interactions, alerts,
 * exceptions, audit logs and the daily report into requests on the shared backend_, and shapes the
 * answers. Each method builds its path, query and body during the call, then passes the request
 * task to a helper that awaits it and keeps an object, a list, an id or nothing. Two differ:
 * supportInteractions returns the backend's task as it is, and complaintQueue goes through
 * complaintQueueOf, which merges rows and paging fields. No method leaves state behind for
 * another, so they may be called in any order.
 */
#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/state_error.h"

#include <string>

namespace tarvo {

namespace {
// The queue's rows under "rows" beside the paging fields of "meta". The rows are set last, so a
// "meta" field named "rows" cannot replace the list.
QCoro::Task<Json> complaintQueueOf(QCoro::Task<Json> request) {
    // The task is taken by value so that it lives in the coroutine's frame, since complaintQueue
    // may have returned before the answer arrives. The answer needs a name as well: data and meta
    // are iterators into it.
    const Json answer = co_await std::move(request);
    const auto data = answer.find("data");
    const auto meta = answer.find("meta");
    // An answer that is not an object fails here too, because find then gives end(). An empty
    // "data" array passes and yields empty "rows". The throw happens inside a coroutine, so it
    // reaches whoever awaits the task, not the caller of complaintQueue.
    if (data == answer.end() || !data->is_array() || meta == answer.end() || !meta->is_object())
        throw StateError(u"Invalid complaint queue response."_s);
    // Works on a copy of "meta": {"data": [a, b], "meta": {"total": 2}} becomes {"total": 2,
    // "rows": [a, b]}.
    Json queue = *meta;
    queue["rows"] = *data;
    co_return queue;
}
}  // namespace

QCoro::Task<Json> LaravelOperationsApi::returns(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::returns.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelOperationsApi::returnAction(const QString& returnId, Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::returns.memberAction(returnId, u"inspect"_s), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::receiveReturn(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::returns.collectionAction(u"receive"_s), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::createReturnSheet(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::returnSheets.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::complaintQueue(const Json& filters) const {
    return complaintQueueOf(backend_.get(endpoints::complaints.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelOperationsApi::complaint(const QString& complaintId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::complaints.member(complaintId)));
}

QCoro::Task<void> LaravelOperationsApi::complaintAction(const QString& complaintId, const QString& action,
                                                        Json body) const {
    // The action goes into the path, not the body, and is not checked here against a list of known
    // ones.
    return awaitAndDrop(backend_.post(endpoints::complaints.memberAction(complaintId, action), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::customerRequests(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::customerRequests.collection(), filtersToQuery(filters)));
}

QCoro::Task<void> LaravelOperationsApi::handleCustomerRequest(const QString& requestId, const QString& status) const {
    // A single pair whose first item is a string makes Json build an object, {"status": "done"}
    // for "done", and not an array.
    Json body{{"status", status}};
    return awaitAndDrop(
        backend_.post(endpoints::customerRequests.memberAction(requestId, u"handle"_s), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::supportInteractions() const {
    // The answer goes back as received, without the "data" unwrapping that awaitObjectOrWhole does
    // for most other calls here.
    return backend_.get(endpoints::supportInteractions.collection(),
                        QueryParams{{u"limit"_s, QString::number(supportInteractionsAsked)}});
}

QCoro::Task<void> LaravelOperationsApi::addSupportInteraction(Json body) const {
    return awaitAndDrop(backend_.post(endpoints::supportInteractions.collection(), std::move(body)));
}

QCoro::Task<QString> LaravelOperationsApi::createCustomerDeliveryRequest(Json body) const {
    return awaitObjectOrWholeId(backend_.post(endpoints::publicCustomerRequests.collection(), std::move(body)), "id");
}

QCoro::Task<QString> LaravelOperationsApi::submitCustomerFeedback(Json body) const {
    return awaitObjectOrWholeId(backend_.post(endpoints::publicFeedback.collection(), std::move(body)), "id");
}

QCoro::Task<QString> LaravelOperationsApi::publicComplaint(Json body) const {
    return awaitObjectOrWholeId(backend_.post(endpoints::publicComplaints.collection(), std::move(body)), "id");
}

QCoro::Task<QList<Json>> LaravelOperationsApi::alerts() const {
    return awaitObjectList(backend_.get(endpoints::integrationAlerts.collection()));
}

QCoro::Task<void> LaravelOperationsApi::acknowledgeAlert(const QString& alertId) const {
    // The empty object is passed on purpose: a default-built Json would be null, not {}.
    return awaitAndDrop(
        backend_.post(endpoints::integrationAlerts.memberAction(alertId, u"acknowledge"_s), Json::object()));
}

QCoro::Task<void> LaravelOperationsApi::resolveAlert(const QString& alertId) const {
    return awaitAndDrop(
        backend_.post(endpoints::integrationAlerts.memberAction(alertId, u"resolve"_s), Json::object()));
}

QCoro::Task<Json> LaravelOperationsApi::exceptionsSummary() const {
    QueryParams query{{u"limit"_s, u"10"_s}, {u"include_rows"_s, u"0"_s}};
    return awaitObjectOrWhole(backend_.get(endpoints::exceptions.collectionAction(u"summary"_s), std::move(query)));
}

QCoro::Task<Json> LaravelOperationsApi::exceptionsPage(int limit, int offset,
                                                       const std::optional<QString>& severity) const {
    QueryParams query{{u"limit"_s, QString::number(limit)}, {u"offset"_s, QString::number(offset)}};
    // Only a missing severity is left out; one that is present but empty is still sent.
    if (severity) query.append({u"severity"_s, *severity});
    return awaitObjectOrWhole(backend_.get(endpoints::exceptions.collection(), std::move(query)));
}

QCoro::Task<QList<Json>> LaravelOperationsApi::auditLogs(const std::optional<QString>& event) const {
    // Without an event this stays nullopt, so get receives no query at all instead of an empty
    // one.
    std::optional<QueryParams> query;
    if (event) query = QueryParams{{u"event"_s, *event}};
    return awaitObjectList(backend_.get(endpoints::auditLogs.collection(), std::move(query)));
}

QCoro::Task<Json> LaravelOperationsApi::dailyReport(const std::optional<QString>& companyId, const QString& date) const {
    QueryParams query{{u"date"_s, date}};
    // Unlike the severity of exceptionsPage, an empty company id counts as none and is not sent.
    if (companyId && !companyId->isEmpty()) query.append({u"company_id"_s, *companyId});
    return awaitObjectOrWhole(backend_.get(endpoints::dailyReport.collection(), std::move(query)));
}

}  // namespace tarvo
