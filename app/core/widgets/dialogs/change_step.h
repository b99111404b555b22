#pragma once

#include "framework/async/outcome.h"
#include "framework/state/action_outcome.h"
#include "framework/view/text_binding.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <qcoro/qcorotask.h>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace tarvo {

// What a change step shows around its action.
struct ChangeStep {
    // Busy while the step's own request runs: a painted button shows its spinner, any other control is
    // disabled, and a press that reaches the step meanwhile sends nothing.
    QWidget* busy = nullptr;
    // Or, where a view marks several controls busy at once, its own setter (called only while it stands).
    std::function<void(bool)> setBusy;
    // The success snackbar; none shows nothing on success.
    TextSource success;
    // Put before the friendly message of a failure.
    TextSource failurePrefix;
    // The caller shows the failure itself (an error line in a form): no snackbar for it.
    bool callerShowsFailure = false;
};

// How a change step ended for its caller.
template <typename T = void>
class ChangeOutcome {
public:
    static ChangeOutcome shown(ActionOutcome<T> outcome) { return ChangeOutcome(std::move(outcome), true); }
    static ChangeOutcome viewGone(ActionOutcome<T> outcome) { return ChangeOutcome(std::move(outcome), false); }
    static ChangeOutcome refused() { return ChangeOutcome(std::nullopt, true); }

    // The action succeeded and its view still stands: the caller goes on (closes, navigates, reloads).
    bool succeeded() const { return shown_ && outcome_ && *outcome_; }
    // The action failed and its view still stands; the step has shown the failure unless the caller does.
    bool failed() const { return shown_ && outcome_ && !*outcome_; }
    bool isViewGone() const { return !shown_; }
    // How the action ended, also when its view went meanwhile; none for a press that came while the
    // step still ran.
    const std::optional<ActionOutcome<T>>& outcome() const { return outcome_; }
    const std::exception_ptr& error() const { return outcome_.value().error(); }
    decltype(auto) value() const { return outcome_.value().value(); }

private:
    ChangeOutcome(std::optional<ActionOutcome<T>> outcome, bool shown) : outcome_(std::move(outcome)), shown_(shown) {}

    std::optional<ActionOutcome<T>> outcome_;
    bool shown_;
};

namespace detail {

template <typename R>
struct ChangeValueOf {
    using type = R;
};
template <typename T>
struct ChangeValueOf<ActionOutcome<T>> {
    using type = T;
};
template <typename Start>
using ChangedValue = typename ChangeValueOf<StartedValue<Start>>::type;

// Whether a change step runs with `control` marked busy.
bool changeRunsOn(const QWidget* control);
void markChangeBusy(QWidget* control, bool busy);
void reportChange(QWidget* view, const ChangeStep& step, const std::exception_ptr& error);

// The action's own outcome, whether its task returns one (a controller action) or throws (a repository).
template <typename Start>
QCoro::Task<ActionOutcome<ChangedValue<Start>>> changeOutcomeOf(Start start) {
    using R = StartedValue<Start>;
    using T = ChangedValue<Start>;
    Outcome<R> outcome = co_await awaitOutcome(std::move(start));
    if (outcome.failed()) co_return ActionOutcome<T>::failure(outcome.error());
    if constexpr (!std::is_same_v<R, T>)
        co_return outcome.take();
    else if constexpr (std::is_void_v<T>)
        co_return ActionOutcome<T>::success();
    else
        co_return ActionOutcome<T>::success(outcome.take());
}

}  // namespace detail

// The one way a view runs a change: it marks the step's control busy, awaits `start()` (a task of an
// ActionOutcome, or a task that throws), and then, only while `view` still stands, clears the busy mark
// and shows the success snackbar or the friendly message of the failure. A view that went meanwhile
// gets no snackbar, no busy setter call and no navigation: the caller reads that from the outcome.
//   const auto change = co_await runChange(this, {.busy = save_, .success = bilingual(u"اتحفظ"_s, u"Saved"_s)},
//                                          [&] { return controller.saveZone(zone); });
//   if (change.succeeded()) AppDialog::closeWith(this, true);
// `start` is called at once, before the first await: what it captures by reference must last that long.
template <typename Start>
QCoro::Task<ChangeOutcome<detail::ChangedValue<Start>>> runChange(QWidget* view, ChangeStep step, Start start) {
    using T = detail::ChangedValue<Start>;
    const QPointer<QWidget> shown(view);
    const QPointer<QWidget> busy(step.busy);
    if (busy && detail::changeRunsOn(busy)) co_return ChangeOutcome<T>::refused();
    if (busy) detail::markChangeBusy(busy, true);
    if (step.setBusy) step.setBusy(true);
    ActionOutcome<T> outcome = co_await detail::changeOutcomeOf(std::move(start));
    if (busy) detail::markChangeBusy(busy, false);
    if (!shown) co_return ChangeOutcome<T>::viewGone(std::move(outcome));
    if (step.setBusy) step.setBusy(false);
    detail::reportChange(view, step, outcome.error());
    co_return ChangeOutcome<T>::shown(std::move(outcome));
}

}  // namespace tarvo
