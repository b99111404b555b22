/*
 * Checks that launch() runs a task nobody awaits, turns what the task throws into one warning that
 * starts with the name of the work, and logs nothing on success. Apart from the task that fails at
 * once, the tasks wait on a Gate, so the test decides when they go on. The warning capture is set
 * up before launch() because a task can fail during that call.
 */
#include "framework/async/launch.h"

#include "support/gate.h"
#include "support/warning_capture.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <stdexcept>

using namespace tarvo;
using test::Gate;
using test::WarningCapture;

namespace {
QCoro::Task<> throwsAtOnce() {
    throw std::runtime_error("refused at once");
    // Never reached, but it makes this a coroutine: the exception is kept in the returned task
    // instead of leaving the call before launch() has a task.
    co_return;
}

QCoro::Task<> throwsAfter(Gate& gate) {
    co_await gate;
    throw std::runtime_error("refused later");
}

QCoro::Task<> throwsANonStandardValue(Gate& gate) {
    co_await gate;
    throw 42;
}

QCoro::Task<> succeeds(Gate& gate, bool& done) {
    co_await gate;
    done = true;
}
}  // namespace

TEST(Launch, LogsWhatATaskThrowsInsteadOfLettingItEscape) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<>(Gate&)> start;
        QString warning;
    };
    const Case cases[] = {
        {"before suspending", [](Gate&) { return throwsAtOnce(); }, "Saving the draft failed: refused at once"},
        {"after suspending", [](Gate& g) { return throwsAfter(g); }, "Saving the draft failed: refused later"},
        {"not a std::exception", [](Gate& g) { return throwsANonStandardValue(g); },
         "Saving the draft failed with an unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WarningCapture warnings;
        Gate gate;
        launch(c.start(gate), "Saving the draft");
        gate.open();
        QCoreApplication::processEvents();
        EXPECT_EQ(warnings.warnings(), QStringList{c.warning});
    }
}

TEST(Launch, ATaskThatSucceedsRunsToItsEndQuietly) {
    WarningCapture warnings;
    Gate gate;
    bool done = false;
    launch(succeeds(gate, done), "Refreshing");
    EXPECT_FALSE(done);
    gate.open();
    // Checked without running the event loop: opening the gate resumes the task at once.
    EXPECT_TRUE(done);
    EXPECT_TRUE(warnings.warnings().isEmpty());
}

TEST(Launch, TheNameOfTheWorkMayBeATemporaryString) {
    WarningCapture warnings;
    Gate gate;
    // The string dies at the end of this statement, while the warning is only put together after
    // the gate opens, so the text must have been copied by then.
    launch(throwsAfter(gate), std::string("Sending the report").c_str());
    gate.open();
    EXPECT_EQ(warnings.warnings(), QStringList{"Sending the report failed: refused later"});
}
