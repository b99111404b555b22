/*
 * Drives the Reverb client through short scripts of operations and checks which channels it lists,
 * which messages it hands to its send callback and whether any subscriber is called. The fixture
 * passes the client a callback that stores messages instead of sending them, and waits for each
 * operation before the next. One test compares the channel list and the messages after each
 * script; another follows single subscription objects and their active flag. The fake server must
 * see neither a request nor a connection.
 */
#include "core/network/laravel/laravel_reverb_client.h"

#include "core/network/laravel/laravel_backend_fixture.h"

#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <vector>

using namespace tarvo;

namespace {

enum class Op { subscribe, unsubscribe, watchCourierLocations, disconnect, dispose };

struct Step {
    Op op;
    QString argument;  // the channel, or the company id for watchCourierLocations
};

// A client whose outgoing messages are recorded, with callbacks that count any call they get.
class LaravelReverbClientTest : public LaravelBackendTest {
protected:
    std::vector<Json> sent;
    // Shared by the event and error callbacks and not reset between cases, so a call made in an
    // earlier case would still show in a later check.
    int callbackCalls = 0;
    // Declared after the list it writes to: members are destroyed in reverse order, so the client
    // and its callback go before the list does.
    LaravelReverbClient reverb{client, [this](const Json& message) { sent.push_back(message); }};

    // Runs one step to its end before returning, so the steps of a script cannot overlap. The
    // argument is ignored by disconnect and dispose, which is why their rows pass an empty one.
    void apply(const Step& step) {
        const auto onEvent = [this](const Json&) { ++callbackCalls; };
        const auto onError = [this](std::exception_ptr) { ++callbackCalls; };
        switch (step.op) {
        case Op::subscribe: return waitForTask(reverb.subscribe(step.argument, onEvent));
        case Op::unsubscribe: return waitForTask(reverb.unsubscribe(step.argument));
        case Op::watchCourierLocations:
            return waitForTask(reverb.watchCourierLocations(step.argument, onEvent, onError));
        case Op::disconnect: return waitForTask(reverb.disconnect());
        case Op::dispose: return waitForTask(reverb.dispose());
        }
    }
};

}  // namespace

TEST(LaravelReverbClientMessages, ChannelNameAndUnsubscribeMessage) {
    EXPECT_EQ(LaravelReverbClient::courierTrackingChannel(u"c-7"_s),
              u"private-courier-tracking.c-7"_s);
    // JsonIs compares against the whole message, so the channel has to sit inside data, next to
    // the event name.
    EXPECT_THAT(LaravelReverbClient::unsubscribeMessage(u"private-courier-tracking.c-7"_s),
                JsonIs(R"({"event":"pusher:unsubscribe","data":{"channel":"private-courier-tracking.c-7"}})"));
}

TEST_F(LaravelReverbClientTest, RegistryFollowsSubscriptionsAndOnlyUnsubscribingSendsAMessage) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QStringList channels;
        std::vector<const char*> messages;
    };
    const auto unsubscribeA = R"({"event":"pusher:unsubscribe","data":{"channel":"a"}})";
    const Case cases[] = {
        {"subscribe registers the channel", {{Op::subscribe, "a"}}, {"a"}, {}},
        {"subscribing twice keeps one subscription", {{Op::subscribe, "a"}, {Op::subscribe, "a"}}, {"a"}, {}},
        {"channels keep the order of their first subscription",
         {{Op::subscribe, "b"}, {Op::subscribe, "a"}, {Op::subscribe, "b"}}, {"b", "a"}, {}},
        {"unsubscribe removes the channel and sends the message",
         {{Op::subscribe, "a"}, {Op::subscribe, "b"}, {Op::unsubscribe, "a"}}, {"b"}, {unsubscribeA}},
        {"unsubscribing an unknown channel does nothing", {{Op::subscribe, "a"}, {Op::unsubscribe, "x"}}, {"a"}, {}},
        {"a second unsubscribe sends nothing more",
         {{Op::subscribe, "a"}, {Op::unsubscribe, "a"}, {Op::unsubscribe, "a"}}, {}, {unsubscribeA}},
        {"watching courier locations subscribes the company's channel",
         {{Op::watchCourierLocations, "7"}, {Op::watchCourierLocations, "7"}}, {"private-courier-tracking.7"}, {}},
        {"the watched channel is left by name",
         {{Op::watchCourierLocations, "7"}, {Op::unsubscribe, "private-courier-tracking.7"}}, {},
         {R"({"event":"pusher:unsubscribe","data":{"channel":"private-courier-tracking.7"}})"}},
        {"disconnect empties the registry without a message",
         {{Op::subscribe, "a"}, {Op::watchCourierLocations, "7"}, {Op::disconnect, {}}}, {}, {}},
        {"a channel subscribes again after disconnect",
         {{Op::subscribe, "a"}, {Op::subscribe, "b"}, {Op::disconnect, {}}, {Op::subscribe, "b"}}, {"b"}, {}},
        {"dispose disconnects", {{Op::subscribe, "a"}, {Op::dispose, {}}, {Op::unsubscribe, "a"}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one client, so each starts by emptying the registry the previous row
        // left. The recorded messages are cleared after that, so a row counts its own messages and
        // nothing older.
        waitForTask(reverb.disconnect());
        sent.clear();
        for (const auto& step : c.steps) apply(step);
        // Gives work queued on the event loop a chance to run, so a late message or callback is
        // caught by the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(reverb.channels(), c.channels);
        // Must stop the test on a mismatch, because the loop below indexes the expected messages
        // by the position in the sent ones. Subscribing to a and unsubscribing it twice expects
        // one message, not two.
        ASSERT_EQ(sent.size(), c.messages.size());
        for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_THAT(sent[i], JsonIs(c.messages[i]));
        EXPECT_EQ(callbackCalls, 0) << "no event or error can reach a subscriber";
    }
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_EQ(backend.connectionCount(), 0);
}

TEST_F(LaravelReverbClientTest, SubscriptionIsActiveUntilUnsubscribedOrDisconnected) {
    apply({Op::subscribe, "a"});
    apply({Op::subscribe, "b"});
    // The subscriptions are held here so their flags can still be read after the registry has let
    // go of them.
    const auto a = reverb.subscription("a");
    const auto b = reverb.subscription("b");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->active);
    EXPECT_EQ(reverb.subscription("x"), nullptr);

    apply({Op::subscribe, "a"});
    // A second subscribe to a channel that is still active hands back the same object, so holders
    // of the first one are not cut off.
    EXPECT_EQ(reverb.subscription("a"), a) << "an active subscription is kept";

    apply({Op::unsubscribe, "a"});
    EXPECT_FALSE(a->active);
    EXPECT_EQ(reverb.subscription("a"), nullptr);
    EXPECT_TRUE(b->active);

    apply({Op::subscribe, "a"});
    const auto renewed = reverb.subscription("a");
    ASSERT_TRUE(renewed);
    // Subscribing after an unsubscribe makes a new object. The old one stays inactive, so code
    // that still holds it cannot take the new subscription for its own.
    EXPECT_NE(renewed, a);
    EXPECT_TRUE(renewed->active);
    EXPECT_FALSE(a->active);

    apply({Op::disconnect, {}});
    EXPECT_FALSE(renewed->active);
    EXPECT_FALSE(b->active);
}
