/*
 * Loads and creates fulfillment records through the Laravel API and turns its JSON into models.
 * List reads fetch the rows on the calling side and convert them off the UI thread. Creating goes
 * in a fixed order: the write guard, the check for items, the request, then the backend's answer
 * read as the new record. The request bodies are built by two free functions and hold fewer fields
 * than the models' own toJson.
 */
#include "features/fulfillment/data/repositories/fulfillment_repository.h"

#include "core/network/laravel/apis/laravel_fulfillment_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/router/mvp_scope.h"
#include "core/utils/state_error.h"
#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_json_rules.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/async/run_off_thread.h"

namespace tarvo {

namespace {

// Each call builds a new API object on the backend the scope gives at that moment. Callers await
// in the same expression, which keeps this temporary alive until the answer is in.
LaravelFulfillmentApi fulfillmentApi() { return LaravelFulfillmentApi(LaravelScope::backend()); }

// Tens of thousands of stock rows would hold the window: they are read, and their JSON let go, off the
// UI thread; a row that fails still fails the list.
template <typename T>
QCoro::Task<QList<T>> recordsOffThread(QList<Json> rows) {
    // The rows move into the task and then into a local of its body, so they are destroyed on the
    // worker thread when the body returns. The lambda must be mutable, or that second move would
    // silently become a copy and leave the captured rows to be freed elsewhere.
    return runOffThread([rows = std::move(rows)]() mutable {
        const QList<Json> taken = std::move(rows);
        return fulfillmentRecords<T>(taken);
    });
}

// Without a merchant the filter is JSON null, not an empty object.
Json merchantFilter(const std::optional<QString>& merchantId) {
    if (!merchantId) return nullptr;
    return Json{{"merchant_id", *merchantId}};
}

// The date as held, without the time of day.
QString heldCalendarDay(const QDateTime& moment) {
    // The day is taken without converting the time zone, so a date held as 1 May 00:30 at UTC+3
    // stays "2024-05-01"; in UTC it would be 30 April. Zero padding keeps the fixed width of four,
    // two and two digits.
    const QDate day = moment.date();
    return u"%1-%2-%3"_s.arg(day.year(), 4, 10, QChar(u'0')).arg(day.month(), 2, 10, QChar(u'0')).arg(day.day(), 2, 10, QChar(u'0'));
}

}  // namespace

FulfillmentRepository::FulfillmentRepository(WriteGuard writeGuard)
    : writeGuard_(writeGuard ? std::move(writeGuard) : WriteGuard([] { MvpScope::assertFulfillmentWritable(); })) {}

QCoro::Task<QList<FulfillmentProduct>> FulfillmentRepository::getProducts(std::optional<QString> merchantId) const {
    co_return co_await recordsOffThread<FulfillmentProduct>(co_await fulfillmentApi().products(merchantFilter(merchantId)));
}

QCoro::Task<QList<FulfillmentInboundRequest>> FulfillmentRepository::getInboundRequests(
    std::optional<QString> merchantId) const {
    co_return co_await recordsOffThread<FulfillmentInboundRequest>(
        co_await fulfillmentApi().inboundRequests(merchantFilter(merchantId)));
}

QCoro::Task<QList<FulfillmentInventory>> FulfillmentRepository::getInventory() const {
    co_return co_await recordsOffThread<FulfillmentInventory>(co_await fulfillmentApi().inventory());
}

QCoro::Task<QList<FulfillmentOrder>> FulfillmentRepository::getOrders(std::optional<QString> merchantId) const {
    co_return co_await recordsOffThread<FulfillmentOrder>(co_await fulfillmentApi().orders(merchantFilter(merchantId)));
}

// Merchants are handed on as raw JSON rows; no model reads them here, so their fields are
// unchecked.
QCoro::Task<QList<Json>> FulfillmentRepository::getMerchants() const { co_return co_await fulfillmentApi().merchants(); }

QCoro::Task<FulfillmentOrder> FulfillmentRepository::createOrder(FulfillmentOrder order) const {
    // The guard runs before anything else and refuses by throwing, so a refused order sends no
    // request. As this is a coroutine, the caller meets the exception when awaiting the task.
    writeGuard_();
    if (!order.items || order.items->isEmpty()) throw StateError(u"Order must contain at least one item"_s);
    const Json created = co_await fulfillmentApi().createOrder(fulfillmentOrderBody(order));
    // The returned order comes from the backend's answer, not from the argument. An answer that
    // cannot be read throws after the request has been sent, so an error at this point does not
    // mean that nothing was created.
    co_return FulfillmentOrder::fromJson(created);
}

QCoro::Task<FulfillmentInboundRequest> FulfillmentRepository::createInboundRequest(
    FulfillmentInboundRequest request) const {
    writeGuard_();
    // Both a missing and an empty list are refused, although the model keeps them apart.
    if (!request.items || request.items->isEmpty()) throw StateError(u"Inbound request must contain items"_s);
    const Json created = co_await fulfillmentApi().createInboundRequest(fulfillmentInboundBody(request));
    co_return FulfillmentInboundRequest::fromJson(created);
}

// The id, company, merchant, shipment and status of the order are not sent, so setting them on the
// argument of createOrder has no effect on the request.
Json fulfillmentOrderBody(const FulfillmentOrder& order) {
    Json body{{"customer_name", order.customerName},
              {"customer_phone", order.customerPhone},
              {"customer_address", order.customerAddress},
              {"city", order.city},
              {"amount_to_collect", order.amountToCollect}};
    if (order.notes) body["notes"] = *order.notes;
    Json items = Json::array();
    // An order without a list of lines still gives "items": [], so the key is present in either
    // case; createOrder has refused such an order before it gets here.
    for (const FulfillmentOrderItem& item : order.items.value_or(QList<FulfillmentOrderItem>()))
        items.push_back(Json{{"product_id", item.productId}, {"quantity", item.quantity}, {"price", item.price}});
    body["items"] = std::move(items);
    return body;
}

Json fulfillmentInboundBody(const FulfillmentInboundRequest& request) {
    Json body = Json::object();
    // Only the calendar day is sent, unlike toJson, which writes the full date-time.
    if (request.expectedDate) body["expected_date"] = heldCalendarDay(*request.expectedDate);
    if (request.notes) body["notes"] = *request.notes;
    Json items = Json::array();
    for (const FulfillmentInboundItem& item : request.items.value_or(QList<FulfillmentInboundItem>()))
        items.push_back(Json{{"product_id", item.productId}, {"expected_quantity", item.expectedQuantity}});
    body["items"] = std::move(items);
    return body;
}

}  // namespace tarvo
