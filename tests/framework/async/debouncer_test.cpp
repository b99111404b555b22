/*
 * Pins when a debounced call runs: after the delay, at once through flush, or not at all after
 * cancel or destruction. Calls are logged by name, and the log is compared once before the event
 * loop runs and again after it. The last two tests cover lifetime, with the debouncer destroyed
 * from outside and from within its own action.
 */
#include "framework/async/debouncer.h"

#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <functional>
#include <memory>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {
constexpr auto delay = 1ms;

// Runs the event loop until a timer started now, longer than the debounce delay, has fired. Timers fire
// in deadline order, so a pending debounced call would have run by then.
void runPastTheDelay() {
    QEventLoop loop;
    QTimer::singleShot(delay * 20, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

// An action that debounces again needs the pending slot cleared before it runs; clearing it
// afterwards would lose the second call. The end list holds everything that ran, so a flushed b
// stands in both lists and a second run of it would show.
TEST(Debouncer, RunsWhatTheCallsLeavePending) {
    struct Case {
        const char* name;
        std::function<void(Debouncer&, QStringList&)> steps;
        QStringList ranAtOnce;
        QStringList ranInTheEnd;
    };
    auto note = [](QStringList& log, const char* name) { return [&log, name] { log << name; }; };
    const Case cases[] = {
        {"only the last of a burst runs",
         [&](Debouncer& d, QStringList& log) {
             d.call(note(log, "a"));
             d.call(note(log, "b"));
             d.call(note(log, "c"));
         },
         {},
         {"c"}},
        {"cancel drops the pending call",
         [&](Debouncer& d, QStringList& log) {
             d.call(note(log, "a"));
             d.cancel();
             d.flush();
         },
         {},
         {}},
        {"a call after cancel runs",
         [&](Debouncer& d, QStringList& log) {
             d.call(note(log, "a"));
             d.cancel();
             d.call(note(log, "b"));
         },
         {},
         {"b"}},
        {"flush runs the pending call at once and only once",
         [&](Debouncer& d, QStringList& log) {
             d.call(note(log, "a"));
             d.call(note(log, "b"));
             d.flush();
         },
         {"b"},
         {"b"}},
        {"flush with nothing pending does nothing",
         [&](Debouncer& d, QStringList&) { d.flush(); },
         {},
         {}},
        {"an action may debounce again",
         [&](Debouncer& d, QStringList& log) {
             d.call([&d, &log, note] {
                 log << "first";
                 d.call(note(log, "second"));
             });
         },
         {},
         {"first", "second"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Debouncer debouncer(delay);
        // log dies before debouncer, whose destructor drops a pending call without running it, so
        // the action can't write to a dead log.
        QStringList log;
        c.steps(debouncer, log);
        // No event loop has run yet, so just flush can have added to the log.
        EXPECT_EQ(log, c.ranAtOnce);
        runPastTheDelay();
        if (log.size() < c.ranInTheEnd.size()) runPastTheDelay();  // the chained case needs two turns
        EXPECT_EQ(log, c.ranInTheEnd);
    }
}

TEST(Debouncer, DestroyingItDropsThePendingCall) {
    bool ran = false;
    auto debouncer = std::make_unique<Debouncer>(delay);
    debouncer->call([&] { ran = true; });
    debouncer.reset();
    runPastTheDelay();
    EXPECT_FALSE(ran);
}

// The action goes on after destroying its debouncer and still writes through its captures, so the
// debouncer must not be the sole owner of the action while it runs.
TEST(Debouncer, TheActionMayDestroyTheDebouncer) {
    auto debouncer = std::make_unique<Debouncer>(delay);
    bool ran = false;
    debouncer->call([&] {
        debouncer.reset();
        ran = true;
    });
    runPastTheDelay();
    EXPECT_TRUE(ran);
    EXPECT_EQ(debouncer, nullptr);
}
