/*
 * Talks to a FakeBackend over a plain TCP socket to check how it splits, orders and answers
 * requests at byte level. RawClient gathers what the socket receives, and its waits run the event
 * loop so that client and backend can both make progress. Tests write bytes, wait until the
 * backend has logged a request or the client has seen a text, and only then compare. The last test
 * returns to a normal client to show that the backend still serves.
 */
#include "support/fake_backend.h"
#include "support/wait_until.h"
#include "support_tests/fetch.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QTcpSocket>
#include <gtest/gtest.h>

// Byte-level clients for what QNetworkAccessManager never sends: pipelining, chunked bodies, garbage,
// and clients that vanish halfway.
namespace tarvo {
namespace {

using namespace std::chrono_literals;

// Runs the event loop briefly so bytes written so far reach the backend as their own read.
void letBytesArrive() {
    // The condition never holds, so the wait lasts its full 5 ms and its result carries no
    // meaning.
    waitUntil([] { return false; }, 5ms);
}

class RawClient {
public:
    explicit RawClient(quint16 port) {
        // Bytes pile up in arrival order and are never cleared, so received() is the whole
        // conversation so far and a text split over several reads is still found.
        QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { received_ += socket_.readAll(); });
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }

    // Connecting is asynchronous, so the first call waits for it. True means the bytes were queued
    // on the socket, not that the backend has read them.
    bool send(const QByteArray& bytes) {
        if (!waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; })) return false;
        socket_.write(bytes);
        return true;
    }
    bool waitForText(const QByteArray& text) {
        return waitUntil([&] { return received_.contains(text); });
    }
    bool waitForClose() {
        return waitUntil([this] { return socket_.state() == QAbstractSocket::UnconnectedState; });
    }
    // abort() closes at once and discards unsent data, so wait for the backend to get the bytes
    // first if they matter.
    void vanish() { socket_.abort(); }
    const QByteArray& received() const { return received_; }

private:
    QTcpSocket socket_;
    QByteArray received_;
};

TEST(FakeBackendWire, PipelinedRequestsWaitTheirTurnBehindAHeldAnswer) {
    FakeBackend backend;
    ReplyGate gate;
    backend.on("POST", "/a").reply(FakeReply(200, "first answer").heldBy(gate));
    backend.on("GET", "/b").reply(FakeReply(200, "second answer").delayedBy(20ms));
    backend.on("GET", "/c").reply(200, "third answer");

    RawClient client(backend.port());
    // The body comes in chunks of 4 and 5 bytes, "Wiki" and "pedia", with an extension after the
    // second size and a trailer after the closing zero chunk. Only the joined data belongs in the
    // recorded body, "Wikipedia".
    ASSERT_TRUE(client.send("POST /a HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                            "X-Tag: one\r\nx-tag: two\r\n\r\n"
                            "4\r\nWiki\r\n5;note=x\r\npedia\r\n0\r\nTrailer: t\r\n\r\n"));
    ASSERT_TRUE(backend.waitForRequest(1));
    ASSERT_TRUE(client.send("GET /b HTTP/1.1\r\nHost: x\r\n\r\nGET /c HTTP/1.1\r\nHost: x\r\n\r\n"));
    // All three requests are logged while the first answer is still held: reading goes on, and
    // only the answers queue up.
    ASSERT_TRUE(backend.waitForRequest(3));
    letBytesArrive();
    EXPECT_EQ(client.received(), "");  // nothing overtakes the held answer

    gate.release();
    ASSERT_TRUE(client.waitForText("third answer"));
    const QByteArray& received = client.received();
    // The second answer is delayed by 20 ms and the third is not, so the order checks also prove
    // that a ready answer waits for a slower one before it.
    EXPECT_EQ(received.count("HTTP/1.1 200 OK"), 3);
    EXPECT_LT(received.indexOf("first answer"), received.indexOf("second answer"));
    EXPECT_LT(received.indexOf("second answer"), received.indexOf("third answer"));
    EXPECT_EQ(backend.requests()[0].body, "Wikipedia");
    EXPECT_EQ(backend.requests()[0].headers.values("X-TAG"), (QList<QByteArray>{"one", "two"}));
    EXPECT_EQ(backend.requests()[2].path, "/c");
    EXPECT_EQ(backend.connectionCount(), 1);
}

TEST(FakeBackendWire, RequestSplitAcrossManyWritesIsOneRequest) {
    FakeBackend backend;
    backend.on("PUT", "/doc").reply(200, "stored");
    RawClient client(backend.port());
    const QByteArray request = "PUT /doc?x=1 HTTP/1.1\r\nContent-Length: 11\r\n\r\nhello world";
    // The 56 bytes go out in 12 writes. One cut at byte 40 falls between the two digits of the
    // length 11, and the next at byte 45 falls between the headers and the body.
    for (qsizetype i = 0; i < request.size(); i += 5) {
        ASSERT_TRUE(client.send(request.mid(i, 5)));
        letBytesArrive();
    }
    ASSERT_TRUE(client.waitForText("stored"));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests()[0].body, "hello world");
    EXPECT_EQ(backend.requests()[0].queryValue("x"), "1");
}

TEST(FakeBackendWire, SurvivesClientsThatVanishOrSendGarbage) {
    FakeBackend backend;
    ReplyGate gate;
    backend.on("POST", "/held").reply(FakeReply(200, "late").heldBy(gate));
    backend.on("GET", "/slow").reply(FakeReply(200, "slow").delayedBy(20ms));
    backend.on("GET", "/trickle").reply(FakeReply(200, QByteArray(50, 'x')).trickled(2, 5ms));
    backend.on("GET", "/ok").reply(200, "still serving");

    {
        RawClient halfway(backend.port());
        // Only 3 of the 100 announced bytes are sent, so this request never becomes complete.
        ASSERT_TRUE(halfway.send("POST /upload HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc"));
        letBytesArrive();
        halfway.vanish();
    }
    for (const QByteArray& request : {QByteArray("POST /held HTTP/1.1\r\nContent-Length: 0\r\n\r\n"),
                                      QByteArray("GET /slow HTTP/1.1\r\n\r\n"),
                                      QByteArray("GET /trickle HTTP/1.1\r\n\r\n")}) {
        RawClient gone(backend.port());
        ASSERT_TRUE(gone.send(request));
        // The count is taken before the event loop runs again, so it does not yet include the
        // request just written; waitForRequest() takes a total, not an increment.
        const int before = int(backend.requests().size());
        ASSERT_TRUE(backend.waitForRequest(before + 1));
        gone.vanish();
    }
    gate.release();  // its client is gone

    RawClient garbage(backend.port());
    ASSERT_TRUE(garbage.send("NOT HTTP AT ALL\r\n\r\n"));
    ASSERT_TRUE(garbage.waitForClose());
    EXPECT_TRUE(garbage.received().startsWith("HTTP/1.1 400 "));

    QNetworkAccessManager manager;
    EXPECT_EQ(fetch(manager, QNetworkRequest(backend.url("/ok"))).body, "still serving");
    // The four are /held, /slow, /trickle and /ok.
    EXPECT_EQ(backend.requests().size(), 4);  // neither the unfinished nor the garbage request was logged
}

}  // namespace
}  // namespace tarvo
