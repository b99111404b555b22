/*
 * Runs the integration repository against the fixture's scripted backend and looks at both
 * directions of the traffic. Outgoing calls are compared by method, raw path, body and query;
 * incoming replies are checked for what is dropped, defaulted or refused. Replies are scripted
 * before the call, and waitForTask runs each task to its end. Where a route has several replies,
 * they are used up in order, so the order of the calls matters.
 */
#include "features/admin/data/repositories/partner_integration_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/type_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

// Handed to the repository as its clock. A key that arrives without a creation time takes this
// one, which lets the list test compare it exactly.
const QDateTime keysReadAt(QDate(2026, 3, 2), QTime(10, 0));

class PartnerIntegrationRepositoryTest : public ShipmentBackendTest {
protected:
    PartnerIntegrationRepository repository{[] { return keysReadAt; }};
};

}  // namespace

TEST_F(PartnerIntegrationRepositoryTest, EachChangeSendsItsExactRequest) {
    // One catch-all reply serves every call in the table, since only the recorded requests are
    // examined here.
    backend.onPrefix("*", u"/"_s).reply(200, R"({"data":{}})");
    // The 250 milliseconds must survive in the body, and the local time is written without a zone
    // suffix. Without an expiry, the expected body leaves expires_at out instead of sending null.
    const QDateTime expiry(QDate(2026, 5, 31), QTime(10, 0, 0, 250));
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* rawPath;
        const char* body;  // none for a request without a JSON body
        // Compared as raw text, so the order of the parameters counts. An empty string means that
        // no query is sent.
        const char* query;
    };
    // Ids with reserved characters must stay a single path segment: the slashes in k/../1 become
    // %2F, so the id cannot climb to another route, and the space in "w 1" becomes %20. Paths are
    // compared raw because decoding would hide this.
    const Case cases[] = {
        {"a key without an expiry",
         [&] { waitForTask(repository.createApiKey(u"Shop"_s, {u"shipping:quote"_s, u"shipments:read"_s}, std::nullopt)); },
         "POST", "/api/v1/integrations/api-keys", R"({"name":"Shop","scopes":["shipping:quote","shipments:read"]})", ""},
        {"a key with an expiry in local time with milliseconds",
         [&] { waitForTask(repository.createApiKey(u"Shop"_s, {u"shipments:read"_s}, expiry)); }, "POST",
         "/api/v1/integrations/api-keys",
         R"({"name":"Shop","scopes":["shipments:read"],"expires_at":"2026-05-31T10:00:00.250"})", ""},
        {"a revocation with its id as one segment", [&] { waitForTask(repository.revokeApiKey(u"k/../1"_s)); }, "DELETE",
         "/api/v1/integrations/api-keys/k%2F..%2F1", nullptr, ""},
        {"a new endpoint with its signing secret",
         [&] {
             // Designated initializers have to follow the declaration order of the struct, which
             // is why the fields stand in another order than in the expected JSON.
             waitForTask(repository.createWebhookEndpoint({.name = u"Store"_s,
                                                           .signingSecret = u"whsec_0123456789abcdef"_s,
                                                           .subscribedEvents = {u"shipment.returned"_s, u"shipment.created"_s},
                                                           .url = u"https://a.example/webhooks/tarvo"_s}));
         },
         "POST", "/api/v1/integrations/webhook-endpoints",
         R"({"name":"Store","url":"https://a.example/webhooks/tarvo",
             "subscribed_events":["shipment.returned","shipment.created"],"signing_secret":"whsec_0123456789abcdef"})",
         ""},
        {"a switch sends the flag alone",
         [&] { waitForTask(repository.updateWebhookEndpoint(u"w 1"_s, {.isActive = false})); }, "PATCH",
         "/api/v1/integrations/webhook-endpoints/w%201", R"({"is_active":false})", ""},
        {"an edit sends what it gives",
         [&] {
             // An update sends just the members that were set. The case with only isActive and the
             // one with no members at all show that the rest is left out, so the server is not
             // told to clear it.
             waitForTask(repository.updateWebhookEndpoint(u"w1"_s, {.name = u"N"_s,
                                                                    .signingSecret = u"s"_s,
                                                                    .subscribedEvents = QStringList{u"shipment.failed"_s},
                                                                    .url = u"https://b.example"_s}));
         },
         "PATCH", "/api/v1/integrations/webhook-endpoints/w1",
         R"({"name":"N","url":"https://b.example","subscribed_events":["shipment.failed"],"signing_secret":"s"})", ""},
        {"an empty change sends an empty object", [&] { waitForTask(repository.updateWebhookEndpoint(u"w1"_s, {})); },
         "PATCH", "/api/v1/integrations/webhook-endpoints/w1", "{}", ""},
        {"a resend posts an empty object", [&] { waitForTask(repository.retryWebhookDelivery(u"d/1"_s)); }, "POST",
         "/api/v1/integrations/webhook-deliveries/d%2F1/retry", "{}", ""},
        {"the log of every status", [&] { waitForTask(repository.getWebhookDeliveries(std::nullopt)); }, "GET",
         "/api/v1/integrations/webhook-deliveries", nullptr, "limit=50"},
        {"the log of failed deliveries", [&] { waitForTask(repository.getWebhookDeliveries(u"failed"_s)); }, "GET",
         "/api/v1/integrations/webhook-deliveries", nullptr, "status=failed&limit=50"},
        {"the request log asks no filter", [&] { waitForTask(repository.getApiLogs(u"k1"_s)); }, "GET",
         "/api/v1/integrations/api-logs", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the call to prove that it sends exactly one request. The assertion has to
        // stop the test on a mismatch, or last() could return the request of the previous case.
        const qsizetype before = backend.requests().size();
        c.call();
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.rawPath, c.rawPath);
        // Cases with a null body skip this comparison.
        if (c.body) EXPECT_THAT(jsonOf(request.body), JsonIs(c.body));
        EXPECT_EQ(request.rawQueryString, c.query);
        // Holds for the POST calls too: creating a key or an endpoint and resending a delivery go
        // out without this header.
        EXPECT_FALSE(request.headers.contains("Idempotency-Key"));
    }
}

