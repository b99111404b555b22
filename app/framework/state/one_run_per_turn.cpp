/*
 * Parks the calling coroutine in resumeLater's queue and, when it wakes, checks whether its build
 * is still the newest.
 */
#include "framework/state/one_run_per_turn.h"

#include "framework/state/provider_error.h"
#include "framework/state/provider_node.h"
#include "framework/state/ref.h"

#include <coroutine>

namespace tarvo {

namespace {

struct NextTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const { detail::resumeLater({waiter}); }
    void await_resume() const noexcept {}
};

}  // namespace

// The coroutine holds only a reference, so `ref` must outlive the wait.
QCoro::Task<> oneRunPerTurn(Ref& ref) {
    co_await NextTurn{};
    if (!ref.isCurrent()) throw ProviderError("A newer run of the provider started within the same turn");
}

}  // namespace tarvo
