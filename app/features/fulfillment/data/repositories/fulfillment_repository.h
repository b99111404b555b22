#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct FulfillmentInboundRequest;
struct FulfillmentInventory;
struct FulfillmentOrder;
struct FulfillmentProduct;

// The merchant fulfillment warehouse through the process's REST client at the moment of each call. It
// holds nothing; backend errors reach the caller unchanged, and a row that does not read fails its whole
// list (fulfillment_json_rules.h).
class FulfillmentRepository {
public:
    // What may stop a write before anything is checked or sent; this edition's refusal by default.
    using WriteGuard = std::function<void()>;

    explicit FulfillmentRepository(WriteGuard writeGuard = {});

    // "merchant_id" goes in the query only when a merchant is named.
    QCoro::Task<QList<FulfillmentProduct>> getProducts(std::optional<QString> merchantId = std::nullopt) const;
    QCoro::Task<QList<FulfillmentInboundRequest>> getInboundRequests(std::optional<QString> merchantId = std::nullopt) const;
    // Every stock row the backend shows the signed-in user; never a query.
    QCoro::Task<QList<FulfillmentInventory>> getInventory() const;
    QCoro::Task<QList<FulfillmentOrder>> getOrders(std::optional<QString> merchantId = std::nullopt) const;
    // The first 200 active merchants, each row with its profile's keys laid over it and its own id kept.
    QCoro::Task<QList<Json>> getMerchants() const;

    // The guard first; then an order without lines fails with "Order must contain at least one item"
    // before any request. The body carries the customer, the amount, the notes when there are some and
    // the lines, never the merchant, status, shipment or tenant. The created order is read back.
    QCoro::Task<FulfillmentOrder> createOrder(FulfillmentOrder order) const;
    // The guard first; then a request without lines fails with "Inbound request must contain items". The
    // body carries the expected calendar day, the notes when present and the lines.
    QCoro::Task<FulfillmentInboundRequest> createInboundRequest(FulfillmentInboundRequest request) const;

private:
    WriteGuard writeGuard_;
};

// The bodies the two writes send.
Json fulfillmentOrderBody(const FulfillmentOrder& order);
Json fulfillmentInboundBody(const FulfillmentInboundRequest& request);

}  // namespace tarvo
