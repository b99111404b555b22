#pragma once

#include "framework/async/debouncer.h"

#include <functional>
#include <memory>
#include <utility>

namespace tarvo {

// A debounce wait that ends only when the test says so: no test depends on time passing.
//   ManualWait wait;
//   Debouncer debouncer(wait.make());
//   debouncer.call(...);
//   wait.elapse();  // as if the delay had passed
class ManualWait {
public:
    std::unique_ptr<DebounceWait> make() { return std::make_unique<Handle>(state_); }
    bool running() const { return static_cast<bool>(state_->elapsed); }
    int restarts() const { return state_->restarts; }
    // Ends a running wait; nothing when none runs.
    void elapse() {
        if (auto elapsed = std::exchange(state_->elapsed, nullptr)) elapsed();
    }

private:
    struct State {
        std::function<void()> elapsed;
        int restarts = 0;
    };
    class Handle final : public DebounceWait {
    public:
        explicit Handle(std::shared_ptr<State> state) : state_(std::move(state)) {}
        ~Handle() override { stop(); }
        void restart(std::function<void()> elapsed) override {
            state_->elapsed = std::move(elapsed);
            ++state_->restarts;
        }
        void stop() override { state_->elapsed = nullptr; }

    private:
        std::shared_ptr<State> state_;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tarvo
