/*
 * Checks which lists each store operation reloads, by counting the GET requests that reach a fake
 * backend. The fixture watches stores, orders and deliveries and waits until their first reads are
 * done, which sets the starting counts at three, one and one. Each test then runs controller
 * operations to their end and compares the running totals. It also checks whether a failure is
 * returned or thrown, and whether it remains in the controller's state.
 */
#include "features/ecommerce/presentation/providers/ecommerce_controller.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "features/ecommerce/data/repositories/ecommerce_repository.h"
#include "features/ecommerce/presentation/providers/ecommerce_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

using namespace tarvo;

namespace {

const QString watchedStoresPath = u"/api/v1/integrations/stores"_s;
const QString watchedOrdersPath = u"/api/v1/integrations/stores/s1/orders"_s;
const QString watchedDeliveriesPath = u"/api/v1/integrations/stores/s1/deliveries"_s;

// The controller over a fake backend with one store and the three lists watched, as the page watches them.
class EcommerceControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;
    // Declared after the container, so the subscriptions would also be destroyed before it without
    // TearDown.
    std::vector<ProviderSubscription> watches_;

    // The replies are set before the container exists because watching a list starts its requests
    // at once. The single store s1 is what makes the orders and deliveries paths predictable.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.on("GET", watchedStoresPath).reply(200, R"({"data":[{"id":"s1","merchant_id":"m1","provider":"woocommerce"}]})");
        backend.on("GET", watchedOrdersPath).reply(200, R"({"data":[]})");
        backend.on("GET", watchedDeliveriesPath).reply(200, R"({"data":[]})");
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            ecommerceRepositoryProvider.overrideWithValue(std::make_shared<const EcommerceRepository>())});
        // The callbacks are empty because the tests count requests and don't look at the values
        // delivered.
        watches_.push_back(container_->listen(ecommerceIntegrationsProvider, [](const auto&, const auto&) {}));
        watches_.push_back(container_->listen(ecommerceOrdersProvider, [](const auto&, const auto&) {}));
        watches_.push_back(container_->listen(ecommerceWebhookDeliveriesProvider, [](const auto&, const auto&) {}));
        // Store reads reach three because the orders and deliveries lists each read the stores as
        // well. Without this wait, a late first read would be counted as a reload.
        EXPECT_TRUE(waitUntil([&] { return reads(watchedOrdersPath) == 1 && reads(watchedDeliveriesPath) == 1 && reads(watchedStoresPath) == 3; }));
    }
    void TearDown() override {
        // Subscriptions go first, then the container they belong to, and last the backend of the
        // base fixture.
        watches_.clear();
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    EcommerceController& controller() { return container_->read(ecommerceControllerProvider.notifier()); }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
    // Waits out 150 ms on a condition that never holds. A request that should not happen can't be
    // waited for, so this gives it time to show up before the counts are checked.
    void settle() {
        waitUntil([] { return false; }, std::chrono::milliseconds(150));
    }
};

}  // namespace

