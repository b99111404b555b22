/*
 * Checks what each call of the integrations API sends and what it makes of the answer, with every
 * HTTP reply scripted on a fake backend. A table test covers the plain case of each method:
 * request line, body and the value returned. The fixture-based tests then script several answers
 * on one backend and look at the edges: fallbacks, odd field types, missing addresses, backend
 * errors and ids in the path. Replies to one route are used in the order they were scripted, so
 * the loop that scripts them and the loop that makes the calls must walk the same cases in the
 * same order.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_integrations_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <functional>
#include <optional>

using namespace tarvo;

namespace laravel_integrations_api_test {

// Lets each table row build the API over the backend that the table runner hands to its lambda.
// The object is a temporary there and ends with the row's return expression.
LaravelIntegrationsApi api(LaravelTarvoBackend& backend) { return LaravelIntegrationsApi(backend); }

// The string between the two rows is there to be dropped: list methods keep only the entries that
// are objects, so the expected result is ids 1 and 2 in their order. The total beside data must
// not show up in a result.
const char* const kListAnswer = R"({"data":[{"id":1},"not a row",{"id":2}],"total":2})";
// The message beside data shows whether a method unwraps the answer: a result of id and ok alone
// means that only the object under data was returned.
const char* const kObjectAnswer = R"({"data":{"id":"x","ok":true},"message":"saved"})";

using Call = std::function<QCoro::Task<Json>(LaravelIntegrationsApi&)>;

// For the focused cases: several answers scripted on one fake backend.
class LaravelIntegrationsApiTest : public LaravelBackendTest {
protected:
    // The base fixture is built before this member, so client already exists when the API takes
    // it. Every call in a test therefore reaches the same backend and adds to the same list of
    // requests.
    LaravelIntegrationsApi integrations{client};

    // Waits for the call to finish and hands out its value. A failure comes out as an exception,
    // which the EXPECT_THROW checks on run() depend on.
    Json run(const Call& call) { return waitForTask(call(integrations)); }
};

// The rows pin three ways of reading an answer. List methods accept a bare list or a list under
// data, and give an empty list when data is an object, as for webhookEndpoints. Object methods
// give the object under data. revokeApiKey and retryPartnerWebhook give null whatever the answer
// holds. Add a row here when a method is added, with the exact path and query, since those are
// compared in encoded form.
TEST(LaravelIntegrationsApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // A space in a query value is sent as a plus sign, so company "c 7" becomes company_id=c+7.
    // Without a company the parameter is left out instead of being sent empty.
    expectApiRequests({
        {.name = "whatsappTemplates of a company",
         .call = [](auto& b) { return resultJson(api(b).whatsappTemplates(u"c 7"_s)); }, .method = "GET",
         .rawPath = "/api/v1/whatsapp/templates", .rawQuery = "company_id=c+7", .answer = kListAnswer,
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "whatsappTemplates without company",
         .call = [](auto& b) { return resultJson(api(b).whatsappTemplates(std::nullopt)); }, .method = "GET",
         .rawPath = "/api/v1/whatsapp/templates", .answer = R"([{"name":"welcome"},7])",
         .result = R"([{"name":"welcome"}])"},
        {.name = "storeWhatsappTemplate",
         .call = [](auto& b) {
             // The Arabic text checks that a body outside ASCII arrives unharmed.
             return resultJson(api(b).storeWhatsappTemplate(Json{{"name", "welcome"}, {"body", "أهلا"}}));
         },
         .method = "POST", .rawPath = "/api/v1/whatsapp/templates", .body = R"({"name":"welcome","body":"أهلا"})",
         .answer = kObjectAnswer, .result = R"({"id":"x","ok":true})"},
        {.name = "whatsappGateway",
         .call = [](auto& b) { return resultJson(api(b).whatsappGateway(Json{{"action", "send"}, {"to", "+9647"}})); },
         .method = "POST", .rawPath = "/api/v1/whatsapp/gateway", .body = R"({"action":"send","to":"+9647"})",
         .answer = R"({"data":{"queued":3}})", .result = R"({"queued":3})"},
        {.name = "getWhatsappCloudSettings",
         .call = [](auto& b) { return resultJson(api(b).getWhatsappCloudSettings(u"9"_s)); }, .method = "GET",
         .rawPath = "/api/v1/whatsapp/cloud-settings", .rawQuery = "company_id=9",
         .answer = R"({"data":{"phone_id":"p"}})", .result = R"({"phone_id":"p"})"},
        {.name = "updateWhatsappCloudSettings",
         .call = [](auto& b) {
             // The answer to this call has a list under data, which is not the object the method
             // promises, so the result is an empty object and not the list [1].
             return resultJson(api(b).updateWhatsappCloudSettings(Json{{"token", "t"}, {"phone_id", "p"}}));
         },
         .method = "PUT", .rawPath = "/api/v1/whatsapp/cloud-settings", .body = R"({"token":"t","phone_id":"p"})",
         .answer = R"({"data":[1]})", .result = "{}"},
        {.name = "testWhatsappCloudApi",
         .call = [](auto& b) { return resultJson(api(b).testWhatsappCloudApi(Json{{"to", "+9647"}})); },
         .method = "POST", .rawPath = "/api/v1/whatsapp/test-cloud-api", .body = R"({"to":"+9647"})",
         .answer = R"({"data":{"sent":true}})", .result = R"({"sent":true})"},
        {.name = "apiKeys", .call = [](auto& b) { return resultJson(api(b).apiKeys()); }, .method = "GET",
         .rawPath = "/api/v1/integrations/api-keys", .body = nullptr, .answer = R"([{"id":1},{"id":2}])",
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "createApiKey",
         .call = [](auto& b) { return resultJson(api(b).createApiKey(Json{{"name", "shop"}, {"scopes", {"read"}}})); },
         .method = "POST", .rawPath = "/api/v1/integrations/api-keys", .body = R"({"name":"shop","scopes":["read"]})",
         .answer = R"({"data":{"id":5,"key":"sk_live_1"}})", .result = R"({"id":5,"key":"sk_live_1"})"},
        {.name = "revokeApiKey", .call = [](auto& b) { return resultJson(api(b).revokeApiKey(u"5"_s)); },
         .method = "DELETE", .rawPath = "/api/v1/integrations/api-keys/5", .answer = "{}", .result = "null"},
        {.name = "apiLogs", .call = [](auto& b) { return resultJson(api(b).apiLogs()); }, .method = "GET",
         .rawPath = "/api/v1/integrations/api-logs", .body = nullptr, .answer = kListAnswer,
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "webhookEndpoints", .call = [](auto& b) { return resultJson(api(b).webhookEndpoints()); },
         .method = "GET", .rawPath = "/api/v1/integrations/webhook-endpoints", .answer = R"({"data":{"id":1}})",
         .result = "[]"},
        {.name = "createWebhookEndpoint",
         .call = [](auto& b) {
             // The braces around the single event name make a list of one entry, as the expected
             // body shows; the field must not collapse into a plain string.
             return resultJson(api(b).createWebhookEndpoint(
                 Json{{"name", "erp"}, {"url", "https://erp.example/hook"}, {"subscribed_events", {"shipment.updated"}}}));
         },
         .method = "POST", .rawPath = "/api/v1/integrations/webhook-endpoints",
         .body = R"({"name":"erp","url":"https://erp.example/hook","subscribed_events":["shipment.updated"]})",
         .answer = R"({"data":{"id":3,"secret":"whsec_1"}})", .result = R"({"id":3,"secret":"whsec_1"})"},
        {.name = "updateWebhookEndpoint",
         .call = [](auto& b) { return resultJson(api(b).updateWebhookEndpoint(u"3"_s, Json{{"active", false}})); },
         .method = "PATCH", .rawPath = "/api/v1/integrations/webhook-endpoints/3", .body = R"({"active":false})",
         .answer = kObjectAnswer, .result = R"({"id":"x","ok":true})"},
        {.name = "webhookEndpointDeliveries",
         .call = [](auto& b) {
             // Filters become query parameters in the order given. The null endpoint_id is left
             // out, the number 2 becomes page=2 and the boolean becomes only_failed=true. The next
             // row passes null in place of the whole filter object, which means no filters.
             return resultJson(api(b).webhookEndpointDeliveries(
                 Json{{"status", "failed"}, {"endpoint_id", nullptr}, {"page", 2}, {"only_failed", true}}));
         },
         .method = "GET", .rawPath = "/api/v1/integrations/webhook-deliveries",
         .rawQuery = "status=failed&page=2&only_failed=true", .body = nullptr, .answer = kListAnswer,
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "webhookEndpointDeliveries without filters",
         .call = [](auto& b) { return resultJson(api(b).webhookEndpointDeliveries(nullptr)); }, .method = "GET",
         .rawPath = "/api/v1/integrations/webhook-deliveries", .answer = kListAnswer,
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "retryPartnerWebhook", .call = [](auto& b) { return resultJson(api(b).retryPartnerWebhook(u"d1"_s)); },
         .method = "POST", .rawPath = "/api/v1/integrations/webhook-deliveries/d1/retry", .body = "{}",
         .answer = kObjectAnswer, .result = "null"},
        {.name = "stores", .call = [](auto& b) { return resultJson(api(b).stores()); }, .method = "GET",
         .rawPath = "/api/v1/integrations/stores", .body = nullptr, .answer = kListAnswer,
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "connectStore",
         .call = [](auto& b) {
             return resultJson(api(b).connectStore(Json{{"platform", "woocommerce"}, {"url", "https://s.example"}}));
         },
         .method = "POST", .rawPath = "/api/v1/integrations/stores",
         .body = R"({"platform":"woocommerce","url":"https://s.example"})", .answer = kObjectAnswer,
         .result = R"({"id":"x","ok":true})"},
        {.name = "validateStore",
         .call = [](auto& b) {
             // The two arguments part ways: the store id goes into the path, while the second is
             // sent in the body as action and leaves the path ending in validate.
             return resultJson(api(b).validateStore(u"s1"_s, u"validate-woocommerce"_s));
         },
         .method = "POST", .rawPath = "/api/v1/integrations/stores/s1/validate",
         .body = R"({"action":"validate-woocommerce"})", .answer = R"({"data":{"valid":true}})",
         .result = R"({"valid":true})"},
        {.name = "syncStore", .call = [](auto& b) { return resultJson(api(b).syncStore(u"s1"_s)); }, .method = "POST",
         .rawPath = "/api/v1/integrations/stores/s1/sync", .body = "{}", .answer = R"({"data":{"synced":12}})",
         .result = "12"},
        {.name = "orders", .call = [](auto& b) { return resultJson(api(b).orders(u"s1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/integrations/stores/s1/orders", .answer = kListAnswer, .result = R"([{"id":1},{"id":2}])"},
        {.name = "delegateOrder",
         .call = [](auto& b) {
             // Store and order ids fill two separate path segments and the third argument is the
             // body as it stands. Only the text of shipment_id comes back, not the object around
             // it.
             return resultJson(api(b).delegateOrder(u"s1"_s, u"o9"_s, Json{{"service", "express"}}));
         },
         .method = "POST", .rawPath = "/api/v1/integrations/stores/s1/orders/o9/delegate",
         .body = R"({"service":"express"})", .answer = R"({"data":{"shipment_id":"sh-4"}})", .result = R"("sh-4")"},
        {.name = "storeDeliveries", .call = [](auto& b) { return resultJson(api(b).storeDeliveries(u"s1"_s)); },
         .method = "GET", .rawPath = "/api/v1/integrations/stores/s1/deliveries", .rawQuery = "limit=100",
         .answer = kListAnswer, .result = R"([{"id":1},{"id":2}])"},
        {.name = "replayWebhookDelivery",
         .call = [](auto& b) { return resultJson(api(b).replayWebhookDelivery(u"s1"_s, u"w2"_s)); }, .method = "POST",
         .rawPath = "/api/v1/integrations/stores/s1/deliveries/w2/replay", .body = "{}",
         .answer = R"({"data":{"replayed":true}})", .result = R"({"replayed":true})"},
        {.name = "startShopifyOAuth",
         .call = [](auto& b) {
             // The keys go out in the spelling the caller used, and the result is the bare address
             // from authorizationUrl.
             return resultJson(api(b).startShopifyOAuth(Json{{"storeName", "متجر"}, {"storeDomain", "m.myshopify.com"}}));
         },
         .method = "POST", .rawPath = "/api/v1/integrations/shopify/oauth/start",
         .body = R"({"storeName":"متجر","storeDomain":"m.myshopify.com"})",
         .answer = R"({"data":{"authorizationUrl":"https://m.myshopify.com/admin/oauth/authorize?x=1"}})",
         .result = R"("https://m.myshopify.com/admin/oauth/authorize?x=1")"},
    });
}

// Both methods unwrap an object under data, but they differ when there is none. The gateway call
// then gives an empty object, whereas the cloud API test gives the whole answer, so that a reply
// such as ok false with its error text still reaches the caller.
TEST_F(LaravelIntegrationsApiTest, OnlyTheCloudApiTestFallsBackToTheWholeAnswer) {
    struct Case {
        const char* name;
        QByteArray answer;
        // Expected results as JSON text: this one for whatsappGateway, the next for
        // testWhatsappCloudApi, both fed the same answer.
        const char* gateway;
        const char* cloudTest;
    };
    // In the last case data is the text "sent". That is no object, so the gateway result is {} and
    // the other method returns {"data":"sent"} complete with its wrapper.
    const Case cases[] = {
        {"data object", R"({"data":{"ok":true},"x":1})", R"({"ok":true})", R"({"ok":true})"},
        {"no data", R"({"ok":false,"error":"bad token"})", "{}", R"({"ok":false,"error":"bad token"})"},
        {"data list", R"({"data":[{"ok":true}]})", "{}", R"({"data":[{"ok":true}]})"},
        {"data text", R"({"data":"sent"})", "{}", R"({"data":"sent"})"},
    };
    // Each pass adds one more reply to the same two routes, so all four answers are queued per
    // route before the first call is made.
    for (const auto& c : cases) {
        backend.on("POST", "/api/v1/whatsapp/gateway").reply(200, c.answer);
        backend.on("POST", "/api/v1/whatsapp/test-cloud-api").reply(200, c.answer);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(waitForTask(integrations.whatsappGateway(Json{{"action", "status"}})), JsonIs(c.gateway));
        EXPECT_THAT(waitForTask(integrations.testWhatsappCloudApi(Json::object())), JsonIs(c.cloudTest));
    }
}

// syncStore reduces its answer to a whole number and delegateOrder to a text. Both look only
// inside data, and an absent or null field gives 0 or an empty text instead of an error.
TEST_F(LaravelIntegrationsApiTest, StoreAnswersAreReadFromTheirField) {
    struct Case {
        const char* name;
        Call call;
        // The route that call will hit, needed because the cases mix two methods and each answer
        // has to be scripted on the right one.
        QByteArray path;
        QByteArray answer;
        const char* expected;  // nullptr: the call fails with TypeError
    };
    const auto sync = [](auto& a) { return resultJson(a.syncStore(u"s1"_s)); };
    const auto delegate = [](auto& a) {
        return resultJson(a.delegateOrder(u"s1"_s, u"o1"_s, Json::object()));
    };
    const QByteArray syncPath = "/api/v1/integrations/stores/s1/sync";
    const QByteArray delegatePath = "/api/v1/integrations/stores/s1/orders/o1/delegate";
    // The two readers treat a wrong type differently. A synced value of 3.9 is cut to 3, but the
    // text "3" is not parsed and raises TypeError. A shipment_id of 42 is turned into the text
    // "42". Expected values are JSON, so a text carries its own quotes.
    const Case cases[] = {
        {"synced absent", sync, syncPath, R"({"data":{}})", "0"},
        {"synced null", sync, syncPath, R"({"data":{"synced":null}})", "0"},
        {"synced real is truncated", sync, syncPath, R"({"data":{"synced":3.9}})", "3"},
        {"synced outside data is not read", sync, syncPath, R"({"synced":4})", "0"},
        {"synced as text fails", sync, syncPath, R"({"data":{"synced":"3"}})", nullptr},
        {"shipment id absent", delegate, delegatePath, R"({"data":{}})", R"("")"},
        {"shipment id null", delegate, delegatePath, R"({"data":{"shipment_id":null}})", R"("")"},
        {"shipment id number", delegate, delegatePath, R"({"data":{"shipment_id":42}})", R"("42")"},
        {"shipment id outside data is not read", delegate, delegatePath, R"({"shipment_id":"sh-1"})", R"("")"},
    };
    // Five answers queue on the sync route and four on the delegate route. Reordering the cases is
    // harmless as long as both loops run over the same array.
    for (const auto& c : cases) backend.on("POST", QString::fromLatin1(c.path)).reply(200, c.answer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected)
            EXPECT_THAT(run(c.call), JsonIs(c.expected));
        else
            EXPECT_THROW(run(c.call), TypeError);
    }
}

// A caller can do nothing without an address to open, so this method raises StateError where the
// other readers would fall back to an empty value.
TEST_F(LaravelIntegrationsApiTest, ShopifyAuthorisationWithoutAnAddressFails) {
    // The address is empty, null or absent, or it stands where the method does not look: beside
    // data, or in a list under data.
    const QByteArray answers[] = {
        R"({"data":{"authorizationUrl":""}})",
        R"({"data":{"authorizationUrl":null}})",
        R"({"data":{}})",
        R"({"authorizationUrl":"https://m.myshopify.com/admin/oauth/authorize"})",
        R"({"data":[{"authorizationUrl":"https://m.myshopify.com/admin/oauth/authorize"}]})",
    };
    for (const auto& answer : answers) backend.on("POST", "/api/v1/integrations/shopify/oauth/start").reply(200, answer);
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.constData());
        // The exception is caught by hand because its message is checked too. An exception of
        // another type is not caught here and fails the test.
        try {
            waitForTask(integrations.startShopifyOAuth(Json{{"storeName", "m"}, {"storeDomain", "m.myshopify.com"}}));
            ADD_FAILURE() << "no error";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "Invalid Shopify OAuth response");
        }
    }
}

// A refused request must surface as the backend's own failure. For the OAuth call this means that
// a 422 is not turned into the StateError used for a successful answer without an address.
TEST_F(LaravelIntegrationsApiTest, BackendFailuresPassThroughUnchanged) {
    backend.on("POST", "/api/v1/integrations/shopify/oauth/start")
        .reply(422, R"({"message":"store taken","errors":{"storeDomain":["taken"]}})");
    backend.on("DELETE", "/api/v1/integrations/api-keys/5").reply(500, R"({"message":"down"})");
    // The result is tested with ASSERT_TRUE before it is dereferenced, so a call that wrongly
    // succeeds ends the test there.
    const auto oauth = failureOf(integrations.startShopifyOAuth(Json{{"storeName", "m"}}));
    ASSERT_TRUE(oauth);
    EXPECT_EQ(oauth->code(), "http_422");
    EXPECT_EQ(oauth->message(), "store taken");
    // On success this call yields null, so a swallowed error would look just like a revoked key.
    const auto revoke = failureOf(integrations.revokeApiKey(u"5"_s));
    ASSERT_TRUE(revoke);
    EXPECT_EQ(revoke->status(), 500);
}

TEST_F(LaravelIntegrationsApiTest, IdsTravelAsOneEncodedSegmentAndUnusableIdsSendNothing) {
    // Answers any method on any path, so an id that slips through would get a normal reply. The
    // request count at the end then shows that something was sent.
    backend.onPrefix("*", "/").reply(200, R"({"data":{}})");
    // Both ids hold characters that would change the address if sent raw. In the second, "../c?d#e
    // f" becomes "..%2Fc%3Fd%23e%20f": the slash, question mark, hash and space are encoded, and
    // the dots stay.
    waitForTask(integrations.replayWebhookDelivery(u"a/b"_s, u"../c?d#e f"_s));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests()[0].rawPath,
              "/api/v1/integrations/stores/a%2Fb/deliveries/..%2Fc%3Fd%23e%20f/replay");
    // The question mark inside the id must not start a query.
    EXPECT_EQ(backend.requests()[0].rawQueryString, QByteArray());

    struct Case {
        const char* name;
        Call call;
    };
    // Percent-encoding cannot help with these ids. "." and ".." have nothing to encode and count
    // as steps within a path, and an empty id would leave two slashes in a row. In the
    // delegateOrder and replayWebhookDelivery cases the store id is good, which proves that the
    // second id is checked as well.
    const Case refused[] = {
        {"revokeApiKey ..", [](auto& a) { return resultJson(a.revokeApiKey(u".."_s)); }},
        {"updateWebhookEndpoint empty",
         [](auto& a) { return resultJson(a.updateWebhookEndpoint(QString(), Json::object())); }},
        {"retryPartnerWebhook .", [](auto& a) { return resultJson(a.retryPartnerWebhook(u"."_s)); }},
        {"validateStore empty",
         [](auto& a) { return resultJson(a.validateStore(QString(), u"validate-shopify"_s)); }},
        {"syncStore ..", [](auto& a) { return resultJson(a.syncStore(u".."_s)); }},
        {"orders .", [](auto& a) { return resultJson(a.orders(u"."_s)); }},
        {"delegateOrder empty order",
         [](auto& a) { return resultJson(a.delegateOrder(u"s1"_s, QString(), Json::object())); }},
        {"storeDeliveries ..", [](auto& a) { return resultJson(a.storeDeliveries(u".."_s)); }},
        {"replayWebhookDelivery . delivery",
         [](auto& a) { return resultJson(a.replayWebhookDelivery(u"s1"_s, u"."_s)); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(run(c.call), InvalidPathSegment);
    }
    // Still the one request from the replay call above; the refusals added none.
    EXPECT_EQ(backend.requests().size(), 1);
}

}  // namespace laravel_integrations_api_test
