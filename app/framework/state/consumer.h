#pragma once

#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"

#include <utility>
#include <vector>

namespace tarvo {

// Subscriptions to providers that end with this object: a QObject keeps one as a member, declared after
// the members its callbacks use, so the subscriptions end before those do.
class Consumer {
public:
    explicit Consumer(ProviderContainer& container = rootContainer()) : container_(&container) {}
    Consumer(const Consumer&) = delete;
    Consumer& operator=(const Consumer&) = delete;

    ProviderContainer& container() const noexcept { return *container_; }

    // Calls `onValue(state)` at once and again with every new state.
    template <detail::StateProvider P, typename F>
    void watch(const P& provider, F&& onValue) {
        subscriptions_.push_back(container_->watch(provider, std::forward<F>(onValue)));
    }

    // Calls `onChange(previous, next)` on every change of state.
    template <detail::StateProvider P, typename F>
    void listen(const P& provider, F&& onChange) {
        subscriptions_.push_back(container_->listen(provider, std::forward<F>(onChange)));
    }

    template <typename What>
    decltype(auto) read(const What& what) const {
        return container_->read(what);
    }

private:
    ProviderContainer* container_;
    std::vector<ProviderSubscription> subscriptions_;
};

}  // namespace tarvo
