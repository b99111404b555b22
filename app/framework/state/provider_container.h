#pragma once

#include "framework/state/provider_base.h"
#include "framework/state/provider_node.h"
#include "framework/state/provider_subscription.h"

#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvo {

class Ref;
template <typename T>
class FutureHandle;
template <typename N>
class NotifierHandle;
template <typename P, typename Arg>
class Family;

// Holds the state of every provider read through it, built on first read and kept until the container
// ends (or the provider is invalidated). The app has one (rootContainer()); tests make their own, with
// overrides. Single-threaded: use it from the UI thread only.
class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<ProviderOverride> overrides = {});
    ~ProviderContainer();  // runs every onDispose, a dependent's before those of what it watches
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    // The current state; a provider whose factory threw rethrows that error. The reference lasts until
    // that state changes: copy what a task keeps across a co_await.
    template <detail::StateProvider P>
    const typename P::State& read(const P& provider) {
        return stateNode(provider).get();
    }
    template <typename T>
    QCoro::Task<T> read(const FutureHandle<T>& future);  // the value once loaded (future_provider.h)
    // The state held now, without building, rebuilding or watching anything: none for a provider never
    // read (or whose factory threw); one out of date is given as it stands.
    template <detail::StateProvider P>
    const typename P::State* peek(const P& provider) const {
        const auto found = nodes_.find(provider.key());
        if (found == nodes_.end()) return nullptr;
        return static_cast<const detail::StateNode<typename P::State>&>(*found->second).held();
    }
    template <typename N>
    N& read(const NotifierHandle<N>& notifier);  // the notifier object (notifier_provider.h)

    // Calls `onValue(state)` at once and again with every new state.
    template <detail::StateProvider P, typename F>
    [[nodiscard]] ProviderSubscription watch(const P& provider, F&& onValue) {
        using V = typename P::State;
        auto& node = stateNode(provider);
        const auto callback = std::make_shared<std::decay_t<F>>(std::forward<F>(onValue));
        auto subscription = node.subscribe([callback](const V*, const V& next) { (*callback)(next); });
        (*callback)(node.get());
        return subscription;
    }

    // Calls `onChange(previous, next)` on every change of state.
    template <detail::StateProvider P, typename F>
    [[nodiscard]] ProviderSubscription listen(const P& provider, F&& onChange) {
        using V = typename P::State;
        return stateNode(provider).subscribe(
            [onChange = std::forward<F>(onChange)](const V* previous, const V& next) mutable {
                if (previous) onChange(*previous, next);
            });
    }

    // Rebuilds the provider's state: at once when something observes it, else on its next read.
    void invalidate(const detail::ProviderBase& provider);
    template <typename P, typename Arg>
    void invalidate(const Family<P, Arg>& family) {  // every member of the family
        invalidateFamily(&family);
    }

    // Drops the state of a provider that nothing watches or awaits any more (a list the screen has left):
    // its run under way no longer counts, so a task that asks `Ref::isCurrent` stops, and its next read
    // loads afresh. A provider still observed is left as it is.
    void release(const detail::ProviderBase& provider);

    // Runs `changes` (invalidations, mostly) and only then rebuilds what they left out of date, in
    // order of depth, so that a provider invalidated beside one it watches is rebuilt once.
    void batch(const std::function<void()>& changes);

private:
    friend class Ref;
    friend class detail::Node;

    template <detail::StateProvider P>
    detail::StateNode<typename P::State>& stateNode(const P& provider) {
        return static_cast<detail::StateNode<typename P::State>&>(freshNode(provider));
    }
    detail::Node& freshNode(const detail::ProviderBase& provider);
    detail::Node& nodeFor(const detail::ProviderBase& provider);
    void invalidateFamily(const void* family);
    void schedule(detail::Node& node);
    void flush();

    std::unordered_map<detail::ProviderKey, ProviderOverride::MakeNode, detail::ProviderKeyHash> overrides_;
    std::unordered_map<detail::ProviderKey, std::unique_ptr<detail::Node>, detail::ProviderKeyHash> nodes_;
    std::vector<detail::Node*> creationOrder_;
    std::vector<detail::Node*> pending_;  // out of date and observed, to rebuild in order of depth
    int activeBuilds_ = 0;                // rebuilds wait until no build is under way
    int openBatches_ = 0;                 // and until no batch is open
    bool flushing_ = false;
    bool disposing_ = false;
};

}  // namespace tarvo
