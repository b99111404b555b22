#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tarvo {

// The periodic tick the center polls on; tests tick it by hand.
class NotificationsTicker {
public:
    virtual ~NotificationsTicker() = default;
    // Starts ticking every `period`, in place of any earlier ticking.
    virtual void start(std::chrono::milliseconds period, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Whether the application's window is shown; tests say so by hand.
class WindowActivity {
public:
    virtual ~WindowActivity() = default;
    // Calls `onChange(true)` when the application comes back to the foreground and `onChange(false)` when
    // its windows are hidden or minimised, until stopWatching().
    virtual void watch(std::function<void(bool shown)> onChange) = 0;
    virtual void stopWatching() = 0;
    virtual bool isWatching() const = 0;
};

// What the center polls with; forThisProcess() gives a Qt timer and the application's state.
struct NotificationsPolling {
    std::function<std::unique_ptr<NotificationsTicker>()> makeTicker;
    std::function<std::unique_ptr<WindowActivity>()> makeWindowActivity;
    std::chrono::milliseconds period = std::chrono::seconds(120);
    std::chrono::milliseconds sourceLimit = std::chrono::seconds(20);

    static NotificationsPolling forThisProcess();
};

}  // namespace tarvo
