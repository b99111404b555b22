#pragma once

#include "framework/async/warn_about_exception.h"
#include "framework/state/provider_subscription.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvo {

class ProviderContainer;

namespace detail {

class Node;

// How the outside reaches a node: the pointer is cleared when the node is disposed.
struct Lifeline {
    Node* node = nullptr;
    std::uint64_t build = 0;  // counts the node's builds
};

// One build of one node, as held by a Ref, a running task or a stream sink. It stops reaching the node
// once that build is over (the node was rebuilt or disposed), so a stale run cannot touch the newer
// state; a notifier's own Ref spans rebuilds and only ends with the node.
class BuildStamp {
public:
    BuildStamp(std::shared_ptr<const Lifeline> lifeline, bool spansRebuilds);
    Node* current() const noexcept;

private:
    std::shared_ptr<const Lifeline> lifeline_;
    std::uint64_t build_;
    bool spansRebuilds_;
};

// What a node and a ProviderSubscription share, so either may end first.
struct SubscriptionSlot {
    virtual ~SubscriptionSlot() = default;
    Node* node = nullptr;
    bool active = true;
};

// Resumes coroutines from the event loop, never from inside a notification or a destructor.
void resumeLater(std::vector<std::coroutine_handle<>> handles);

// Runs `teardown`, then resumes at once what it handed to resumeLater, what resumeLater had handed to the
// event loop before and not yet resumed, and what those resumptions hand on: for a teardown after which no
// event loop runs, where a coroutine left waiting would never end.
void tearDownWithoutEventLoop(const std::function<void()>& teardown);

// Runs a callback of the app's own (a listener, an onDispose) so that what it throws is logged instead
// of breaking the notification pass or the teardown it runs in.
template <typename F>
void runGuarded(const char* what, F&& callback) noexcept {
    try {
        std::forward<F>(callback)();
    } catch (...) {
        warnAboutException(what, std::current_exception());
    }
}

// The state of one provider in one container, without its type: what it watches, who watches it, who
// subscribed and what to run on dispose. A node builds on its first read; when something it watches
// changes it is rebuilt at once if anyone observes it (a subscriber or a watching node), else on the
// next read. Rebuilds of one change run in order of depth, so each node builds once per change.
class Node {
public:
    explicit Node(ProviderContainer& container);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Which changes of a dependency rebuild its dependent: a new state, or a new build (a new run).
    enum Trigger { OnValue = 1, OnRebuild = 2 };

    ProviderContainer& container() const noexcept { return *container_; }
    BuildStamp stamp(bool spansRebuilds) const;
    std::shared_ptr<const Lifeline> lifeline() const { return lifeline_; }
    int depth() const noexcept { return depth_; }

    void ensureFresh();   // builds when never built or out of date; throws ProviderError on a cycle
    void invalidate();    // out of date: rebuilt at once when observed, else on the next read
    void rebuildIfDue();  // the container's flush: rebuilds an out-of-date node someone observes
    void watch(Node& dependency, Trigger trigger);  // a dependency of the current build
    void addDisposer(std::function<void()> callback);
    void keepForBuild(ProviderSubscription subscription);  // closed when the build is over
    void removeSubscriber(const SubscriptionSlot* slot);
    void dispose();  // dependents first; afterwards nothing reaches this node
    // Unless observed or awaited: ends the build (its run's Ref stops being current) and leaves the node
    // out of date, so its next read builds afresh.
    void release();

protected:
    virtual void build() = 0;         // computes the new state; reports failures in the state
    virtual void publishBuild() = 0;  // tells watchers what the build changed
    virtual bool awaited() const noexcept { return false; }  // a read waits for its value
    bool building() const noexcept { return building_; }
    void addSubscriber(std::shared_ptr<SubscriptionSlot> slot);
    std::vector<std::shared_ptr<SubscriptionSlot>> subscribers() const { return subscribers_; }
    void markDependents(bool valueChanged, bool rebuilt);
    void flush();

private:
    struct Dependent {
        Node* node;
        int triggers;
    };

    void rebuild();
    void endBuild();
    bool observed() const noexcept { return !subscribers_.empty() || !dependents_.empty(); }

    ProviderContainer* container_;
    std::shared_ptr<Lifeline> lifeline_;
    std::vector<Node*> dependencies_;
    std::vector<Dependent> dependents_;
    std::vector<std::shared_ptr<SubscriptionSlot>> subscribers_;
    std::vector<std::function<void()>> disposers_;
    std::vector<ProviderSubscription> buildSubscriptions_;
    int depth_ = 0;
    bool built_ = false;
    bool dirty_ = false;
    bool building_ = false;
    bool disposed_ = false;
};

// Equal states notify nobody; a type without == counts every new state as a change.
template <typename V>
bool sameState(const V& a, const V& b) {
    if constexpr (std::equality_comparable<V>) {
        return a == b;
    } else {
        return false;
    }
}

// A node whose state is a V: what readers get, what subscribers hear about. A build that throws leaves
// the error for readers to rethrow; subscribers hear of values only.
template <typename V>
class StateNode : public Node {
public:
    using State = V;
    using OnChange = std::function<void(const V* previous, const V& next)>;  // previous: none after a failure
    using Node::Node;

    const V& get() const {
        if (failure_) std::rethrow_exception(failure_);
        return state_.value();
    }
    // The state as it stands, never building: none before a build or after a factory threw.
    const V* held() const noexcept { return failure_ ? nullptr : current(); }

    void setState(V next) {
        if (state_ && sameState(*state_, next)) return;
        if (building()) {
            keepStateBeforeBuild();
            state_ = std::move(next);
            failure_ = nullptr;
            return;
        }
        std::optional<V> previous = std::move(state_);
        state_ = std::move(next);
        failure_ = nullptr;
        announce(previous ? &*previous : nullptr, true, false);
    }

    ProviderSubscription subscribe(OnChange onChange) {
        auto listener = std::make_shared<Listener>();
        listener->node = this;
        listener->onChange = std::move(onChange);
        addSubscriber(listener);
        return ProviderSubscription(std::move(listener));
    }

protected:
    const V* current() const noexcept { return state_ ? &*state_ : nullptr; }

    template <typename Compute>
    void capture(Compute&& compute) {
        try {
            setState(std::forward<Compute>(compute)());
        } catch (...) {
            keepStateBeforeBuild();
            state_.reset();
            failure_ = std::current_exception();
        }
    }

private:
    struct Listener : SubscriptionSlot {
        OnChange onChange;
    };

    void keepStateBeforeBuild() {
        if (std::exchange(changedInBuild_, true)) return;
        beforeBuild_ = std::move(state_);
    }

    void publishBuild() override {
        const bool changed = std::exchange(changedInBuild_, false);
        const std::optional<V> previous = std::exchange(beforeBuild_, std::nullopt);
        const bool valueChanged = changed && !(previous && state_ && sameState(*previous, *state_));
        announce(previous ? &*previous : nullptr, valueChanged, true);
    }

    void announce(const V* previous, bool valueChanged, bool rebuilt) {
        markDependents(valueChanged, rebuilt);
        if (valueChanged) {
            for (const auto& slot : subscribers()) {
                if (!state_) break;  // a failed build: readers get the error
                if (!slot->active) continue;
                runGuarded("A provider listener", [&] { static_cast<Listener&>(*slot).onChange(previous, *state_); });
            }
        }
        flush();
    }

    std::optional<V> state_;
    std::exception_ptr failure_;
    // During a build: the state before its first change, so watchers hear of the whole build once.
    bool changedInBuild_ = false;
    std::optional<V> beforeBuild_;
};

}  // namespace detail
}  // namespace tarvo
