#pragma once

#include <QtCore/QHashFunctions>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace tarvo {

class ProviderContainer;

namespace detail {
template <typename A>
concept StdHashable = requires(const A& a) {
    { std::hash<A>{}(a) } -> std::convertible_to<std::size_t>;
};
template <typename A>
concept QtHashable = requires(const A& a) {
    { qHash(a) } -> std::convertible_to<std::size_t>;
};
}  // namespace detail

// What a family can be keyed by: compared with ==, hashed with std::hash or qHash, and copied.
template <typename A>
concept FamilyArgument = std::copy_constructible<A> && std::equality_comparable<A> &&
    (detail::StdHashable<A> || detail::QtHashable<A>);

namespace detail {

class Node;

// A family's argument behind a common face, so a member's key can compare and hash it.
class ArgumentBox {
public:
    virtual ~ArgumentBox() = default;
    virtual bool equals(const ArgumentBox& other) const = 0;  // `other` comes from the same family
    virtual std::size_t hash() const = 0;
};

template <FamilyArgument Arg>
class ArgumentOf final : public ArgumentBox {
public:
    explicit ArgumentOf(Arg argument) : value(std::move(argument)) {}

    bool equals(const ArgumentBox& other) const override {
        return value == static_cast<const ArgumentOf&>(other).value;
    }
    std::size_t hash() const override {
        if constexpr (StdHashable<Arg>) {
            return std::hash<Arg>{}(value);
        } else {
            return qHash(value);
        }
    }

    const Arg value;
};

// A provider's identity: the constant it is (or its family's), plus a family member's argument. Names
// play no part, so two providers never collide.
class ProviderKey {
public:
    explicit ProviderKey(const void* origin, std::shared_ptr<const ArgumentBox> argument = nullptr)
        : origin_(origin), argument_(std::move(argument)) {}

    const void* origin() const noexcept { return origin_; }
    bool isFamilyMember() const noexcept { return argument_ != nullptr; }

    template <typename Arg>
    const Arg& argument() const {
        return static_cast<const ArgumentOf<Arg>&>(*argument_).value;
    }

    friend bool operator==(const ProviderKey& a, const ProviderKey& b) {
        if (a.origin_ != b.origin_ || a.isFamilyMember() != b.isFamilyMember()) return false;
        return !a.argument_ || a.argument_->equals(*b.argument_);
    }

    std::size_t hash() const {
        const std::size_t base = std::hash<const void*>{}(origin_);
        return argument_ ? base ^ (argument_->hash() + 0x9e3779b9u + (base << 6) + (base >> 2)) : base;
    }

private:
    const void* origin_;
    std::shared_ptr<const ArgumentBox> argument_;
};

struct ProviderKeyHash {
    std::size_t operator()(const ProviderKey& key) const { return key.hash(); }
};

}  // namespace detail

// Replaces what a provider, a family member or a whole family builds in one container (tests).
class ProviderOverride {
public:
    using MakeNode = std::function<std::unique_ptr<detail::Node>(ProviderContainer&, const detail::ProviderKey&)>;

    ProviderOverride(detail::ProviderKey key, MakeNode makeNode)
        : key_(std::move(key)), makeNode_(std::move(makeNode)) {}

    const detail::ProviderKey& key() const noexcept { return key_; }
    const MakeNode& makeNode() const noexcept { return makeNode_; }

private:
    detail::ProviderKey key_;
    MakeNode makeNode_;
};

namespace detail {

// What every provider is: an identity and the recipe for its node. Constructing one touches nothing
// else, so providers are safe as global constants whatever the order of static initialisation.
class ProviderBase {
public:
    const ProviderKey& key() const noexcept { return key_; }
    virtual std::unique_ptr<Node> makeNode(ProviderContainer& container) const = 0;

protected:
    explicit ProviderBase(ProviderKey key) : key_(std::move(key)) {}
    ProviderBase(const ProviderBase&) = default;
    ProviderBase& operator=(const ProviderBase&) = delete;
    ~ProviderBase() = default;

private:
    ProviderKey key_;
};

template <typename P>
concept StateProvider = std::derived_from<P, ProviderBase> && requires {
    typename P::State;
};

// A provider kind: its node type and the factory that node runs.
template <typename NodeType>
class ProviderWith : public ProviderBase {
public:
    using Create = typename NodeType::Create;
    using State = typename NodeType::State;
    using NodeKind = NodeType;

    std::unique_ptr<Node> makeNode(ProviderContainer& container) const override {
        return std::make_unique<NodeType>(container, create_);
    }

    // The same provider built by another factory.
    ProviderOverride overrideWith(Create create) const {
        return ProviderOverride(key(), [create = std::move(create)](ProviderContainer& container, const ProviderKey&) {
            return std::unique_ptr<Node>(std::make_unique<NodeType>(container, create));
        });
    }

protected:
    ProviderWith(ProviderKey key, Create create) : ProviderBase(std::move(key)), create_(std::move(create)) {}

private:
    Create create_;
};

}  // namespace detail
}  // namespace tarvo
