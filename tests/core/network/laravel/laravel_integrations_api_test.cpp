/*
 * Checks the integrations client against a scripted fake backend: which request a call sends, and
 * how the answer is reduced to a result. A large table hands calls to expectApiRequests together
 * with the expected path, query, body and result. The fixture tests then script several answers on
 * one backend and use them up in order, covering missing or badly typed fields, backend failures
 * and ids that cannot stand in a path. resultJson turns results of different types into Json, so
 * lists, objects, counts and texts can all be compared in the same way.
 */
#include "core/network/laravel/laravel_integrations_api.h"

#include "api_request_table.h"
#include "laravel_backend_fixture.h"

#include "core/network/laravel/laravel_path.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <functional>
#include <optional>

using namespace tarvo;

namespace {

// Builds the client by value, so table rows share no client object. It is a temporary that ends
// with the row's return statement; only the backend it refers to lives on.
LaravelIntegrationsApi api(LaravelTarvoBackend& backend) { return LaravelIntegrationsApi(backend); }

// The text between the two objects is there to be dropped: rows answered with this expect
// [{"id":1},{"id":2}], so an entry that is no object must not reach the caller.
const char* const kListAnswer = R"({"data":[{"id":1},"not a row",{"id":2}],"total":2})";
// The message beside data shows whether a call unwraps the answer. The expected result is
// {"id":"x","ok":true} without the message, or null where the call yields nothing, as with
// retryPartnerWebhook.
const char* const kObjectAnswer = R"({"data":{"id":"x","ok":true},"message":"saved"})";

using Call = std::function<QCoro::Task<Json>(LaravelIntegrationsApi&)>;

// For the focused cases: several answers scripted on one fake backend.
class LaravelIntegrationsApiTest : public LaravelBackendTest {
protected:
    // Base classes are constructed before members, so the inherited client already exists when it
    // is passed on here.
    LaravelIntegrationsApi integrations{client};

    // Starts the call and waits for its task in one expression, so an exception reaches
    // EXPECT_THROW whether it is raised while the task is created or while it is awaited.
    Json run(const Call& call) { return waitForTask(call(integrations)); }
};

}  // namespace

