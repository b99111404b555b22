/*
 * Breaks the exchange between client and server in different ways and checks which failure the
 * caller gets: timeout, offline or stale session. The fake server can drop, delay, trickle or hold
 * its answers, and the token store can change or fail while a request is on its way. The tests
 * also count what reached the server, since a write must not be sent twice and a token must not
 * travel to another origin or under another session. Clients that need their own time limit,
 * address, store or connection are built inside the test.
 */
#include "core/network/laravel/laravel_backend_fixture.h"

#include "support/json_assertions.h"
#include "support/qt_printers.h"
#include "support/reply_gate.h"

#include <QtNetwork/QTcpServer>
#include <stdexcept>

using namespace tarvo;

namespace {

// A loopback port nobody listens on: taken, then given back.
quint16 closedPort() {
    QTcpServer server;
    // Port 0 lets the system pick a free port, so the number has to be read before the server
    // closes.
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

class FailingTokenStore : public TokenStore {
public:
    QCoro::Task<std::optional<QString>> readToken() override {
        // The co_return below is never reached, but it makes this function a coroutine. The
        // exception is therefore kept in the task and appears when the task is awaited, not at the
        // call itself.
        throw std::runtime_error("keychain locked");
        co_return std::nullopt;
    }
    QCoro::Task<void> writeToken(QString) override { co_return; }
    QCoro::Task<void> clearToken() override { co_return; }
};

}  // namespace

TEST_F(LaravelBackendTest, TheTimeLimitCoversTheWholeExchange) {
    // Bytes keep coming every 20 ms, so only a limit on the whole exchange (not on silence) ends it.
    const QByteArray longBody = R"({"data":")" + QByteArray(200, 'x') + R"("})";
    // The body is 211 bytes sent 2 at a time, so about 106 pieces at 20 ms each take some 2.1
    // seconds, twice the limit of the client below.
    backend.on("GET", "/api/v1/trickle").reply(FakeReply(200, longBody).trickled(2, std::chrono::milliseconds(20)));
    backend.on("GET", "/api/v1/late").reply(FakeReply(200, "{}").delayedBy(std::chrono::seconds(5)));
    // The limit leaves a quick answer room on a loaded machine; the trickle lasts about two seconds.
    LaravelTarvoBackend limited(backend.baseUrl(), store, std::chrono::seconds(1));
    for (const char* path : {"/api/v1/trickle", "/api/v1/late"}) {
        SCOPED_TRACE(path);
        const auto error = failureOf(limited.get(path));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, BackendApiException::timeout());
        EXPECT_TRUE(error->isTimeout());
        EXPECT_FALSE(error->isOffline());
    }
    // The same client is used after two timeouts, which shows that the limit counts per request
    // and that a timeout does not spoil the client.
    backend.on("GET", "/api/v1/quick").reply(200, R"({"ok":true})");
    EXPECT_THAT(waitForTask(limited.get("/api/v1/quick")), JsonIs(R"({"ok":true})"));
}

TEST_F(LaravelBackendTest, NoCompleteAnswerIsOffline) {
    struct Case {
        const char* name;
        QString base;
        QString path;
        std::shared_ptr<TokenStore> tokens;
    };
    backend.on("GET", "/api/v1/dropped").reply(FakeReply::dropped());
    backend.on("GET", "/api/v1/cut").reply(FakeReply(200, R"({"data":[1,2,3]})").droppingAfterHeaders());
    const QString base = backend.baseUrl();
    const Case cases[] = {
        {"refused connection", u"http://127.0.0.1:%1"_s.arg(closedPort()), "/api/v1/me", store},
        {"dropped before the answer", base, "/api/v1/dropped", store},
        {"cut off after the headers", base, "/api/v1/cut", store},
        {"address that does not parse as http", u"not an address"_s, "/api/v1/me", store},
        {"unsupported scheme", u"ftp://127.0.0.1"_s, "/api/v1/me", store},
        {"token store failure", base, "/api/v1/me", std::make_shared<FailingTokenStore>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaravelTarvoBackend other(c.base, c.tokens);
        const auto error = failureOf(other.get(c.path));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, BackendApiException::offline());
        EXPECT_TRUE(error->isOffline());
    }
    // The row with the failing store is the only one that pairs this server with this path, so an
    // empty list proves that the token is read before anything is sent.
    EXPECT_TRUE(backend.requestsTo("GET", "/api/v1/me").isEmpty()) << "a failed token read sends nothing";
}

