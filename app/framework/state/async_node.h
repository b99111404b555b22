#pragma once

#include "framework/state/async_value.h"
#include "framework/state/provider_node.h"

namespace tarvo::detail {

// A node whose state is an AsyncValue: each build starts loading (keeping the last value) and results
// arrive later, each tagged with the build it belongs to so a stale one is dropped.
template <typename T>
class AsyncNode : public StateNode<AsyncValue<T>> {
public:
    using StateNode<AsyncValue<T>>::StateNode;

    // Sets the state unless `stamp`'s build is over; returns the node it reached, if any.
    static AsyncNode* deliver(const BuildStamp& stamp, AsyncValue<T> value) {
        auto* node = static_cast<AsyncNode*>(stamp.current());
        if (node) node->settle(std::move(value));
        return node;
    }

protected:
    void startLoading() { settle(AsyncValue<T>::loading()); }

private:
    void settle(AsyncValue<T> value) {
        const AsyncValue<T>* now = this->current();
        this->setState(now ? value.withPrevious(*now) : std::move(value));
    }
};

}  // namespace tarvo::detail
