/*
 * Tests runChange, which runs a request for a view, marks a control busy meanwhile, shows a
 * snackbar for the result and returns a ChangeOutcome. Each request stops at a test::Gate, so a
 * test can look at the busy state first, then open the gate and wait for the final outcome. The
 * cases cover success, failure, a throwing task, a second press while the first request runs, and
 * a view deleted before the answer. A gate is held by reference, so it has to outlive the task
 * waiting at it.
 */
#include "core/widgets/dialogs/change_step.h"

#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "framework/async/wait_for_task.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {

// A view in a window, with the button and the field a step may mark busy.
class ChangeStepTest : public ::testing::Test {
protected:
    ChangeStepTest() {
        // The view is a child of the window rather than the window itself, so a test can delete it
        // and still search the window for snackbars.
        view_ = new QWidget(&window_);
        auto* column = new QVBoxLayout(view_);
        column->addWidget(button_ = new AppButton(
                              u"حفظ"_s, [] {}, AppButtonVariant::primary));
        column->addWidget(field_ = new QLineEdit);
        window_.resize(600, 400);
        window_.show();
    }

    // Reads only window_, so it still works after a test has deleted view_.
    QStringList shownMessages() const {
        QStringList messages;
        for (SnackbarToast* toast : window_.findChildren<SnackbarToast*>())
            if (toast->isVisible()) messages << toast->message();
        return messages;
    }

    QWidget window_;
    QWidget* view_;
    AppButton* button_;
    QLineEdit* field_;
};

// Reports a refusal as a value: the exception is stored in the outcome and not thrown. Success
// carries 7, which the tests look for.
QCoro::Task<ActionOutcome<int>> actionAfter(test::Gate& gate, bool succeeds) {
    co_await gate;
    if (!succeeds) co_return ActionOutcome<int>::failure(std::make_exception_ptr(std::runtime_error("refused")));
    co_return ActionOutcome<int>::success(7);
}

// The co_await makes this a coroutine although it returns no value, so the exception leaves
// through the task and not at the call.
QCoro::Task<QString> throwingAfter(test::Gate& gate) {
    co_await gate;
    throw std::runtime_error("down");
}

}  // namespace

TEST_F(ChangeStepTest, TheControlIsBusyWhileItsOwnRequestRunsAndASecondPressSendsNothing) {
    test::Gate gate;
    int started = 0;
    const auto start = [&] {
        ++started;
        return actionAfter(gate, true);
    };
    // A QCoro task runs at once up to its first suspension, so the button is already busy when
    // this returns, with the request held at the gate.
    QCoro::Task<ChangeOutcome<int>> first = runChange(view_, {.busy = button_}, start);
    EXPECT_TRUE(button_->isLoading());
    EXPECT_FALSE(button_->isEnabled());
    // This finishes while the gate is still closed, so the second call cannot be waiting for the
    // first request. It starts nothing and its outcome is empty, which is neither a success nor a
    // failure.
    const ChangeOutcome<int> second = waitForTask(runChange(view_, {.busy = button_}, start));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(second.outcome().has_value());
    EXPECT_FALSE(second.succeeded());
    EXPECT_FALSE(second.failed());
    gate.open();
    const ChangeOutcome<int> done = waitForTask(std::move(first));
    EXPECT_TRUE(done.succeeded());
    EXPECT_EQ(done.value(), 7);
    EXPECT_FALSE(button_->isLoading());
    EXPECT_TRUE(button_->isEnabled());

    // Another control is disabled meanwhile and gets back the state it had.
    for (const bool enabledBefore : {true, false}) {
        // The row that starts disabled matters: a step that simply enabled the field at the end
        // would switch on a control its view had switched off.
        SCOPED_TRACE(enabledBefore);
        field_->setEnabled(enabledBefore);
        test::Gate field;
        QCoro::Task<ChangeOutcome<int>> running =
            runChange(view_, {.busy = field_}, [&] { return actionAfter(field, true); });
        EXPECT_FALSE(field_->isEnabled());
        field.open();
        waitForTask(std::move(running));
        EXPECT_EQ(field_->isEnabled(), enabledBefore);
    }
}

