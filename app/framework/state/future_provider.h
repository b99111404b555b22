#pragma once

#include "framework/state/async_node.h"
#include "framework/state/family.h"
#include "framework/state/provider_error.h"
#include "framework/state/ref.h"

#include <qcoro/qcorotask.h>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo {

namespace detail {
template <typename T>
class FutureNode final : public AsyncNode<T> {
public:
    using Create = std::function<QCoro::Task<T>(Ref&)>;

    FutureNode(ProviderContainer& container, Create create) : AsyncNode<T>(container), create_(std::move(create)) {}
    ~FutureNode() override { resumeLater(std::move(waiters_)); }  // they find the node gone and fail

    // The value of the latest run once it ends (or its error); a newer run started meanwhile is awaited
    // instead. Fails with ProviderError if the container ends first.
    QCoro::Task<T> settledValue() { return untilSettled(this->lifeline()); }

private:
    // What a run needs for as long as it runs: the factory it called (which holds a family member's
    // argument) and its Ref. The task's references to both stay valid even if the node goes away.
    struct Run {
        Create create;
        Ref ref;
        BuildStamp stamp;
    };

    struct Settled {
        FutureNode* node;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) { node->waiters_.push_back(waiter); }
        void await_resume() const noexcept {}
    };

    void build() override {
        this->startLoading();
        const BuildStamp stamp = this->stamp(false);
        complete(std::make_shared<Run>(Run{create_, Ref(stamp), stamp}));
    }

    static QCoro::Task<> complete(std::shared_ptr<Run> run) {
        AsyncValue<T> outcome;
        try {
            outcome = AsyncValue<T>::data(co_await run->create(run->ref));
        } catch (...) {
            outcome = AsyncValue<T>::error(std::current_exception());
        }
        if (auto* node = static_cast<FutureNode*>(AsyncNode<T>::deliver(run->stamp, std::move(outcome))))
            node->wakeWaiters();
    }

    static QCoro::Task<T> untilSettled(std::shared_ptr<const Lifeline> lifeline) {
        for (;;) {
            auto* node = static_cast<FutureNode*>(lifeline->node);
            if (!node) throw ProviderError("The provider's container was disposed before its value was ready");
            const AsyncValue<T>& state = node->get();
            if (!state.isLoading()) {
                if (state.hasError()) std::rethrow_exception(state.error());
                co_return state.value();
            }
            co_await Settled{node};
        }
    }

    bool awaited() const noexcept override { return !waiters_.empty(); }

    void wakeWaiters() {
        if (!this->get().isLoading()) resumeLater(std::exchange(waiters_, {}));
    }

    Create create_;
    std::vector<std::coroutine_handle<>> waiters_;
};
}  // namespace detail

template <typename T>
class FutureProvider;

// What `futureProvider.future()` gives: read (or watch) it to await the provider's value.
template <typename T>
class FutureHandle {
public:
    explicit FutureHandle(FutureProvider<T> provider) : provider_(std::move(provider)) {}
    const FutureProvider<T>& provider() const noexcept { return provider_; }

private:
    FutureProvider<T> provider_;
};

// A value loaded by a task, seen as an AsyncValue<T>: loading, then data or the error the task threw.
// Rebuilding (a watched provider changed, or invalidate) keeps the last value while the new run loads,
// and a run overtaken by a newer one never lands.
//   extern const FutureProvider<Profile> profileProvider;
//   const FutureProvider<Profile> profileProvider([](Ref& ref) -> QCoro::Task<Profile> { ... });
template <typename T>
class FutureProvider : public detail::ProviderWith<detail::FutureNode<T>> {
    using Base = detail::ProviderWith<detail::FutureNode<T>>;

public:
    explicit FutureProvider(typename Base::Create create) : Base(detail::ProviderKey(this), std::move(create)) {}

    FutureHandle<T> future() const { return FutureHandle<T>(*this); }

    ProviderOverride overrideWithValue(T value) const {
        return this->overrideWith([value](Ref&) -> QCoro::Task<T> { co_return value; });
    }

private:
    template <typename, typename>
    friend class Family;
    FutureProvider(detail::ProviderKey key, typename Base::Create create) : Base(std::move(key), std::move(create)) {}
};

template <typename T, typename Arg>
using FutureProviderFamily = Family<FutureProvider<T>, Arg>;

template <typename T>
QCoro::Task<T> ProviderContainer::read(const FutureHandle<T>& future) {
    return static_cast<detail::FutureNode<T>&>(freshNode(future.provider())).settledValue();
}

template <typename T>
QCoro::Task<T> Ref::watch(const FutureHandle<T>& future) {
    detail::Node& self = node();
    detail::Node& dependency = self.container().freshNode(future.provider());
    self.watch(dependency, detail::Node::OnRebuild);
    return static_cast<detail::FutureNode<T>&>(dependency).settledValue();
}

}  // namespace tarvo
