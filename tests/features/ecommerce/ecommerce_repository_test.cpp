/*
 * Drives the ecommerce repository against the fake backend and checks both directions of the
 * traffic. One table pins the method, path, body and query each operation sends, and later tests
 * pin what is made of the answers. The order and delivery lists have no endpoint of their own
 * here: they read the stores first and then ask store by store, so a failure in either step fails
 * the whole list. Operations on an order or delivery take the store from the record itself, and
 * refuse to run without one.
 */
#include "features/ecommerce/data/repositories/ecommerce_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

const QString storesPath = u"/api/v1/integrations/stores"_s;
// The order matters: the per-store lists are expected to come back with s1's rows before s2's.
const char* twoStores =
    R"({"data":[{"id":"s1","merchant_id":"m1","provider":"woocommerce"},{"id":"s2","merchant_id":"m1","provider":"easyorders"}]})";
// Carries the three keys a store needs to be read, since a connect parses the store in its answer.
const char* newStore = R"({"data":{"id":"s9","merchant_id":"m1","provider":"woocommerce"}})";

// Only the two ids are set because only they go into the delegation path; the rest keeps its
// defaults.
EcommerceOrder orderOf(const QString& id, const QString& store) {
    EcommerceOrder order;
    order.id = id;
    order.integrationId = store;
    return order;
}

// The store is optional here, unlike on an order, so a test can tell no store at all from an empty
// id.
EcommerceWebhookDelivery deliveryOf(const QString& id, std::optional<QString> store) {
    EcommerceWebhookDelivery delivery;
    delivery.deliveryId = id;
    delivery.integrationId = std::move(store);
    return delivery;
}

class EcommerceRepositoryTest : public ShipmentBackendTest {
protected:
    EcommerceRepository repository;
};

}  // namespace

TEST_F(EcommerceRepositoryTest, EachOperationSendsItsExactRequest) {
    // Connecting needs a readable store back. The other operations share the catch-all answer
    // below, which carries both the authorization address the Shopify start needs and the count a
    // pull returns.
    backend.on("POST", storesPath).reply(201, newStore);
    backend.onPrefix("*", u"/"_s).reply(200, R"({"data":{"authorizationUrl":"https://a.myshopify.com/x","synced":3}})");
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* rawPath;
        const char* body;  // none for a request without a JSON body
        const char* query;
    };
    const Case cases[] = {
        {"a WooCommerce store typed with a scheme sends its host and the credentials",
         [&] {
             waitForTask(repository.connectWooCommerce(u"ck_1"_s, u"cs_2"_s, u"Cups"_s, u"https://cups.example/shop"_s));
         },
         "POST", "/api/v1/integrations/stores",
         R"({"provider":"woocommerce","store_name":"Cups","store_url":"https://cups.example/shop",
             "store_domain":"cups.example","auth_type":"api_key","consumerKey":"ck_1","consumerSecret":"cs_2"})",
         ""},
        {"a WooCommerce store typed without a scheme goes unchanged",
         [&] { waitForTask(repository.connectWooCommerce(u"ck"_s, u"cs"_s, u"Cups"_s, u"cups.example"_s)); }, "POST",
         "/api/v1/integrations/stores",
         R"({"provider":"woocommerce","store_name":"Cups","store_url":"cups.example","store_domain":"cups.example",
             "auth_type":"api_key","consumerKey":"ck","consumerSecret":"cs"})",
         ""},
        {"an EasyOrders store id with its webhook secret",
         [&] { waitForTask(repository.connectEasyOrders(u"ak"_s, u"Eo"_s, u"store-42"_s, u"ws"_s)); }, "POST",
         "/api/v1/integrations/stores",
         R"({"provider":"easyorders","store_name":"Eo","store_url":"store-42","store_domain":"store-42",
             "auth_type":"api_key","apiKey":"ak","webhookSecret":"ws"})",
         ""},
        {"a blank webhook secret is left out",
         [&] { waitForTask(repository.connectEasyOrders(u"ak"_s, u"Eo"_s, u"store-42"_s, u"  "_s)); }, "POST",
         "/api/v1/integrations/stores",
         R"({"provider":"easyorders","store_name":"Eo","store_url":"store-42","store_domain":"store-42",
             "auth_type":"api_key","apiKey":"ak"})",
         ""},
        {"the Shopify start", [&] { waitForTask(repository.startShopifyOAuth(u"a.myshopify.com"_s, u"A"_s)); }, "POST",
         "/api/v1/integrations/shopify/oauth/start", R"({"storeName":"A","storeDomain":"a.myshopify.com"})", ""},
        {"a WooCommerce test", [&] { waitForTask(repository.validateWooConnection(u"s/1"_s)); }, "POST",
         "/api/v1/integrations/stores/s%2F1/validate", R"({"action":"validate-woocommerce"})", ""},
        {"a Shopify test", [&] { waitForTask(repository.validateShopifyConnection(u"s1"_s)); }, "POST",
         "/api/v1/integrations/stores/s1/validate", R"({"action":"validate-shopify"})", ""},
        {"a pull", [&] { waitForTask(repository.syncIntegration(u"s1"_s)); }, "POST",
         "/api/v1/integrations/stores/s1/sync", "{}", ""},
        {"a delegation goes to the order's own store", [&] { waitForTask(repository.delegateOrderToShipment(orderOf(u"o7"_s, u"s2"_s))); },
         "POST", "/api/v1/integrations/stores/s2/orders/o7/delegate", R"({"shipping_cost":0.0,"weight":1.0})", ""},
        {"a replay goes to the delivery's own store",
         [&] { waitForTask(repository.replayWebhookDelivery(deliveryOf(u"d3"_s, u"s2"_s))); }, "POST",
         "/api/v1/integrations/stores/s2/deliveries/d3/replay", "{}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting before and after proves that the call sent exactly one request, and makes
        // last() below the request of this case.
        const qsizetype before = backend.requests().size();
        c.call();
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        // The raw path keeps its percent encoding; a decoded one could not tell s%2F1 from s/1.
        EXPECT_EQ(request.rawPath, c.rawPath);
        // The sent body is parsed before it is matched, so the line breaks in the expected texts
        // do not matter.
        if (c.body) EXPECT_THAT(jsonOf(request.body), JsonIs(c.body));
        EXPECT_EQ(request.rawQueryString, c.query);
    }
}

