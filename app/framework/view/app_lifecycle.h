#pragma once

#include <functional>
#include <map>
#include <memory>

namespace tarvo {

// Where the application stands: in the foreground (resumed), shown but not focused (inactive), with
// every window hidden or minimised (paused), or closing (detached).
enum class AppLifecycleState { resumed, inactive, paused, detached };

// The application's life-cycle changes, told to whoever listens. The process's own follows Qt; tests make
// their own and report the changes by hand.
class AppLifecycle {
public:
    using Listener = std::function<void(AppLifecycleState)>;

    // Stops its listener when it goes.
    class Listening {
    public:
        ~Listening();
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;

    private:
        friend class AppLifecycle;
        struct Listeners;
        Listening(std::weak_ptr<Listeners> listeners, int id) : listeners_(std::move(listeners)), id_(id) {}
        std::weak_ptr<Listeners> listeners_;
        int id_;
    };

    explicit AppLifecycle(AppLifecycleState initial = AppLifecycleState::resumed);

    // The process's: the application's state and its windows, then its quitting.
    static std::shared_ptr<AppLifecycle> ofApplication();

    AppLifecycleState state() const { return state_; }
    // Calls `listener` with each new state until the returned object goes.
    [[nodiscard]] std::unique_ptr<Listening> listen(Listener listener);
    // A new state; the same state again tells nobody. A listener may stop listening meanwhile.
    void report(AppLifecycleState state);

private:
    AppLifecycleState state_;
    std::shared_ptr<Listening::Listeners> listeners_;
};

struct AppLifecycle::Listening::Listeners {
    std::map<int, std::shared_ptr<const Listener>> byId;
    int next = 1;
};

}  // namespace tarvo
