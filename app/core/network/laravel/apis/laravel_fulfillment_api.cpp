/*
 * Reads and creates warehouse records through the backend and shapes its answers for the caller.
 * Lists pass the limit from askedRows to the list helper, and the two create calls give back an
 * object. Merchants and the inventory report need more than the common helpers, so their pending
 * tasks go through local coroutines: one accepts two list layouts, the other rejects an incomplete
 * report.
 */
#include "core/network/laravel/apis/laravel_fulfillment_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/format_error.h"

#include <QtCore/QString>

namespace tarvo {

namespace {
// The kind must match exactly, so a null member fails just like a missing one.
bool holds(const Json& object, const char* field, Json::value_t kind) {
    const auto found = object.find(field);
    return found != object.end() && found->type() == kind;
}

// The rows come as the answer's "data" list or inside a page object under "data".
QCoro::Task<QList<Json>> merchantRowsOf(QCoro::Task<Json> pending, qsizetype asked) {
    const auto answer = co_await std::move(pending);
    const auto data = answer.find("data");
    // For a page such as {"data": {"data": [a, b], "total": 2}} the inner object is passed on, so
    // the row helper again meets its list under "data". For {"data": [a, b]} the whole answer
    // already has that form.
    if (data != answer.end() && data->is_object()) co_return profileRowsUpTo(*data, asked);
    co_return profileRowsUpTo(answer, asked);
}

QCoro::Task<Json> validatedSummaryOf(QCoro::Task<Json> pending) {
    // An answer without a "data" object becomes an empty object here and then fails the check
    // below, so the caller gets a FormatError and not an empty report.
    auto summary = objectOrEmpty(co_await std::move(pending));
    // Only the presence and kind of the four members are checked: empty lists and objects pass,
    // but a report with "by_merchant": null is refused.
    if (!holds(summary, "summary", Json::value_t::object) || !holds(summary, "by_merchant", Json::value_t::array) ||
        !holds(summary, "top_products", Json::value_t::array) || !holds(summary, "order_stats", Json::value_t::object))
        throw FormatError(u"Invalid warehouse summary response"_s);
    co_return summary;
}
}  // namespace

QCoro::Task<QList<Json>> LaravelFulfillmentApi::products(const Json& filters) {
    return awaitObjectListUpTo(backend_.get(endpoints::fulfillmentProducts.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<QList<Json>> LaravelFulfillmentApi::inventory(const Json& filters) {
    return awaitObjectListUpTo(backend_.get(endpoints::fulfillmentInventory.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<QList<Json>> LaravelFulfillmentApi::inboundRequests(const Json& filters) {
    return awaitObjectListUpTo(
        backend_.get(endpoints::fulfillmentInboundRequests.collection(), filtersToQuery(filters)), askedRows(filters));
}

// The body goes out as given and without an idempotency key, so calling twice posts two requests;
// createOrder works the same way.
QCoro::Task<Json> LaravelFulfillmentApi::createInboundRequest(Json request) {
    return awaitObjectOrEmpty(backend_.post(endpoints::fulfillmentInboundRequests.collection(), std::move(request)));
}

QCoro::Task<QList<Json>> LaravelFulfillmentApi::orders(const Json& filters) {
    return awaitObjectListUpTo(backend_.get(endpoints::fulfillmentOrders.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<Json> LaravelFulfillmentApi::createOrder(Json order) {
    return awaitObjectOrEmpty(backend_.post(endpoints::fulfillmentOrders.collection(), std::move(order)));
}

// Sends one request for up to 200 active merchants and follows no further pages, so a longer list
// is not read to its end.
QCoro::Task<QList<Json>> LaravelFulfillmentApi::merchants() {
    QueryParams query{{u"role"_s, u"merchant"_s},
                      {u"is_active"_s, u"true"_s},
                      {u"per_page"_s, u"200"_s}};
    // Has to be read before the next statement moves the query away; afterwards the per_page entry
    // could no longer be relied on.
    const qsizetype asked = askedRows(query);
    return merchantRowsOf(backend_.get(endpoints::profiles.collection(), std::move(query)), asked);
}

QCoro::Task<Json> LaravelFulfillmentApi::inventoryReport() {
    return validatedSummaryOf(backend_.get(endpoints::inventorySummaryReport.collection()));
}

}  // namespace tarvo
