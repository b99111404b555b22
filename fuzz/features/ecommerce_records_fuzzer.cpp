// The readers of the merchant's store page: the store, order and webhook delivery records, the lines and
// labels made from them, and the connection facts made from a store's settings and a test's answer. A
// record may refuse its row with TypeError; nothing else fails, and what is made keeps its promises. The
// first byte picks the reader; the rest is the JSON answer, whose "data" list (or the answer itself) is
// read as rows.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"
#include "features/ecommerce/presentation/ecommerce_texts.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_rows.h"

#include <QtCore/QDateTime>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;
using tarvo::fuzz::rowsOf;

namespace {

const QDateTime fuzzNow(QDate(2026, 1, 1), QTime(12, 0));

void readStores(const QList<Json>& rows) {
    for (const Json& row : rows) {
        try {
            const EcommerceIntegration store = EcommerceIntegration::fromJson(row, fuzzNow);
            fuzz::require(!store.id.isNull() && store.settings.is_object(), "a store has an id and settings");
            const QList<StoreFactLine> woo = wooFactLines(std::nullopt);
            fuzz::require(woo.size() == 1, "before a test the API line stands alone");
            shopifyFactLines(store.settings, std::nullopt);
            lastPullText(store.lastSyncAt);
        } catch (const TypeError&) {
        }
        // Any answer of a test, and any settings, make facts.
        const QList<StoreFactLine> tested = wooFactLines(row);
        fuzz::require(!tested.isEmpty() && tested.first().text == u"REST API: wc/v3 (https)"_s, "the API line comes first");
        shopifyFactLines(row, row);
    }
}

void readOrders(const QList<Json>& rows) {
    for (const Json& row : rows) {
        try {
            const EcommerceOrder order = EcommerceOrder::fromJson(row);
            fuzz::require(!(order.canCreateShipment() && order.hasShipment()), "an order with a shipment gets no other");
            const QString items = orderItemsLabel(order.items);
            fuzz::require(!items.isEmpty(), "the items label is never empty");
            orderTotalText(order.totalAmount, order.currency);
            orderShipmentTooltip(order);
            orderProviderLabel(order.provider);
        } catch (const TypeError&) {
        }
    }
}

void readDeliveries(const QList<Json>& rows) {
    for (const Json& row : rows) {
        try {
            const EcommerceWebhookDelivery delivery = EcommerceWebhookDelivery::fromJson(row, fuzzNow);
            fuzz::require(!delivery.storeName || !delivery.storeName->trimmed().isEmpty(), "a blank store name is none");
            const WebhookDeliveryLook look = webhookDeliveryLook(delivery.status);
            fuzz::require(!look.icon.isEmpty(), "every state has an icon");
            webhookDeliveryTitle(delivery.storeName, delivery.provider, delivery.externalOrderId);
            webhookDeliverySubtitle(delivery.eventType, delivery.receivedAt);
            webhookAttemptsText(delivery.attemptCount, delivery.maxAttempts);
        } catch (const TypeError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(3);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    switch (reader) {
    case 0:
        readStores(rowsOf(*answer));
        break;
    case 1:
        readOrders(rowsOf(*answer));
        break;
    default:
        readDeliveries(rowsOf(*answer));
        break;
    }
    return 0;
}
