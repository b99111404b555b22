#pragma once

#include "framework/async/outcome.h"
#include "framework/state/action_outcome.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier.h"

#include <qcoro/qcorotask.h>
#include <type_traits>
#include <variant>

namespace tarvo {

// The base of a controller: a notifier whose state tells screens whether an action is running and how
// the last one ended, and whose actions each return their own outcome to their caller. Actions never
// throw.
//   class ZoneController : public Controller<> {
//   public:
//       QCoro::Task<ActionOutcome<>> remove(QString id) {
//           return runAction([this, id] { return ref().read(zoneRepositoryProvider)->remove(id); });
//       }
//   };
// A second action may start while one runs; the shared state follows whichever finishes last.
template <typename S = std::monostate>
class Controller : public Notifier<AsyncValue<S>> {
public:
    using State = AsyncValue<S>;

protected:
    State build() override {
        if constexpr (std::is_default_constructible_v<S>)
            return State::data(S{});
        else
            return State::loading();
    }

    // Turns the state to loading (the last value kept), then calls `start` and awaits the task it
    // returns. Afterwards the state is the value `done` makes of the task's result, or the error beside
    // the last value. A throw from `start` counts as the action failing. When the controller has gone by
    // the time the task ends, the caller still gets the outcome and nothing of the controller is touched.
    template <typename Start, typename Done>
    QCoro::Task<ActionOutcome<detail::StartedValue<Start>>> runAction(Start start, Done done) {
        using R = detail::StartedValue<Start>;
        const detail::BuildStamp lifetime = this->lifetime();
        this->setState(State::loading().withPrevious(this->state()));
        detail::Outcome<R> outcome = co_await detail::awaitOutcome(std::move(start));
        if (!lifetime.current()) {
            if (outcome.failed()) co_return ActionOutcome<R>::failure(outcome.error());
            if constexpr (std::is_void_v<R>)
                co_return ActionOutcome<R>::success();
            else
                co_return ActionOutcome<R>::success(outcome.take());
        }
        if (outcome.failed()) {
            this->setState(State::error(outcome.error()).withPrevious(this->state()));
            co_return ActionOutcome<R>::failure(outcome.error());
        }
        if constexpr (std::is_void_v<R>) {
            this->setState(State::data(done()));
            co_return ActionOutcome<R>::success();
        } else {
            R result = outcome.take();
            this->setState(State::data(done(result)));
            co_return ActionOutcome<R>::success(std::move(result));
        }
    }

    // As above, for actions that leave the state's value as it was.
    template <typename Start>
    QCoro::Task<ActionOutcome<detail::StartedValue<Start>>> runAction(Start start) {
        return runAction(std::move(start), [this](auto&&...) { return keptValue(); });
    }

private:
    S keptValue() const {
        if (this->state().hasValue()) return this->state().value();
        return S{};
    }
};

}  // namespace tarvo
