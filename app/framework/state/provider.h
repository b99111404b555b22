/*
 * Runs a factory against a Ref to compute a provider's state. The provider object carries the key
 * and the factory; the container makes a ComputedNode from them, which runs the factory again on
 * each rebuild.
 */
#pragma once

#include "framework/state/family.h"
#include "framework/state/ref.h"

#include <concepts>
#include <functional>

namespace tarvo {

namespace detail {
template <typename T>
class ComputedNode final : public StateNode<T> {
public:
    using Create = std::function<T(Ref&)>;

    ComputedNode(ProviderContainer& container, Create create) : StateNode<T>(container), create_(std::move(create)) {}

private:
    void build() override {
        // Each build gets its own Ref, stamped for this build alone: once another build begins the
        // stamp yields no node, so a Ref the factory kept goes stale.
        Ref ref(this->stamp(false));
        this->capture([&] { return create_(ref); });
    }

    Create create_;
};
}  // namespace detail

// A value computed from other providers (or a service object); recomputed when one it watches changes.
//   extern const Provider<ShipmentRepository*> shipmentRepositoryProvider;
//   const Provider<ShipmentRepository*> shipmentRepositoryProvider([](Ref& ref) { ... });
template <typename T>
class Provider : public detail::ProviderWith<detail::ComputedNode<T>> {
    using Base = detail::ProviderWith<detail::ComputedNode<T>>;

public:
    // The key is this object's address, stored at construction, so a copy still names the same
    // provider.
    explicit Provider(typename Base::Create create) : Base(detail::ProviderKey(this), std::move(create)) {}

    ProviderOverride overrideWithValue(T value) const requires std::copy_constructible<T> {
        return this->overrideWith([value](Ref&) { return value; });
    }

private:
    template <typename, typename>
    friend class Family;
    Provider(detail::ProviderKey key, typename Base::Create create) : Base(std::move(key), std::move(create)) {}
};

template <typename T, typename Arg>
using ProviderFamily = Family<Provider<T>, Arg>;

}  // namespace tarvo
