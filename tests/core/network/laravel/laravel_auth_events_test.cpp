/*
 * Checks that auth changes reach listeners on a later turn of the event loop, in the order they
 * were emitted, and only while the listener's context object lives. The emitter is shared by the
 * process, so each test brings its own Listener and waits with waitUntil() for the number of
 * events it expects.
 */
#include "core/network/laravel/laravel_auth_events.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

using namespace tarvo;

namespace {

using Kinds = std::vector<AuthChangeKind>;

// Records the kinds one listener hears, for as long as it lives.
struct Listener {
    // The callback keeps this, so the object must stay where it was built; its QObject member
    // already rules out copying.
    Listener() {
        LaravelAuthEvents::instance().listen(&context, [this](const AuthStateChange& change) {
            heard.push_back(change.kind);
        });
    }
    QObject context;
    Kinds heard;
};

}  // namespace

TEST(LaravelAuthEvents, ListenersHearEachEventLaterAndInOrder) {
    Listener listener;
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    EXPECT_TRUE(listener.heard.empty()) << "delivered inside the emitting code";
    ASSERT_TRUE(waitUntil([&] { return listener.heard.size() == 2; }));
    EXPECT_EQ(listener.heard, (Kinds{AuthChangeKind::signedIn, AuthChangeKind::signedOut}));
}

TEST(LaravelAuthEvents, NobodyHearsAnEventFromBeforeTheyListened) {
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);  // nobody listens: lost
    Listener early;
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    Listener late;  // joins while that event is still on its way
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return early.heard.size() == 2 && late.heard.size() == 1; }));
    // One more turn lets a surplus event arrive, so that the exact comparison below would catch
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(early.heard, (Kinds{AuthChangeKind::signedOut, AuthChangeKind::signedIn}));
    EXPECT_EQ(late.heard, (Kinds{AuthChangeKind::signedIn}));
}

TEST(LaravelAuthEvents, AListenerWhoseContextIsGoneHearsNothing) {
    // Once the witness has heard the event, delivery has taken place, so called staying false
    // means something.
    Listener witness;
    auto gone = std::make_unique<QObject>();
    bool called = false;
    LaravelAuthEvents::instance().listen(gone.get(), [&called](const AuthStateChange&) { called = true; });
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    // The context dies after the event was emitted but before the loop has delivered it.
    gone.reset();
    ASSERT_TRUE(waitUntil([&] { return witness.heard.size() == 1; }));
    EXPECT_FALSE(called);
}
