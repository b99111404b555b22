#pragma once

#include <optional>
#include <utility>

namespace tarvo {

// For a notifier whose build() starts work that may end before build() has returned (a read that
// fails at once): a state it publishes then cannot be set yet, so it becomes build()'s result instead.
//   State build() override { return duringBuild_.run(initialState, [&] { launch(load(), "Loading"); }); }
//   void publish(State next) { if (!duringBuild_.keep(next)) setState(std::move(next)); }
template <typename S>
class StateDuringBuild {
public:
    template <typename Start>
    S run(S initial, Start&& start) {
        pending_ = std::move(initial);
        struct Done {
            std::optional<S>& pending;
            S result() { return std::move(*std::exchange(pending, std::nullopt)); }
            ~Done() { pending.reset(); }
        } done{pending_};
        std::forward<Start>(start)();
        return done.result();
    }

    bool running() const { return pending_.has_value(); }
    // While running: what build() will return so far.
    const S& pending() const { return *pending_; }
    // While running, makes `next` build()'s result and answers true; otherwise leaves it and answers false.
    bool keep(S& next) {
        if (!pending_) return false;
        pending_ = std::move(next);
        return true;
    }

private:
    std::optional<S> pending_;
};

}  // namespace tarvo
