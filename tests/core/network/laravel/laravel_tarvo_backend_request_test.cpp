/*
 * Runs the Laravel client against a fake HTTP backend and examines the requests that leave it:
 * method, target, query, body and headers. The fixture supplies `client`, `backend` and `store`; a
 * token held in `store` turns into the Authorization header, and `backend` records what was sent.
 * Routes are registered first, then `waitForTask` drives a call to its end, and after that the
 * recorded request is read. Cases of one table share a fixture, so recorded requests pile up from
 * case to case and the newest is the last.
 */
#include "core/network/laravel/laravel_backend_fixture.h"

#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

using namespace tarvo;

namespace laravel_tarvo_backend_request_test {

using Call = std::function<QCoro::Task<void>(LaravelTarvoBackend&)>;

// Drops the Json answer so that calls which return one fit the `Task<void>` type of `Call`. The
// task is taken by value, so this coroutine owns it until the await is over.
QCoro::Task<void> ignoringAnswer(QCoro::Task<Json> task) { co_await std::move(task); }


TEST_F(LaravelBackendTest, EveryOperationSendsItsMethodBodyAndTheStandardHeaders) {
    struct Case {
        const char* name;
        QByteArray method;
        Call call;
        QByteArray body;
    };
    const Case cases[] = {
        {"get", "GET", [](auto& c) { return ignoringAnswer(c.get("/api/v1/x")); }, ""},
        {"post without body", "POST", [](auto& c) { return ignoringAnswer(c.post("/api/v1/x")); }, "{}"},
        {"post with body", "POST", [](auto& c) { return ignoringAnswer(c.post("/api/v1/x", Json{{"b", 1}, {"a", "ترفو"}})); },
         R"({"b":1,"a":"ترفو"})"},
        {"put", "PUT", [](auto& c) { return ignoringAnswer(c.put("/api/v1/x", Json{{"n", 2.5}})); }, R"({"n":2.5})"},
        {"patch", "PATCH", [](auto& c) { return ignoringAnswer(c.patch("/api/v1/x", Json::object())); }, "{}"},
        {"delete", "DELETE", [](auto& c) { return c.deleteResource("/api/v1/x"); }, ""},
    };
    backend.onPrefix("*", "/").reply(200, "{}");
    // The fixed 4 that opens the third group is the version, and one of 8, 9, a or b opening the
    // fourth is the variant. Capital letters do not match.
    const QRegularExpression uuidV4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    QSet<QByteArray> requestIds;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted afresh for each case, so a call that sends nothing or sends twice fails here
        // instead of being judged by the previous case's request.
        const auto before = backend.requests().size();
        waitForTask(c.call(client));
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& sent = backend.requests().last();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.rawTarget, "/api/v1/x");
        EXPECT_EQ(sent.body, c.body);
        // `values` gives the whole list for a name, so a header that was sent twice fails the
        // comparison as well as a wrong one.
        EXPECT_EQ(sent.headers.values("Accept"), QList<QByteArray>{"application/json"});
        EXPECT_EQ(sent.headers.values("Content-Type"), QList<QByteArray>{"application/json"});
        EXPECT_EQ(sent.headers.values("Authorization"), QList<QByteArray>{"Bearer tok"});
        EXPECT_FALSE(sent.headers.contains("Idempotency-Key"));
        EXPECT_FALSE(sent.headers.contains("Cookie"));
        const QByteArray requestId = sent.headers.value("X-Request-ID");
        EXPECT_TRUE(uuidV4.match(QString::fromLatin1(requestId)).hasMatch()) << requestId.constData();
        requestIds.insert(requestId);
    }
    // A set drops duplicates: one id used twice among the six cases would leave five entries.
    EXPECT_EQ(requestIds.size(), std::size(cases)) << "every request gets its own request id";
}

TEST_F(LaravelBackendTest, IdempotencyKeyTravelsOnlyWhenGiven) {
    backend.on("POST", "/api/v1/expenses").reply(201, "{}");
    waitForTask(client.post("/api/v1/expenses", Json::object(), u"batch-7:3"_s));
    // A null string means that no key was given, and the header is then left out rather than sent
    // empty.
    waitForTask(client.post("/api/v1/expenses", Json::object(), QString()));
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(backend.requests()[0].headers.values("Idempotency-Key"), QList<QByteArray>{"batch-7:3"});
    EXPECT_FALSE(backend.requests()[1].headers.contains("Idempotency-Key"));
}