// The stores are read once by each list, so a reload of the orders or deliveries reads them again too.
TEST_F(EcommerceControllerTest, EachSuccessInvalidatesItsOwnLists) {
    // One reply serves every POST: it holds the fields of a store, the approval address and the
    // number synced, and each operation picks out what it needs.
    backend.onPrefix("POST", u"/"_s).reply(200, R"({"data":{"id":"s9","merchant_id":"m1","provider":"easyorders",
                                                            "authorizationUrl":"https://a.myshopify.com/x","synced":2}})");
    EcommerceOrder order;
    order.id = u"o1"_s;
    order.integrationId = u"s1"_s;
    EcommerceWebhookDelivery delivery;
    delivery.deliveryId = u"d1"_s;
    delivery.integrationId = u"s1"_s;
    struct Step {
        const char* name;
        std::function<bool()> act;
        int stores;  // reads of the store list so far
        int orders;
        int deliveries;
    };
    // Totals run on from step to step, so the order matters. The pull takes stores from 4 to 6,
    // once for the store list and once for the orders. The replay adds three, from 7 to 10, with
    // one more read each of orders and deliveries.
    const Step steps[] = {
        {"a connect reloads the stores",
         [&] { return bool(waitForTask(controller().connectEasyOrders(u"ak"_s, u"Eo"_s, u"st"_s, u""_s))); }, 4, 1, 1},
        {"a Shopify start reloads nothing",
         [&] { return waitForTask(controller().startShopifyOAuth(u"a.myshopify.com"_s, u"A"_s)).value() == u"https://a.myshopify.com/x"_s; },
         4, 1, 1},
        {"a pull reloads the stores and the orders", [&] { return waitForTask(controller().syncIntegration(u"s1"_s)).value() == 2; },
         6, 2, 1},
        {"a delegation reloads the orders", [&] { return bool(waitForTask(controller().delegateOrderToShipment(order))); },
         7, 3, 1},
        {"a replay reloads all three", [&] { return bool(waitForTask(controller().replayWebhookDelivery(delivery))); }, 10, 4, 2},
        {"a test reloads nothing", [&] { return waitForTask(controller().validateWooConnection(u"s1"_s)).is_object(); }, 10, 4, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(step.act());
        // Asks for equality, so a read too many also fails. A step that reloads nothing passes at
        // once, and a late read from it would upset a later total.
        EXPECT_TRUE(waitUntil([&] {
            return reads(watchedStoresPath) == step.stores && reads(watchedOrdersPath) == step.orders &&
                   reads(watchedDeliveriesPath) == step.deliveries;
        }));
        EXPECT_FALSE(container_->read(ecommerceControllerProvider).hasError());
    }
    settle();
    // The store count is enough here, since reloading any of the three lists reads the stores too.
    EXPECT_EQ(reads(watchedStoresPath), 10);
}

TEST_F(EcommerceControllerTest, AFailedChangeReturnsItsErrorLeavesItInTheStateAndInvalidatesNothing) {
    backend.on("POST", watchedStoresPath + u"/s1/sync"_s).reply(500, R"({"message":"down"})");
    const ActionOutcome<qint64> pulled = waitForTask(controller().syncIntegration(u"s1"_s));
    ASSERT_FALSE(pulled);
    // The outcome carries the exception itself, so it is thrown again to check its type.
    EXPECT_THROW(std::rethrow_exception(pulled.error()), BackendApiException);
    EXPECT_TRUE(container_->read(ecommerceControllerProvider).hasError());

    // It has no integrationId, so the replay ends in a StateError rather than an error from the
    // backend.
    EcommerceWebhookDelivery storeless;
    storeless.deliveryId = u"d1"_s;
    const ActionOutcome<> replayed = waitForTask(controller().replayWebhookDelivery(storeless));
    ASSERT_FALSE(replayed) << "a delivery without a store is never reported as replayed";
    EXPECT_THROW(std::rethrow_exception(replayed.error()), StateError);
    settle();
    // Still the starting counts, after both failures.
    EXPECT_EQ(reads(watchedStoresPath), 3);
    EXPECT_EQ(reads(watchedOrdersPath), 1);

    backend.on("POST", watchedStoresPath + u"/s1/validate"_s).reply(500, R"({"message":"down"})");
    backend.on("POST", watchedStoresPath + u"/s2/sync"_s).reply(200, R"({"data":{"synced":1}})");
    // This success must come before the failed test below: it clears the error left in the state,
    // so that an error found afterwards could only come from the validation.
    EXPECT_TRUE(waitForTask(controller().syncIntegration(u"s2"_s)));
    // A connection test throws its failure to the caller, whereas a pull or a replay returns it in
    // the outcome.
    EXPECT_THROW(waitForTask(controller().validateShopifyConnection(u"s1"_s)), BackendApiException);
    EXPECT_FALSE(container_->read(ecommerceControllerProvider).hasError()) << "a test leaves the state alone";
}