// The rows also fix what an answer of the wrong shape turns into: updateWhatsappCloudSettings
// given the list [1] under data yields {}, and webhookEndpoints given an object under data yields
// []. A list may also arrive bare, without data, as in the apiKeys row.
TEST(LaravelIntegrationsApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // The values of a row stand in this order: label, call, HTTP method, path, query, request
    // body, scripted answer, expected result. Queries are written in encoded form: the company id
    // "c 7" is expected as company_id=c+7, with a plus for the space.
    expectApiRequests({
        {"whatsappTemplates of a company",
         [](auto& b) { return resultJson(api(b).whatsappTemplates(u"c 7"_s)); }, "GET",
         "/api/v1/whatsapp/templates", "company_id=c+7", "", kListAnswer, R"([{"id":1},{"id":2}])"},
        {"whatsappTemplates without company", [](auto& b) { return resultJson(api(b).whatsappTemplates(std::nullopt)); },
         "GET", "/api/v1/whatsapp/templates", "", "", R"([{"name":"welcome"},7])", R"([{"name":"welcome"}])"},
        {"storeWhatsappTemplate",
         [](auto& b) { return resultJson(api(b).storeWhatsappTemplate(Json{{"name", "welcome"}, {"body", "أهلا"}})); },
         "POST", "/api/v1/whatsapp/templates", "", R"({"name":"welcome","body":"أهلا"})", kObjectAnswer,
         R"({"id":"x","ok":true})"},
        {"whatsappGateway",
         [](auto& b) { return resultJson(api(b).whatsappGateway(Json{{"action", "send"}, {"to", "+9647"}})); }, "POST",
         "/api/v1/whatsapp/gateway", "", R"({"action":"send","to":"+9647"})", R"({"data":{"queued":3}})",
         R"({"queued":3})"},
        {"getWhatsappCloudSettings", [](auto& b) { return resultJson(api(b).getWhatsappCloudSettings(u"9"_s)); },
         "GET", "/api/v1/whatsapp/cloud-settings", "company_id=9", "", R"({"data":{"phone_id":"p"}})",
         R"({"phone_id":"p"})"},
        {"updateWhatsappCloudSettings",
         [](auto& b) { return resultJson(api(b).updateWhatsappCloudSettings(Json{{"token", "t"}, {"phone_id", "p"}})); },
         "PUT", "/api/v1/whatsapp/cloud-settings", "", R"({"token":"t","phone_id":"p"})", R"({"data":[1]})", "{}"},
        {"testWhatsappCloudApi", [](auto& b) { return resultJson(api(b).testWhatsappCloudApi(Json{{"to", "+9647"}})); },
         "POST", "/api/v1/whatsapp/test-cloud-api", "", R"({"to":"+9647"})", R"({"data":{"sent":true}})",
         R"({"sent":true})"},
        {"apiKeys", [](auto& b) { return resultJson(api(b).apiKeys()); }, "GET", "/api/v1/integrations/api-keys", "",
         nullptr, R"([{"id":1},{"id":2}])", R"([{"id":1},{"id":2}])"},
        {"createApiKey", [](auto& b) { return resultJson(api(b).createApiKey(Json{{"name", "shop"}, {"scopes", {"read"}}})); },
         "POST", "/api/v1/integrations/api-keys", "", R"({"name":"shop","scopes":["read"]})",
         R"({"data":{"id":5,"key":"sk_live_1"}})", R"({"id":5,"key":"sk_live_1"})"},
        {"revokeApiKey", [](auto& b) { return resultJson(api(b).revokeApiKey(u"5"_s)); }, "DELETE",
         "/api/v1/integrations/api-keys/5", "", "", "{}", "null"},
        {"apiLogs", [](auto& b) { return resultJson(api(b).apiLogs()); }, "GET", "/api/v1/integrations/api-logs", "",
         nullptr, kListAnswer, R"([{"id":1},{"id":2}])"},
        {"webhookEndpoints", [](auto& b) { return resultJson(api(b).webhookEndpoints()); }, "GET",
         "/api/v1/integrations/webhook-endpoints", "", "", R"({"data":{"id":1}})", "[]"},
        {"createWebhookEndpoint",
         [](auto& b) {
             // The inner braces around the single event name form a JSON array, so the body has to
             // carry ["shipment.updated"] and not a bare text. The result is the whole data
             // object, which keeps the secret beside the id.
             return resultJson(api(b).createWebhookEndpoint(
                 Json{{"name", "erp"}, {"url", "https://erp.example/hook"}, {"subscribed_events", {"shipment.updated"}}}));
         },
         "POST", "/api/v1/integrations/webhook-endpoints", "",
         R"({"name":"erp","url":"https://erp.example/hook","subscribed_events":["shipment.updated"]})",
         R"({"data":{"id":3,"secret":"whsec_1"}})", R"({"id":3,"secret":"whsec_1"})"},
        {"updateWebhookEndpoint",
         [](auto& b) { return resultJson(api(b).updateWebhookEndpoint(u"3"_s, Json{{"active", false}})); },
         "PATCH", "/api/v1/integrations/webhook-endpoints/3", "", R"({"active":false})", kObjectAnswer,
         R"({"id":"x","ok":true})"},
        {"webhookEndpointDeliveries",
         [](auto& b) {
             // The null endpoint_id has to vanish from the query instead of being sent as an empty
             // value, while the number and the boolean are written as plain text:
             // status=failed&page=2&only_failed=true. The next row passes null for the whole
             // filter object and expects no query.
             return resultJson(api(b).webhookEndpointDeliveries(
                 Json{{"status", "failed"}, {"endpoint_id", nullptr}, {"page", 2}, {"only_failed", true}}));
         },
         "GET", "/api/v1/integrations/webhook-deliveries", "status=failed&page=2&only_failed=true", nullptr,
         kListAnswer, R"([{"id":1},{"id":2}])"},
        {"webhookEndpointDeliveries without filters",
         [](auto& b) { return resultJson(api(b).webhookEndpointDeliveries(nullptr)); }, "GET",
         "/api/v1/integrations/webhook-deliveries", "", "", kListAnswer, R"([{"id":1},{"id":2}])"},
        {"retryPartnerWebhook", [](auto& b) { return resultJson(api(b).retryPartnerWebhook(u"d1"_s)); }, "POST",
         "/api/v1/integrations/webhook-deliveries/d1/retry", "", "{}", kObjectAnswer, "null"},
        {"stores", [](auto& b) { return resultJson(api(b).stores()); }, "GET", "/api/v1/integrations/stores", "", nullptr,
         kListAnswer, R"([{"id":1},{"id":2}])"},
        {"connectStore",
         [](auto& b) { return resultJson(api(b).connectStore(Json{{"platform", "woocommerce"}, {"url", "https://s.example"}})); },
         "POST", "/api/v1/integrations/stores", "", R"({"platform":"woocommerce","url":"https://s.example"})",
         kObjectAnswer, R"({"id":"x","ok":true})"},
        {"validateStore",
         [](auto& b) {
             // The two arguments go to different places: the store id becomes a path segment,
             // while the action is wrapped in the body as {"action":"validate-woocommerce"}. The
             // path ends in "validate" whatever the action is called here.
             return resultJson(api(b).validateStore(u"s1"_s, u"validate-woocommerce"_s));
         },
         "POST", "/api/v1/integrations/stores/s1/validate", "", R"({"action":"validate-woocommerce"})",
         R"({"data":{"valid":true}})", R"({"valid":true})"},
        {"syncStore", [](auto& b) { return resultJson(api(b).syncStore(u"s1"_s)); }, "POST",
         "/api/v1/integrations/stores/s1/sync", "", "{}", R"({"data":{"synced":12}})", "12"},
        {"orders", [](auto& b) { return resultJson(api(b).orders(u"s1"_s)); }, "GET",
         "/api/v1/integrations/stores/s1/orders", "", "", kListAnswer, R"([{"id":1},{"id":2}])"},
        {"delegateOrder",
         [](auto& b) {
             // Store and order ids both go into the path and the Json argument is the whole body.
             // Only shipment_id is handed back, so the expected value is the quoted JSON text
             // "sh-4" and not an object.
             return resultJson(api(b).delegateOrder(u"s1"_s, u"o9"_s, Json{{"service", "express"}}));
         },
         "POST", "/api/v1/integrations/stores/s1/orders/o9/delegate", "", R"({"service":"express"})",
         R"({"data":{"shipment_id":"sh-4"}})", R"("sh-4")"},
        {"storeDeliveries", [](auto& b) { return resultJson(api(b).storeDeliveries(u"s1"_s)); }, "GET",
         "/api/v1/integrations/stores/s1/deliveries", "limit=100", "", kListAnswer, R"([{"id":1},{"id":2}])"},
        {"replayWebhookDelivery",
         [](auto& b) { return resultJson(api(b).replayWebhookDelivery(u"s1"_s, u"w2"_s)); }, "POST",
         "/api/v1/integrations/stores/s1/deliveries/w2/replay", "", "{}", R"({"data":{"replayed":true}})",
         R"({"replayed":true})"},
        {"startShopifyOAuth",
         [](auto& b) {
             // The keys are sent exactly as the caller spelled them, and the Arabic name has to
             // arrive intact. The result is just the address text taken from data, not the object
             // around it.
             return resultJson(api(b).startShopifyOAuth(Json{{"storeName", "متجر"}, {"storeDomain", "m.myshopify.com"}}));
         },
         "POST", "/api/v1/integrations/shopify/oauth/start", "", R"({"storeName":"متجر","storeDomain":"m.myshopify.com"})",
         R"({"data":{"authorizationUrl":"https://m.myshopify.com/admin/oauth/authorize?x=1"}})",
         R"("https://m.myshopify.com/admin/oauth/authorize?x=1")"},
    });
}

// Both calls unwrap an object under data, but they differ when there is none. For
// {"ok":false,"error":"bad token"} the gateway gives {}, while the cloud test returns the answer
// itself, so its caller can still read the error.
TEST_F(LaravelIntegrationsApiTest, OnlyTheCloudApiTestFallsBackToTheWholeAnswer) {
    struct Case {
        const char* name;
        QByteArray answer;
        // Expected from whatsappGateway: the object under data, or {} when data is missing, a list
        // or a text.
        const char* gateway;
        // Expected from testWhatsappCloudApi: the object under data, or else the complete answer,
        // including a data list or text that could not be unwrapped.
        const char* cloudTest;
    };
    const Case cases[] = {
        {"data object", R"({"data":{"ok":true},"x":1})", R"({"ok":true})", R"({"ok":true})"},
        {"no data", R"({"ok":false,"error":"bad token"})", "{}", R"({"ok":false,"error":"bad token"})"},
        {"data list", R"({"data":[{"ok":true}]})", "{}", R"({"data":[{"ok":true}]})"},
        {"data text", R"({"data":"sent"})", "{}", R"({"data":"sent"})"},
    };
    for (const auto& c : cases) {
        // Every answer is scripted before the first call is made, so the order matters: the n-th
        // call to a route has to receive the n-th answer registered for it.
        backend.on("POST", "/api/v1/whatsapp/gateway").reply(200, c.answer);
        backend.on("POST", "/api/v1/whatsapp/test-cloud-api").reply(200, c.answer);
    }
    // Walks the cases in the order in which they were scripted and calls each route once per case.
    // A skipped or additional call would pair the later cases with the wrong answers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(waitForTask(integrations.whatsappGateway(Json{{"action", "status"}})), JsonIs(c.gateway));
        EXPECT_THAT(waitForTask(integrations.testWhatsappCloudApi(Json::object())), JsonIs(c.cloudTest));
    }
}

