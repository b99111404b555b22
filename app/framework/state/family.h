#pragma once

#include "framework/state/provider_base.h"

#include <functional>
#include <memory>
#include <utility>

namespace tarvo {

namespace detail {
// A member's factory: the family's factory with the member's argument bound as its last parameter.
template <typename Create, typename Arg>
struct WithArgument;

template <typename R, typename... Xs, typename Arg>
struct WithArgument<std::function<R(Xs...)>, Arg> {
    using Create = std::function<R(Xs..., const Arg&)>;

    // The argument lives in the returned function, which a running task keeps for as long as it runs.
    static std::function<R(Xs...)> bind(Create create, Arg arg) {
        return [create = std::move(create), arg = std::move(arg)](Xs... xs) -> R {
            return create(std::forward<Xs>(xs)..., arg);
        };
    }
};
}  // namespace detail

// Providers of one kind keyed by an argument: `family(arg)` is the provider for that argument (the same
// one for every equal argument), each member with a state of its own. The factory takes the argument
// last: [](Ref& ref, const QString& id) -> QCoro::Task<ShipmentDetail> { ... }.
template <typename P, typename Arg>
class Family {
    static_assert(FamilyArgument<Arg>, "A family's argument needs ==, a copy and std::hash or qHash");
    using Binding = detail::WithArgument<typename P::Create, Arg>;

public:
    using Create = typename Binding::Create;

    explicit Family(Create create) : create_(std::move(create)) {}

    P operator()(Arg arg) const {
        detail::ProviderKey key(this, std::make_shared<const detail::ArgumentOf<Arg>>(arg));
        return P(std::move(key), Binding::bind(create_, std::move(arg)));
    }

    // Every member built by another factory; a single member is overridden through family(arg).
    ProviderOverride overrideWith(Create create) const {
        return ProviderOverride(
            detail::ProviderKey(this),
            [create = std::move(create)](ProviderContainer& container, const detail::ProviderKey& member) {
                return P(member, Binding::bind(create, member.argument<Arg>())).makeNode(container);
            });
    }

private:
    Create create_;
};

}  // namespace tarvo