TEST_F(ChangeStepTest, ItShowsTheSuccessOrTheFriendlyFailureAndReturnsTheOutcome) {
    struct Case {
        const char* name;
        bool succeeds;
        ChangeStep step;
        // An empty list means that no snackbar may appear: a success without a text stays quiet,
        // and so does a failure the caller shows itself. With a prefix, the exception's own text
        // follows it, as in the prefix and then "refused".
        QStringList shown;
    };
    const Case cases[] = {
        {"success", true, {.success = bilingual(u"اتحفظ"_s, u"Saved"_s)}, {u"اتحفظ"_s}},
        {"quiet success", true, {}, {}},
        {"failure with its prefix",
         false,
         {.failurePrefix = bilingual(u"ماتحفظش: "_s, u"Not saved: "_s)},
         {u"ماتحفظش: refused"_s}},
        {"failure the caller shows", false, {.callerShowsFailure = true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A toast from the row before would still be visible and be counted as this row's.
        // findChildren returns a list of its own, so deleting toasts does not disturb the loop.
        for (SnackbarToast* toast : window_.findChildren<SnackbarToast*>()) delete toast;
        test::Gate gate;
        bool busyNow = false;
        // Copied because the rows are const and the setter has to capture this pass's busyNow.
        ChangeStep step = c.step;
        step.setBusy = [&busyNow](bool busy) { busyNow = busy; };
        QCoro::Task<ChangeOutcome<int>> running = runChange(view_, step, [&] { return actionAfter(gate, c.succeeds); });
        EXPECT_TRUE(busyNow);
        gate.open();
        const ChangeOutcome<int> change = waitForTask(std::move(running));
        EXPECT_FALSE(busyNow);
        EXPECT_EQ(change.succeeded(), c.succeeds);
        EXPECT_EQ(change.failed(), !c.succeeds);
        EXPECT_EQ(shownMessages(), c.shown);
    }
}

TEST_F(ChangeStepTest, ATaskThatThrowsIsAFailureOfTheStep) {
    test::Gate gate;
    QCoro::Task<ChangeOutcome<QString>> running = runChange(view_, {}, [&] { return throwingAfter(gate); });
    gate.open();
    const ChangeOutcome<QString> change = waitForTask(std::move(running));
    ASSERT_TRUE(change.failed());
    // The original exception is kept, so rethrowing it gives back its type.
    EXPECT_THROW(std::rethrow_exception(change.error()), std::runtime_error);
    // No prefix or other option was given, and the failure is still shown once.
    EXPECT_EQ(shownMessages().size(), 1);
}

TEST_F(ChangeStepTest, AViewThatWentMeanwhileGetsNoSnackbarButItsCallerGetsTheOutcome) {
    test::Gate gate;
    QList<bool> busyCalls;
    QCoro::Task<ChangeOutcome<int>> change = runChange(view_,
                                                       {.busy = button_,
                                                        .setBusy = [&busyCalls](bool busy) { busyCalls << busy; },
                                                        .success = bilingual(u"اتحفظ"_s, u"Saved"_s)},
                                                       [&] { return actionAfter(gate, true); });
    // Takes the button and the field with it, as they are the view's children, so view_, button_
    // and field_ must not be used after this.
    delete view_;
    gate.open();
    const ChangeOutcome<int> ended = waitForTask(std::move(change));
    EXPECT_TRUE(ended.isViewGone());
    EXPECT_FALSE(ended.succeeded());
    ASSERT_TRUE(ended.outcome().has_value());
    // The request itself went well, although succeeded() is false once the view has gone. A caller
    // that needs the real result has to read outcome().
    EXPECT_TRUE(*ended.outcome());
    EXPECT_EQ(busyCalls, QList<bool>{true});  // the view's setter is not called once it has gone
    EXPECT_TRUE(shownMessages().isEmpty());
}
