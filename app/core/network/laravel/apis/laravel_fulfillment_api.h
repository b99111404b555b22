#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

class LaravelTarvoBackend;

// The merchant fulfillment warehouse: products, inventory, inbound requests, orders, the active
// merchants and the inventory summary. Object answers are the answer's "data" object, else an empty
// object; lists keep only the objects. Filters (a JSON object, or null for none) travel as the query,
// null entries left out.
class LaravelFulfillmentApi {
public:
    explicit LaravelFulfillmentApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    QCoro::Task<QList<Json>> products(const Json& filters = nullptr);
    QCoro::Task<QList<Json>> inventory(const Json& filters = nullptr);
    QCoro::Task<QList<Json>> inboundRequests(const Json& filters = nullptr);
    QCoro::Task<Json> createInboundRequest(Json request);
    QCoro::Task<QList<Json>> orders(const Json& filters = nullptr);
    QCoro::Task<Json> createOrder(Json order);
    // The first 200 active merchants, flattened profile rows.
    QCoro::Task<QList<Json>> merchants();
    // The summary with its "summary", "by_merchant", "top_products" and "order_stats"; an answer
    // lacking any of them fails with FormatError.
    QCoro::Task<Json> inventoryReport();

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