TEST_F(EcommerceRepositoryTest, OperationsReturnWhatTheAnswerGives) {
    // Each path gets its replies in call order: first a complete answer, then one with a field
    // missing. That pairs every operation's normal result with its result on a thin answer.
    backend.on("POST", storesPath).reply(201, newStore).reply(201, R"({"data":{"id":"s9"}})");
    backend.on("POST", storesPath + u"/s1/sync"_s).reply(200, R"({"data":{"synced":4}})").reply(200, R"({"data":{}})");
    backend.on("POST", storesPath + u"/s1/orders/o1/delegate"_s)
        .reply(200, R"({"data":{"shipment_id":"sh5"}})")
        .reply(200, R"({"data":{}})");
    // Without an authorization address there is nowhere to send the merchant, so the start must
    // fail instead of returning an empty one.
    backend.on("POST", u"/api/v1/integrations/shopify/oauth/start"_s).reply(200, R"({"data":{}})");

    EXPECT_EQ(waitForTask(repository.connectWooCommerce(u"k"_s, u"s"_s, u"A"_s, u"a"_s)).id, u"s9"_s);
    EXPECT_THROW(waitForTask(repository.connectWooCommerce(u"k"_s, u"s"_s, u"A"_s, u"a"_s)), TypeError)
        << "a stored store that does not read fails the connect";
    EXPECT_EQ(waitForTask(repository.syncIntegration(u"s1"_s)), 4);
    EXPECT_EQ(waitForTask(repository.syncIntegration(u"s1"_s)), 0) << "no synced is none pulled";
    EXPECT_EQ(waitForTask(repository.delegateOrderToShipment(orderOf(u"o1"_s, u"s1"_s))), u"sh5"_s);
    // A delegation whose answer names no shipment still succeeds and gives an empty id, so callers
    // cannot count on an id being there.
    EXPECT_EQ(waitForTask(repository.delegateOrderToShipment(orderOf(u"o1"_s, u"s1"_s))), QString());
    EXPECT_ANY_THROW(waitForTask(repository.startShopifyOAuth(u"a.myshopify.com"_s, u"A"_s)));
}

