#pragma once

#include "framework/state/provider_error.h"
#include "framework/state/ref.h"

#include <optional>
#include <utility>

namespace tarvo {

namespace detail {
template <typename N>
class NotifierNode;
}

// Holds a state that its own methods change; the base of every NotifierProvider's object.
//   class CounterNotifier : public Notifier<int> {
//   public:
//       void increment() { setState(state() + 1); }
//   protected:
//       int build() override { return 0; }
//   };
// build() gives the first state and may watch other providers through ref(); it runs again, on the same
// object, when one of them changes. Setting a state equal to the current one notifies nobody.
template <typename S>
class Notifier {
public:
    using State = S;

    virtual ~Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    const S& state() const { return node().get(); }

protected:
    Notifier() = default;

    virtual S build() = 0;
    void setState(S next) { node().setState(std::move(next)); }
    Ref& ref() { return *ref_; }  // lasts as long as the notifier (not for its destructor)
    // Tells a coroutine of the notifier, once it resumes, whether the notifier still exists: its container
    // may have ended while it waited.
    detail::BuildStamp lifetime() const {
        if (!stamp_) throw ProviderError("A notifier was used outside its container");
        return *stamp_;
    }

private:
    template <typename>
    friend class detail::NotifierNode;

    void attach(const detail::BuildStamp& stamp) {
        stamp_.emplace(stamp);
        ref_.emplace(stamp);
    }
    detail::StateNode<S>& node() const {
        detail::Node* current = stamp_ ? stamp_->current() : nullptr;
        if (!current) throw ProviderError("A notifier was used outside its container");
        return static_cast<detail::StateNode<S>&>(*current);
    }

    std::optional<detail::BuildStamp> stamp_;
    std::optional<Ref> ref_;
};

}  // namespace tarvo