TEST_F(LaravelBackendTest, RedirectsAreFollowedOnlyWithinTheSameOrigin) {
    FakeBackend elsewhere;
    // Answers every method and path, so a redirect that was followed would show up both as a
    // success and as a recorded request.
    elsewhere.onPrefix("*", "/").reply(200, R"({"stolen":true})");
    backend.on("GET", "/api/v1/moved").reply(FakeReply(302).withHeader("Location", "/api/v1/here"));
    backend.on("GET", "/api/v1/here").reply(200, R"({"here":true})");
    backend.on("GET", "/api/v1/away")
        .reply(FakeReply(302).withHeader("Location", elsewhere.url("/api/v1/here").toEncoded()));

    EXPECT_THAT(waitForTask(client.get("/api/v1/moved")), JsonIs(R"({"here":true})"));
    // The token goes along on the second hop too, because the target has the same origin.
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/here").last().headers.value("Authorization"), "Bearer tok");

    const auto error = failureOf(client.get("/api/v1/away"));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->isOffline());
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the token must never reach another host";
}

TEST_F(LaravelBackendTest, ATokenChangedWhileTheRequestIsOutMakesItStale) {
    struct Case {
        const char* name;
        std::optional<QString> before;
        std::optional<QString> after;  // nothing: the token is cleared
        int status;
        bool stale;
    };
    // Staleness compares token values, not writes: a replaced by b is stale, a written over a is
    // not. An empty token and a cleared one both mean signed out, so going from one to the other
    // is no change.
    const Case cases[] = {
        {"another account on a success", u"a"_s, u"b"_s, 200, true},
        {"signed out on a success", u"a"_s, std::nullopt, 200, true},
        {"signed in meanwhile", std::nullopt, u"b"_s, 200, true},
        {"stale wins over an error status", u"a"_s, u"b"_s, 500, true},
        {"the same token written again", u"a"_s, u"a"_s, 200, false},
        {"empty token counts as none", QString(), std::nullopt, 200, false},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The null QString of the last row is still a value inside the optional, so an empty token
        // is written there instead of the store being cleared.
        c.before ? waitForTask(store->writeToken(*c.before)) : waitForTask(store->clearToken());
        ReplyGate gate;
        backend.on("GET", casePath("held", i)).reply(FakeReply(c.status, R"({"id":1})").heldBy(gate));
        auto task = client.get(casePath("held", i));
        // Each row sends one request, so row i waits for a total of i + 1. The token may change
        // only after the request has arrived, or the request would simply carry the new token.
        ASSERT_TRUE(backend.waitForRequest(i + 1));
        c.after ? waitForTask(store->writeToken(*c.after)) : waitForTask(store->clearToken());
        // The answer is let go only after the store has changed, so the client finds the new token
        // when it handles the reply.
        gate.release();
        const auto error = failureOf(std::move(task));
        if (c.stale) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(*error, BackendApiException::staleSession());
        } else {
            EXPECT_FALSE(error.has_value()) << error->toString().toStdString();
        }
    }
}

TEST_F(LaravelBackendTest, ARequestStillOutWhenTheClientGoesEndsAsOffline) {
    // Without this the caller would wait for ever, its frame kept by nothing (a leak at the least).
    ReplyGate gate;
    backend.on("GET", "/api/v1/held").reply(FakeReply(200, R"({"id":1})").heldBy(gate));
    auto going = std::make_unique<LaravelTarvoBackend>(backend.baseUrl(), store);
    auto task = going->get(u"/api/v1/held"_s);
    ASSERT_TRUE(backend.waitForRequest());
    going.reset();
    // Checked straight after the reset, with no event loop run between: destroying the client must
    // itself finish the waiting task.
    ASSERT_TRUE(task.isReady());
    const auto error = failureOf(std::move(task));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, BackendApiException::offline());
    // Released last, so the offline failure above cannot have come from the server's answer.
    gate.release();
}