// A count and a text have different fallbacks: a missing or null synced gives 0, a missing or null
// shipment_id gives an empty text. They also differ in strictness, since the number 42 is accepted
// as the id "42" but the text "3" is refused as a count. Neither field is looked up outside data.
TEST_F(LaravelIntegrationsApiTest, StoreAnswersAreReadFromTheirField) {
    struct Case {
        const char* name;
        Call call;
        QByteArray path;
        QByteArray answer;
        const char* expected;  // nullptr: the call fails with TypeError
    };
    // Converting the result to Json gives this call and the next one the same signature, although
    // one yields a number and the other a text. That is what lets them share the Case table.
    const auto sync = [](auto& a) { return resultJson(a.syncStore(u"s1"_s)); };
    const auto delegate = [](auto& a) {
        return resultJson(a.delegateOrder(u"s1"_s, u"o1"_s, Json::object()));
    };
    const QByteArray syncPath = "/api/v1/integrations/stores/s1/sync";
    const QByteArray delegatePath = "/api/v1/integrations/stores/s1/orders/o1/delegate";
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
    // Answers are matched to calls per route, so the sync and the delegate cases each keep their
    // own sequence. The paths are plain ASCII, which makes the Latin-1 conversion lossless.
    for (const auto& c : cases) backend.on("POST", QString::fromLatin1(c.path)).reply(200, c.answer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null expectation selects the failing branch. It must be tested before JsonIs is given
        // the pointer as JSON text.
        if (c.expected)
            EXPECT_THAT(run(c.call), JsonIs(c.expected));
        else
            EXPECT_THROW(run(c.call), TypeError);
    }
}

