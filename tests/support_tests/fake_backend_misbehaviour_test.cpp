/*
 * Drives a scripted FakeBackend through slow, broken, held and reused connections and checks what
 * a real QNetworkAccessManager makes of them. Each test scripts its routes first, then sends
 * requests, mostly through fetch(), which runs the event loop until the reply ends. The
 * held-answer test posts by hand, because it must look at the reply while it is still pending.
 */
#include "support/fake_backend.h"
#include "support/wait_until.h"
#include "support_tests/fetch.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

using namespace std::chrono_literals;

// The limit restarts whenever bytes move, so it bounds a pause and not the whole transfer. When it
// runs out Qt aborts the request, which shows up as OperationCanceledError.
QNetworkRequest requestWithIdleLimit(const QUrl& url, std::chrono::milliseconds idleLimit) {
    QNetworkRequest request(url);
    request.setTransferTimeout(int(idleLimit.count()));
    return request;
}

TEST(FakeBackendMisbehaviour, DelayedAnswerIsLateYetWhole) {
    struct Case {
        const char* name;
        std::chrono::milliseconds delay;
        std::chrono::milliseconds clientIdleLimit;
        QNetworkReply::NetworkError error;
    };
    // The two durations swap places, 20 s against 30 ms, so whichever side should win does so by a
    // wide margin even on a slow machine. The 20 s delay is not waited out, since the client gives
    // up after 30 ms.
    const Case cases[] = {
        {"late past the client's limit", 20s, 30ms, QNetworkReply::OperationCanceledError},
        {"late within the client's limit", 30ms, 20s, QNetworkReply::NoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend backend;
        backend.on("GET", "/slow").reply(FakeReply(200, R"({"data":1})").delayedBy(c.delay));
        QNetworkAccessManager manager;
        const Fetched fetched = fetch(manager, requestWithIdleLimit(backend.url("/slow"), c.clientIdleLimit));
        ASSERT_TRUE(fetched.finished);
        EXPECT_EQ(fetched.error, c.error);
        EXPECT_EQ(fetched.body, c.error == QNetworkReply::NoError ? QByteArray(R"({"data":1})") : QByteArray());
    }
}

TEST(FakeBackendMisbehaviour, TrickledBodyOutlastsAnIdleLimitAndArrivesWhole) {
    // One byte every 15 ms: the whole takes far longer than the 300 ms idle limit, no single pause near it.
    FakeBackend backend;
    const QByteArray body = R"({"data":{"items":[1,2,3,4,5,6,7,8]}})";
    // The body has 36 bytes, so at one byte per 15 ms it needs about 540 ms. A limit on the total
    // time would fail here, while an idle limit of 300 ms does not.
    backend.on("GET", "/report").reply(FakeReply(200, body).trickled(1, 15ms));
    QNetworkAccessManager manager;

    const Fetched fetched = fetch(manager, requestWithIdleLimit(backend.url("/report"), 300ms));
    EXPECT_EQ(fetched.error, QNetworkReply::NoError);
    EXPECT_EQ(fetched.body, body);
    EXPECT_GT(fetched.reads, 1);  // it really came in pieces
}

TEST(FakeBackendMisbehaviour, DroppedConnectionsEndInANetworkError) {
    struct Case {
        const char* name;
        FakeReply reply;
        // Zero stands for no status line received: fetch() converts the missing status attribute
        // with toInt(), which gives 0.
        int statusSeen;
    };
    const Case cases[] = {
        {"before any answer", FakeReply::dropped(), 0},
        {"after the headers", FakeReply(200, R"({"data":"never sent"})").droppingAfterHeaders(), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend backend;
        backend.on("GET", "/flaky").reply(c.reply);
        QNetworkAccessManager manager;
        // No idle limit is set, so the error can come from the closed connection and not from a
        // client timeout.
        const Fetched fetched = fetch(manager, QNetworkRequest(backend.url("/flaky")));
        ASSERT_TRUE(fetched.finished);
        EXPECT_EQ(fetched.error, QNetworkReply::RemoteHostClosedError);
        EXPECT_EQ(fetched.status, c.statusSeen);
        EXPECT_EQ(fetched.body, "");
        EXPECT_GE(backend.requests().size(), 1);  // Qt may resend a request whose connection closed unanswered
    }
}

TEST(FakeBackendMisbehaviour, HeldAnswerWaitsForRelease) {
    FakeBackend backend;
    ReplyGate gate;
    backend.on("POST", "/api/v1/sync").reply(FakeReply(200, R"({"data":"synced"})").heldBy(gate));
    QNetworkAccessManager manager;
    QNetworkRequest request(backend.url("/api/v1/sync"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = manager.post(request, QByteArray("{}"));

    // The post is only sent once the event loop runs, so this wait must come before the log is
    // read; first() needs a non-empty list.
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_EQ(backend.requests().first().body, "{}");
    // The full 100 ms passes with the event loop running, so an answer that slipped past the gate
    // would have time to arrive.
    EXPECT_FALSE(waitUntil([reply] { return reply->isFinished(); }, 100ms));

    gate.release();
    ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), R"({"data":"synced"})");
    reply->deleteLater();

    // An open gate lets later answers straight through.
    EXPECT_EQ(fetch(manager, request, "POST", "{}").status, 200);
}

TEST(FakeBackendMisbehaviour, KeepAliveServesSeveralRequestsOnOneConnection) {
    FakeBackend backend;
    for (const char* id : {"a", "b", "c"})
        backend.on("GET", u"/api/v1/shipments/%1"_s.arg(id)).reply(200, QByteArray("shipment ") + id);
    QNetworkAccessManager manager;

    for (const char* id : {"a", "b", "c"}) {
        const Fetched fetched = fetch(manager, QNetworkRequest(backend.url(u"/api/v1/shipments/%1"_s.arg(id))));
        EXPECT_EQ(fetched.body, QByteArray("shipment ") + id);
    }
    // Each fetch finishes before the next starts, so the manager can reuse the idle connection
    // instead of opening a parallel one. Connections are numbered from 1.
    EXPECT_EQ(backend.connectionCount(), 1);
    ASSERT_EQ(backend.requests().size(), 3);
    for (const RecordedRequest& request : backend.requests()) EXPECT_EQ(request.connection, 1);
}

}  // namespace
}  // namespace tarvo
