/*
 * Checks the time limit put on a network reply, using real requests to a fake backend that delays
 * or trickles its answers. An exchange starts the request, a deadline is attached to its reply,
 * and waiting for the reply runs the event loop in which both make progress. A deadline that runs
 * out cancels the reply, so the tests look at both the deadline's flag and the reply's error. The
 * second test covers lifetimes: either of the two may be destroyed before the other.
 */
#include "core/network/reply_deadline.h"

#include "support/fake_backend.h"
#include "support/wait_until.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The body goes out two bytes every 20 ms, for about half a second.
FakeReply tricklingReply() { return FakeReply(200, QByteArray(50, 'x')).trickled(2, 20ms); }

// One running request together with the manager it belongs to. The manager is declared first
// because the reply is created from it, and the reply is then destroyed before it.
struct Exchange {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply;

    Exchange(const FakeBackend& backend, const char* path) : reply(network.get(QNetworkRequest(backend.url(path)))) {}
    // The ten seconds lie well above the limits and delays used here, so false means that the
    // reply hangs.
    bool ends() {
        return waitUntil([&] { return reply->isFinished(); }, 10s);
    }
};

}  // namespace

TEST(ReplyDeadline, EndsTheWholeExchangeOnceItsLimitHasPassed) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::chrono::milliseconds limit;
        std::optional<std::chrono::milliseconds> head;
        std::optional<std::chrono::milliseconds> data;
        bool expires;
    };
    // The trickled body takes about 500 ms. A limit of 150 ms on the whole exchange or on the body
    // therefore expires, whereas 300 ms restarted by each piece never does, as pieces come 20 ms
    // apart. In the last case the pieces are one second apart, far beyond the 150 ms allowed
    // between them.
    const Case cases[] = {
        {"a trickling body outlasts a whole-exchange limit", tricklingReply(), 150ms, {}, {}, true},
        {"a late head misses its limit", FakeReply(200, "{}").delayedBy(2s), 100ms, {}, {}, true},
        {"a quick answer stays within it", FakeReply(200, "{}"), 5s, {}, {}, false},
        {"the body gets its own limit once the head came", tricklingReply(), 5s, 150ms, {}, true},
        {"each piece of the body starts the limit afresh", tricklingReply(), 300ms, {}, 300ms, false},
        {"silence between pieces still ends it", FakeReply(200, QByteArray(4, 'x')).trickled(2, 1s), 5s, {}, 150ms,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend backend;
        backend.on("GET", "/answer").reply(c.reply);
        Exchange exchange(backend, "/answer");
        // Attached and configured before the event loop runs again, so neither the head nor the
        // first data can arrive unnoticed.
        ReplyDeadline deadline(exchange.reply.get(), c.limit);
        if (c.head) deadline.restartOnHead(*c.head);
        if (c.data) deadline.restartOnData(*c.data);
        ASSERT_TRUE(exchange.ends());
        EXPECT_EQ(deadline.expired(), c.expires);
        // Ties the flag to the reply: it is cancelled exactly in the cases that expire, and ends
        // otherwise without that error.
        EXPECT_EQ(exchange.reply->error() == QNetworkReply::OperationCanceledError, c.expires);
    }
}

TEST(ReplyDeadline, StopsWithTheReplyAndMayGoFirst) {
    FakeBackend backend;
    backend.on("GET", "/quick").reply(200, "{}");
    backend.on("GET", "/slow").reply(FakeReply(200, "{}").delayedBy(300ms));
    {
        Exchange exchange(backend, "/quick");
        const ReplyDeadline deadline(exchange.reply.get(), 100ms);
        ASSERT_TRUE(exchange.ends());
        // Finished before the limit: waiting past it changes nothing.
        EXPECT_FALSE(waitUntil([&] { return deadline.expired(); }, 200ms));
    }
    {
        // The deadline is destroyed as soon as it is made. If its 50 ms still counted, the answer
        // due after 300 ms would be cancelled instead of ending without an error.
        Exchange exchange(backend, "/slow");
        { const ReplyDeadline gone(exchange.reply.get(), 50ms); }
        ASSERT_TRUE(exchange.ends());
        EXPECT_EQ(exchange.reply->error(), QNetworkReply::NoError);
    }
    {
        // The reply may go while the deadline still counts.
        auto exchange = std::make_unique<Exchange>(backend, "/slow");
        const ReplyDeadline outlives(exchange->reply.get(), 50ms);
        exchange.reset();
        // Waits past the 50 ms with the reply already destroyed, so a timer still running would
        // fire here and set the flag.
        EXPECT_FALSE(waitUntil([&] { return outlives.expired(); }, 150ms));
    }
}