// An address has no usable default, so a missing one is an error here, unlike the 0 or empty text
// of the store calls. The five answers cover an empty address, a null one, an absent one, one
// beside data instead of inside it, and one inside a list.
TEST_F(LaravelIntegrationsApiTest, ShopifyAuthorisationWithoutAnAddressFails) {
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
        // EXPECT_THROW would check only the type; catching by hand also allows the message to be
        // compared. An exception of another type is not caught here and still fails the test.
        try {
            waitForTask(integrations.startShopifyOAuth(Json{{"storeName", "m"}, {"storeDomain", "m.myshopify.com"}}));
            // Reached only when the call returned normally, which has to be reported explicitly
            // because no expectation has run by then.
            ADD_FAILURE() << "no error";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "Invalid Shopify OAuth response");
        }
    }
}

// A failed request must not be replaced by a call's own handling of the answer: startShopifyOAuth
// would otherwise report a StateError for the absent address, and revokeApiKey, which yields no
// value, could hide the 500.
TEST_F(LaravelIntegrationsApiTest, BackendFailuresPassThroughUnchanged) {
    backend.on("POST", "/api/v1/integrations/shopify/oauth/start")
        .reply(422, R"({"message":"store taken","errors":{"storeDomain":["taken"]}})");
    backend.on("DELETE", "/api/v1/integrations/api-keys/5").reply(500, R"({"message":"down"})");
    const auto oauth = failureOf(integrations.startShopifyOAuth(Json{{"storeName", "m"}}));
    // The assertion has to stop the test here, because the following lines dereference the
    // failure.
    ASSERT_TRUE(oauth);
    EXPECT_EQ(oauth->code(), "http_422");
    EXPECT_EQ(oauth->message(), "store taken");
    const auto revoke = failureOf(integrations.revokeApiKey(u"5"_s));
    ASSERT_TRUE(revoke);
    EXPECT_EQ(revoke->status(), 500);
}

TEST_F(LaravelIntegrationsApiTest, IdsTravelAsOneEncodedSegmentAndUnusableIdsSendNothing) {
    // A catch-all answer for any method and path means that a request which should have been
    // refused would be answered and counted, instead of failing for want of a scripted reply.
    backend.onPrefix("*", "/").reply(200, R"({"data":{}})");
    waitForTask(integrations.replayWebhookDelivery(u"a/b"_s, u"../c?d#e f"_s));
    // Guards the indexing below and sets the count that the last line of the test compares with.
    ASSERT_EQ(backend.requests().size(), 1);
    // Every reserved character of the ids is escaped, so "a/b" stays one segment as a%2Fb. The
    // dots of "../c?d#e f" may stay, because with its slash escaped the segment is no longer a
    // bare "..".
    EXPECT_EQ(backend.requests()[0].rawPath,
              "/api/v1/integrations/stores/a%2Fb/deliveries/..%2Fc%3Fd%23e%20f/replay");
    // The question mark inside the id must not start a query, so the query has to be empty.
    EXPECT_EQ(backend.requests()[0].rawQueryString, QByteArray());

    struct Case {
        const char* name;
        Call call;
    };
    // Percent-encoding cannot rescue these ids. A "." or ".." segment is removed when a URL is
    // normalised, so stores/../sync would come to mean integrations/sync, and an empty id would
    // leave stores//validate. Calls taking two ids are refused even when only the second is
    // unusable.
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
    // Still the single request of the replay call above: the nine refused calls were stopped
    // before anything was sent.
    EXPECT_EQ(backend.requests().size(), 1);
}