TEST_F(LaravelBackendTest, OnlyAReadIsSentAgainWhenItsConnectionClosesUnanswered) {
    // The server reads each request whole, then closes without a word; a second copy would be answered.
    struct Case {
        const char* name;
        QByteArray method;
        std::function<QCoro::Task<void>(LaravelTarvoBackend&, QString)> call;
        int copiesAtTheServer;
    };
    // Drops the JSON result so that every row has the same void signature. The task is taken by
    // value and so lives in the coroutine's own frame until it finishes.
    const auto ignoring = [](QCoro::Task<Json> task) -> QCoro::Task<void> { co_await std::move(task); };
    const Case cases[] = {
        {"a read", "GET", [&](auto& c, QString path) { return ignoring(c.get(path)); }, 2},
        {"a post with a key", "POST",
         [&](auto& c, QString path) { return ignoring(c.post(path, Json{{"amount", 500}}, u"key-1"_s)); }, 1},
        {"a post without a body", "POST", [&](auto& c, QString path) { return ignoring(c.post(path)); }, 1},
        {"a put", "PUT", [&](auto& c, QString path) { return ignoring(c.put(path, Json{{"a", 1}})); }, 1},
        {"a patch", "PATCH", [&](auto& c, QString path) { return ignoring(c.patch(path, Json{{"a", 1}})); }, 1},
        {"a delete", "DELETE", [](auto& c, QString path) { return c.deleteResource(path); }, 1},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString path = casePath("flaky", i);
        // The first copy of a request is dropped and a second would get a 200. A write that was
        // resent would therefore succeed and be counted twice, instead of failing as offline.
        backend.on(c.method, path).reply(FakeReply::dropped()).reply(200, R"({"data":{}})");
        // A client of its own: Qt's resend allowance is kept per connection.
        LaravelTarvoBackend fresh(backend.baseUrl(), store, std::chrono::seconds(30));
        const std::optional<BackendApiException> error = failureOf(c.call(fresh, path));
        const qsizetype copies = backend.requestsTo(c.method, path).size();
        EXPECT_EQ(copies, c.copiesAtTheServer);
        if (c.copiesAtTheServer == 1) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(*error, BackendApiException::offline());
        } else {
            EXPECT_FALSE(error.has_value()) << error->toString().toStdString();
        }
    }
    // What was sent once is whole: the body Qt could not rewind still went out in full.
    EXPECT_THAT(backend.requestsTo("POST", casePath("flaky", 1)).first().body, JsonIs(R"({"amount":500})"));
    // The index 1 is the row of the post with a key; moving rows in the table above means changing
    // it here and in the body check.
    EXPECT_EQ(backend.requestsTo("POST", casePath("flaky", 1)).first().headers.value("Idempotency-Key"), "key-1");
}

TEST_F(LaravelBackendTest, AGatewayBoundToTheStoredTokenKeepsItAndStopsOnceTheStoreHoldsAnother) {
    backend.onPrefix("*", "/api/v1/").reply(200, R"({"data":{}})");
    // Binding reads the stored token once, at this point; the bound client is then checked against
    // whatever the store holds at each later call.
    const std::shared_ptr<LaravelTarvoBackend> bound = waitForTask(client.boundToStoredToken());
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->baseUrl(), client.baseUrl());
    waitForTask(bound->post(u"/api/v1/first"_s));
    EXPECT_EQ(backend.requests().last().headers.value("Authorization"), "Bearer tok");

    struct Case {
        const char* name;
        std::optional<QString> stored;  // nothing: signed out
        bool sends;
    };
    const Case cases[] = {
        {"another user signed in", u"other"_s, false},
        {"signed out", std::nullopt, false},
        {"the same token again", u"tok"_s, true},
    };
    // The rows run in order on one bound client. The last one sends again after two refusals, so a
    // refusal is decided afresh on each call and does not disable the client.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        c.stored ? waitForTask(store->writeToken(*c.stored)) : waitForTask(store->clearToken());
        const qsizetype before = backend.requests().size();
        const auto error = failureOf(bound->post(casePath("bound", i)));
        // Counting requests around the call shows that a stale call is stopped before it is sent,
        // not merely reported as stale afterwards.
        EXPECT_EQ(backend.requests().size(), before + (c.sends ? 1 : 0));
        if (c.sends) {
            EXPECT_FALSE(error.has_value());
            EXPECT_EQ(backend.requests().last().headers.value("Authorization"), "Bearer tok");
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(*error, BackendApiException::staleSession());
        }
    }

    waitForTask(store->clearToken());
    EXPECT_EQ(waitForTask(client.boundToStoredToken()), nullptr) << "nobody's session to bind to";
    LaravelTarvoBackend locked(backend.baseUrl(), std::make_shared<FailingTokenStore>());
    // A store that cannot be read is a failure, unlike an empty one, which gives a null client;
    // callers have to handle both.
    EXPECT_EQ(failureOf(locked.boundToStoredToken()), BackendApiException::offline());
}