TEST_F(LaravelBackendTest, AuthorizationFollowsTheStoredTokenOfTheMoment) {
    struct Case {
        const char* name;
        std::optional<QString> token;
        // No value means that the header must be missing altogether, not merely empty.
        std::optional<QByteArray> authorization;
    };
    const Case cases[] = {
        {"no token", std::nullopt, std::nullopt},
        {"empty token", QString(), std::nullopt},
        {"token", u"a|b.c"_s, QByteArray("Bearer a|b.c")},
    };
    backend.on("GET", "/api/v1/me").reply(200, "{}");
    // The same client serves all cases while the token changes under it, so a token remembered
    // from an earlier request would show up here as a wrong header.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.token)
            waitForTask(store->writeToken(*c.token));
        else
            waitForTask(store->clearToken());
        waitForTask(client.get("/api/v1/me"));
        const RecordedRequest& sent = backend.requests().last();
        if (c.authorization)
            EXPECT_EQ(sent.headers.values("Authorization"), QList<QByteArray>{*c.authorization});
        else
            EXPECT_FALSE(sent.headers.contains("Authorization"));
    }
}

TEST_F(LaravelBackendTest, AddressJoinsBaseAndPathAndMergesTheQuery) {
    struct Case {
        const char* name;
        QString base;
        QString path;
        std::optional<QueryParams> query;
        QByteArray rawTarget;
    };
    const QString base = backend.baseUrl();
    // In the merge case the path brings a=1 and b=x and the caller gives a=2 and c=3: a takes the
    // new value in its old place, b stays, and c is appended. For a key given twice the later
    // value wins, so a=1 then a=2 leaves a=2. In form encoding a space becomes "+", which is why a
    // literal plus has to become %2B.
    const Case cases[] = {
        {"plain", base, "/api/v1/shipments", std::nullopt, "/api/v1/shipments"},
        {"one trailing slash of the base is dropped", base + "/", "/api/v1/shipments", std::nullopt,
         "/api/v1/shipments"},
        {"no query keeps the path's own", base, "/api/v1/shipments?a=1&b=x", std::nullopt,
         "/api/v1/shipments?a=1&b=x"},
        {"an empty query keeps the path's own", base, "/api/v1/shipments?a=1", QueryParams{},
         "/api/v1/shipments?a=1"},
        {"a given key replaces the path's and keeps its place", base, "/api/v1/shipments?a=1&b=x",
         QueryParams{{"a", "2"}, {"c", "3"}}, "/api/v1/shipments?a=2&b=x&c=3"},
        {"a repeated given key keeps one entry", base, "/api/v1/shipments", QueryParams{{"a", "1"}, {"a", "2"}},
         "/api/v1/shipments?a=2"},
        {"values are form-encoded", base, "/api/v1/search",
         QueryParams{{"q", "a+b c&d=e"}, {"name", "ترفو"}, {"statuses[0]", "out"}},
         "/api/v1/search?q=a%2Bb+c%26d%3De&name=%D8%AA%D8%B1%D9%81%D9%88&statuses%5B0%5D=out"},
    };
    backend.onPrefix("GET", "/").reply(200, "{}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The base address is fixed at construction, so each case builds its own client; the token
        // store is shared.
        LaravelTarvoBackend other(c.base, store);
        waitForTask(other.get(c.path, c.query));
        EXPECT_EQ(backend.requests().last().rawTarget, c.rawTarget);
    }
}

TEST_F(LaravelBackendTest, QueryValuesArriveAsTheCallerWroteThem) {
    backend.on("GET", "/api/v1/search").reply(200, "{}");
    // Sent unencoded, these values would be misread: "+" as a space, "&" as the start of another
    // pair, and "#" as the end of the query. The empty value checks that its pair is still sent.
    const QueryParams query{{"plus", "+201001234567"}, {"space", "Nasr City"}, {"arabic", "مدينة نصر"},
                            {"signs", "50%&x=y#z"}, {"empty", ""}};
    waitForTask(client.get("/api/v1/search", query));
    const RecordedRequest& sent = backend.requests().last();
    // Must hold before the loop, which indexes both lists by position and so also checks the order
    // of the pairs.
    ASSERT_EQ(sent.query.size(), query.size());
    for (qsizetype i = 0; i < query.size(); ++i) {
        EXPECT_EQ(sent.query[i].first, query[i].first);
        EXPECT_EQ(sent.query[i].second, query[i].second);
    }
}

}  // namespace laravel_tarvo_backend_request_test