// An empty store id is refused just like a missing one. The final check matters as much as the
// exceptions: the refusal must come before any request goes out.
TEST_F(EcommerceRepositoryTest, WithoutAStoreADelegationOrAReplayFailsAndSendsNothing) {
    EXPECT_THROW(waitForTask(repository.delegateOrderToShipment(orderOf(u"o1"_s, QString()))), StateError);
    EXPECT_THROW(waitForTask(repository.replayWebhookDelivery(deliveryOf(u"d1"_s, std::nullopt))), StateError);
    EXPECT_THROW(waitForTask(repository.replayWebhookDelivery(deliveryOf(u"d1"_s, QString()))), StateError);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(EcommerceRepositoryTest, PerStoreListsReadEachStoreInTurnAndTheFirstFailureFailsThemWhole) {
    // Three replies for three list calls: the orders, the deliveries and the orders again each
    // begin by reading the stores.
    backend.on("GET", storesPath).reply(200, twoStores).reply(200, twoStores).reply(200, twoStores);
    // The first pass over s1 succeeds and the second meets a 500, which sets up the failing call
    // at the end.
    backend.on("GET", storesPath + u"/s1/orders"_s)
        .reply(200, R"({"data":[{"id":"o1","integration_id":"s1","provider":"woocommerce","external_order_id":"1"}]})")
        .reply(500, R"({"message":"down"})");
    backend.on("GET", storesPath + u"/s2/orders"_s)
        .reply(200, R"({"data":[{"id":"o2","integration_id":"s2","provider":"easyorders","external_order_id":"2"},
                                {"id":"o3","integration_id":"s2","provider":"easyorders","external_order_id":"3"}]})");
    backend.on("GET", storesPath + u"/s1/deliveries"_s).reply(200, R"({"data":[{"delivery_id":"d1"}]})");
    backend.on("GET", storesPath + u"/s2/deliveries"_s).reply(200, R"({"data":[{"delivery_id":"d2"}]})");

    // One order from s1 and two from s2 make three, so o1 comes first and o3 last.
    const QList<EcommerceOrder> orders = waitForTask(repository.getOrders());
    ASSERT_EQ(orders.size(), 3);
    EXPECT_EQ(orders[0].id, u"o1"_s);
    EXPECT_EQ(orders[2].id, u"o3"_s);

    const QList<EcommerceWebhookDelivery> deliveries = waitForTask(repository.getWebhookDeliveries());
    ASSERT_EQ(deliveries.size(), 2);
    EXPECT_EQ(deliveries[1].deliveryId, u"d2"_s);
    // The deliveries are asked for with an explicit limit, which belongs to the request and so is
    // checked on what the backend received.
    const QList<RecordedRequest> asked = backend.requestsTo("GET", storesPath + u"/s2/deliveries"_s);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].rawQueryString, "limit=200");

    EXPECT_THROW(waitForTask(repository.getOrders()), BackendApiException);
    // The one request dates from the first, successful pass. The second stopped at s1, so no
    // partial list is returned and s2 is not asked.
    EXPECT_EQ(backend.requestsTo("GET", storesPath + u"/s2/orders"_s).size(), 1) << "nothing is read after the failure";
}

TEST_F(EcommerceRepositoryTest, OneUnreadableStoreFailsTheStoreOrderAndDeliveryLists) {
    // The store lacks merchant_id. The order and delivery lists parse the stores before going on,
    // so they fail with the same TypeError as the store list.
    backend.on("GET", storesPath).reply(200, R"({"data":[{"id":"s1","provider":"woocommerce"}]})");
    EXPECT_THROW(waitForTask(repository.getIntegrations()), TypeError);
    EXPECT_THROW(waitForTask(repository.getOrders()), TypeError);
    EXPECT_THROW(waitForTask(repository.getWebhookDeliveries()), TypeError);
}

TEST_F(EcommerceRepositoryTest, AFailedConnectNamesNoCredentialInItsError) {
    backend.on("POST", storesPath).reply(422, R"({"message":"The store could not be reached"})");
    try {
        // Both credentials contain the word secret, so a single search of the error text covers
        // the API key and the webhook secret.
        waitForTask(repository.connectEasyOrders(u"secret-api-key"_s, u"Eo"_s, u"store-42"_s, u"secret-hook"_s));
        // FAIL records the failure, so a connect that succeeds cannot slip past the check in the
        // catch block.
        FAIL() << "the connect must fail";
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        EXPECT_FALSE(text.contains(u"secret"_s)) << text.toStdString();
    }
}
