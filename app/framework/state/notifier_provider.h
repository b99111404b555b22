#pragma once

#include "framework/state/family.h"
#include "framework/state/notifier.h"

#include <concepts>
#include <functional>
#include <memory>

namespace tarvo {

namespace detail {
template <typename N>
class NotifierNode final : public StateNode<typename N::State> {
    using S = typename N::State;

public:
    using Create = std::function<std::unique_ptr<N>()>;

    NotifierNode(ProviderContainer& container, Create create) : StateNode<S>(container), create_(std::move(create)) {}

    // A notifier whose first build threw is still reachable, so its methods can set a state.
    N& notifier() {
        if (!notifier_) this->get();  // rethrows why it could not be created
        return *notifier_;
    }

private:
    void build() override {
        this->capture([this] {
            if (!notifier_) {
                notifier_ = create_();
                base().attach(this->stamp(true));
            }
            return base().build();
        });
    }
    Notifier<S>& base() { return *notifier_; }

    Create create_;
    std::unique_ptr<N> notifier_;
};
}  // namespace detail

// A state held by a notifier object N (a Notifier<S>): watching it gives the state,
// `ref.read(counterProvider.notifier())` the object.
//   extern const NotifierProvider<CounterNotifier> counterProvider;
//   const NotifierProvider<CounterNotifier> counterProvider;  // or with a factory making the object
template <typename N>
class NotifierProvider : public detail::ProviderWith<detail::NotifierNode<N>> {
    using Base = detail::ProviderWith<detail::NotifierNode<N>>;

public:
    NotifierProvider() requires std::default_initializable<N> : NotifierProvider([] { return std::make_unique<N>(); }) {
    }
    explicit NotifierProvider(typename Base::Create create) : Base(detail::ProviderKey(this), std::move(create)) {}

    NotifierHandle<N> notifier() const { return NotifierHandle<N>(*this); }

private:
    template <typename, typename>
    friend class Family;
    NotifierProvider(detail::ProviderKey key, typename Base::Create create) : Base(std::move(key), std::move(create)) {}
};

template <typename N, typename Arg>
using NotifierProviderFamily = Family<NotifierProvider<N>, Arg>;

// What `notifierProvider.notifier()` gives: read it to reach the notifier object's methods.
template <typename N>
class NotifierHandle {
public:
    explicit NotifierHandle(NotifierProvider<N> provider) : provider_(std::move(provider)) {}
    const NotifierProvider<N>& provider() const noexcept { return provider_; }

private:
    NotifierProvider<N> provider_;
};

template <typename N>
N& ProviderContainer::read(const NotifierHandle<N>& notifier) {
    return static_cast<detail::NotifierNode<N>&>(freshNode(notifier.provider())).notifier();
}

}  // namespace tarvo
