#pragma once

#include "framework/state/provider_container.h"

#include <functional>
#include <utility>

namespace tarvo {

// What a provider's factory (or a notifier) uses to reach other providers. A Ref belongs to one build:
// once the provider is rebuilt or disposed, using it throws ProviderError, so a stale run cannot add
// dependencies or read on behalf of the newer state.
class Ref {
public:
    explicit Ref(detail::BuildStamp stamp) : stamp_(std::move(stamp)) {}

    // Reads and depends: this provider is rebuilt when the watched one changes. Like read(), the
    // reference lasts until that state changes.
    template <detail::StateProvider P>
    const typename P::State& watch(const P& provider) {
        detail::Node& self = node();
        detail::Node& dependency = self.container().freshNode(provider);
        self.watch(dependency, detail::Node::OnValue);
        return static_cast<const detail::StateNode<typename P::State>&>(dependency).get();
    }
    // Awaits the value and depends on its runs: rebuilt when the watched provider starts a new one.
    template <typename T>
    QCoro::Task<T> watch(const FutureHandle<T>& future);  // future_provider.h

    // Reads without depending.
    template <typename What>
    decltype(auto) read(const What& what) {
        return container().read(what);
    }

    // Calls `onChange(previous, next)` on the provider's changes until this build is over.
    template <detail::StateProvider P, typename F>
    void listen(const P& provider, F&& onChange) {
        detail::Node& self = node();
        self.keepForBuild(self.container().listen(provider, std::forward<F>(onChange)));
    }

    template <typename What>
    void invalidate(const What& what) {
        container().invalidate(what);
    }

    // Runs when this build's state is disposed: before the provider rebuilds, or when the container
    // ends. Callbacks run in the order they were added; one added after the build ended runs at once.
    void onDispose(std::function<void()> callback);

    ProviderContainer& container() const { return node().container(); }

    // False once the provider was rebuilt or disposed: this build's result no longer counts.
    bool isCurrent() const noexcept { return stamp_.current() != nullptr; }

private:
    detail::Node& node() const;

    detail::BuildStamp stamp_;
};

}  // namespace tarvo