TEST_F(PartnerIntegrationRepositoryTest, ListsKeepTheObjectsOfTheirDataAndOneUnreadableRowFailsThemWhole) {
    // Four replies for the four getApiKeys calls below, in this order. In the first, 7 and "x" are
    // skipped because they are not objects. In the last, an object whose id is a number makes the
    // whole call throw, so the good k1 beside it is not returned either.
    backend.on("GET", u"/api/v1/integrations/api-keys"_s)
        .reply(200, R"({"data":[{"id":"k1","name":"A"},7,"x",{"id":"k2"}]})")
        .reply(200, R"({"data":{"id":"k1"}})")
        .reply(200, R"({"items":[{"id":"k1"}]})")
        .reply(200, R"({"data":[{"id":"k1"},{"id":12}]})");
    const QList<PartnerApiKey> keys = waitForTask(repository.getApiKeys());
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0].name, u"A"_s);
    EXPECT_EQ(keys[1].id, u"k2"_s);
    EXPECT_EQ(keys[1].createdAt, keysReadAt);
    EXPECT_TRUE(waitForTask(repository.getApiKeys()).isEmpty()) << "a single object is no list";
    EXPECT_TRUE(waitForTask(repository.getApiKeys()).isEmpty()) << "no data is an empty list";
    EXPECT_THROW(waitForTask(repository.getApiKeys()), TypeError);

    backend.on("POST", u"/api/v1/integrations/api-keys"_s).reply(201, R"({"message":"created"})");
    EXPECT_EQ(waitForTask(repository.createApiKey(u"A"_s, {u"shipments:read"_s}, std::nullopt)), PartnerCreatedApiKey{})
        << "an answer without data reads as a key of defaults";
}

// The filter is applied after the reply arrives; the request itself carries no key, as the request
// table above shows.
TEST_F(PartnerIntegrationRepositoryTest, TheRequestLogIsFilteredPerKeyHereAndFailsWholeOnAMistypedRow) {
    // l3 names no key, so it shows up only when no filter is given. l1 and l4 belong to k1, and
    // the fractional duration of l4 is cut from 12.7 to 12, not rounded to 13.
    const char* rows = R"({"data":[
        {"id":"l1","api_key_id":"k1","status_code":201,"request_id":"r1"},
        {"id":"l2","api_key_id":"k2"},
        {"id":"l3"},
        {"id":"l4","api_key_id":"k1","duration_ms":12.7}]})";
    // One reply is used per call, so the same rows are queued three times. In the fourth, l1 is a
    // readable row of k9, while l2 has a status code given as text; rows are read before they are
    // filtered, so asking for k9 throws.
    backend.on("GET", u"/api/v1/integrations/api-logs"_s)
        .reply(200, rows)
        .reply(200, rows)
        .reply(200, rows)
        .reply(200, R"({"data":[{"id":"l1","api_key_id":"k9"},{"id":"l2","status_code":"500"}]})");
    auto ids = [](const QList<PartnerApiLog>& logs) {
        QStringList found;
        for (const PartnerApiLog& log : logs) found << log.id;
        return found;
    };
    EXPECT_EQ(ids(waitForTask(repository.getApiLogs(std::nullopt))), (QStringList{u"l1"_s, u"l2"_s, u"l3"_s, u"l4"_s}));
    const QList<PartnerApiLog> ofK1 = waitForTask(repository.getApiLogs(u"k1"_s));
    EXPECT_EQ(ids(ofK1), (QStringList{u"l1"_s, u"l4"_s}));
    EXPECT_EQ(ofK1[1].durationMs, 12);
    EXPECT_TRUE(waitForTask(repository.getApiLogs(u"k3"_s)).isEmpty());
    EXPECT_THROW(waitForTask(repository.getApiLogs(u"k9"_s)), TypeError)
        << "a row of another key still fails the list";
}

// Neither a 403 on a deletion nor a 500 on a list is turned into a default value. A caller can
// therefore tell a failed list from an empty one.
TEST_F(PartnerIntegrationRepositoryTest, ABackendFailureReachesTheCallerUnchanged) {
    backend.on("DELETE", u"/api/v1/integrations/api-keys/k1"_s).reply(403, R"({"message":"Forbidden"})");
    EXPECT_THROW(waitForTask(repository.revokeApiKey(u"k1"_s)), BackendApiException);
    backend.on("GET", u"/api/v1/integrations/webhook-endpoints"_s).reply(500, R"({"message":"down"})");
    EXPECT_THROW(waitForTask(repository.getWebhookEndpoints()), BackendApiException);
}
