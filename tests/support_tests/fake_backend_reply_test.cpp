/*
 * Checks which scripted answer a FakeBackend picks for a request and that it reaches a real client
 * unchanged. Routes are scripted on the backend, fetch() performs one exchange at a time, and the
 * resulting Fetched is compared with the script. Because the exchanges run one after another, the
 * backend's request log has the order of the calls, which some tests index into. The two header
 * helpers search the raw header pairs that fetch() copied from the reply.
 */
#include "support/fake_backend.h"
#include "support/json_assertions.h"
#include "support_tests/fetch.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Header names are compared without case, and the first match wins. An absent header and one with
// an empty value both give an empty array, so use hasHeader() to tell them apart.
QByteArray headerOf(const Fetched& fetched, const QByteArray& name) {
    for (const auto& [key, value] : fetched.headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool hasHeader(const Fetched& fetched, const QByteArray& name) {
    for (const auto& header : fetched.headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

TEST(FakeBackendReplies, ScriptedAnswersArriveByteForByte) {
    struct Case {
        const char* path;
        FakeReply reply;
        QByteArray expectedContentType;  // empty: no Content-Type at all
    };
    // The rows cover a default type of application/json, an explicit type, an empty type that
    // suppresses the header, and a content-type set through withHeader() that replaces the
    // default. The invalid UTF-8 row shows that the body is treated as bytes and not as text.
    const Case cases[] = {
        {"/json-charset",
         FakeReply(200, R"({"data":{"id":7}})", "application/json; charset=utf-8")
             .withHeader("X-Trace", "a")
             .withHeader("X-Trace", "b"),
         "application/json; charset=utf-8"},
        {"/html", FakeReply(502, "<html><body>Bad gateway</body></html>", "text/html"), "text/html"},
        {"/bare-list", FakeReply(200, "[1,2,3]"), "application/json"},
        {"/empty", FakeReply(204), "application/json"},
        {"/invalid-utf8", FakeReply(200, QByteArray("{\"name\":\"\xc3\x28\xff\"}")), "application/json"},
        {"/no-type", FakeReply(200, "plain", ""), ""},
        {"/type-by-header", FakeReply(422, R"({"message":"x"})").withHeader("content-type", "text/plain"),
         "text/plain"},
    };
    FakeBackend backend;
    for (const Case& c : cases) backend.on("GET", c.path).reply(c.reply);

    QNetworkAccessManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Fetched fetched = fetch(manager, QNetworkRequest(backend.url(c.path)));
        ASSERT_TRUE(fetched.finished);
        EXPECT_EQ(fetched.status, c.reply.status);
        EXPECT_EQ(fetched.body, c.reply.body);
        EXPECT_EQ(hasHeader(fetched, "Content-Type"), !c.expectedContentType.isEmpty());
        EXPECT_EQ(headerOf(fetched, "Content-Type"), c.expectedContentType);
    }
    // The route has one answer, already used in the loop, and it is served again here. Qt joins
    // repeated headers into one pair, so "a" and "b" come back as "a, b".
    const Fetched traced = fetch(manager, QNetworkRequest(backend.url("/json-charset")));
    EXPECT_EQ(headerOf(traced, "X-Trace"), "a, b");  // both values went out
}

TEST(FakeBackendRouting, ExactPathsWinThenPrefixAndPatternInScriptedOrder) {
    FakeBackend backend;
    // The prefix is scripted before the exact path on purpose: /api/v1/items/7 matches both, so
    // "exact" can only win by rank, not by order.
    backend.onPrefix("GET", "/api/v1/items/").reply(200, "prefix");
    backend.on("GET", "/api/v1/items/7").reply(200, "exact");
    backend.on("POST", "/api/v1/items/7").reply(201, "post");
    // Pattern and prefix both match /api/v1/orders/12/status, and the one scripted first answers.
    // A pattern has to cover the whole path, so /status/extra falls through to the prefix. "*"
    // accepts different methods.
    backend.onPattern("*", "/api/v1/orders/[0-9]+/status").reply(200, "pattern");
    backend.onPrefix("*", "/api/v1/orders/").reply(200, "orders");
    backend.on("GET", "/api/v1/cities/الرياض").reply(200, "city");

    struct Case {
        QByteArray method;
        const char* path;
        int status;
        QByteArray body;
    };
    // The PUT row gets 404 although its path is scripted, because the exact routes there take GET
    // and POST and the prefix takes GET. The row order matters: the log is read by index below.
    const Case cases[] = {
        {"GET", "/api/v1/items/7", 200, "exact"},
        {"GET", "/api/v1/items/8", 200, "prefix"},
        {"POST", "/api/v1/items/7", 201, "post"},
        {"DELETE", "/api/v1/orders/12/status", 200, "pattern"},
        {"PATCH", "/api/v1/orders/12/status/extra", 200, "orders"},
        {"GET", "/api/v1/cities/%D8%A7%D9%84%D8%B1%D9%8A%D8%A7%D8%B6", 200, "city"},
        {"PUT", "/api/v1/items/7", 404, R"({"message":"no fake route for PUT /api/v1/items/7"})"},
    };
    QNetworkAccessManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + ' ' + c.path);
        const Fetched fetched = fetch(manager, QNetworkRequest(backend.url(c.path)), c.method);
        EXPECT_EQ(fetched.status, c.status);
        EXPECT_EQ(fetched.body, c.body);
    }
    // Index 5 is the percent-encoded city row. Its route was scripted in decoded form, so matching
    // works on the decoded path while rawPath keeps what was sent.
    EXPECT_EQ(backend.requests().at(5).path, "/api/v1/cities/الرياض");
    EXPECT_EQ(backend.requests().at(5).rawPath, "/api/v1/cities/%D8%A7%D9%84%D8%B1%D9%8A%D8%A7%D8%B6");
}

TEST(FakeBackendRouting, QueuedAnswersGoInTurnAndTheLastRepeats) {
    FakeBackend backend;
    backend.on("GET", "/poll").reply(500, R"({"message":"down"})");
    backend.on("GET", "/poll").reply(503).reply(200, R"({"data":[]})");  // same route, so it queues

    QNetworkAccessManager manager;
    QList<int> statuses;
    // Three answers are queued for five requests: 500, 503 and 200 are used in turn, then 200
    // serves the last two.
    for (int i = 0; i < 5; ++i) statuses.append(fetch(manager, QNetworkRequest(backend.url("/poll"))).status);

    EXPECT_EQ(statuses, (QList<int>{500, 503, 200, 200, 200}));
    // Asking for the same method and path returns the existing route, so its hit count can be read
    // without disturbing the queue.
    EXPECT_EQ(backend.on("GET", "/poll").hits(), 5);
    EXPECT_EQ(backend.requestsTo("GET", "/poll").size(), 5);
}

TEST(FakeBackendRouting, UnmatchedRequestsGetTheDefaultAnswer) {
    FakeBackend backend;
    // A route with no reply queued still matches nothing useful, so the request below gets the
    // default answer.
    backend.on("GET", "/scripted-without-answer");
    QNetworkAccessManager manager;

    // The query is left out of the message, which names the method and path.
    const Fetched unmatched = fetch(manager, QNetworkRequest(backend.url("/nowhere?x=1")), "POST", "{}");
    EXPECT_EQ(unmatched.status, 404);
    EXPECT_EQ(headerOf(unmatched, "Content-Type"), "application/json");
    EXPECT_THAT(unmatched.body, JsonIs(R"({"message":"no fake route for POST /nowhere"})"));
    EXPECT_EQ(fetch(manager, QNetworkRequest(backend.url("/scripted-without-answer"))).status, 404);

    // The new default applies from the next request on and replaces the generated message as well
    // as the status.
    backend.setDefaultReply(FakeReply(503, "<h1>maintenance</h1>", "text/html"));
    const Fetched later = fetch(manager, QNetworkRequest(backend.url("/nowhere")));
    EXPECT_EQ(later.status, 503);
    EXPECT_EQ(later.body, "<h1>maintenance</h1>");
    EXPECT_EQ(backend.requests().size(), 3);  // unmatched requests are logged too
}

}  // namespace
}  // namespace tarvo
