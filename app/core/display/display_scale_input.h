#pragma once

#include <QtCore/QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

class QKeyEvent;
class QWheelEvent;

namespace tarvo {

// What a display-scale shortcut asks for.
enum class DisplayScaleCommand { stepUp, stepDown, automatic };

// Ctrl with the equals/plus key, the minus key or zero (main row or keypad), on key-down or repeat and
// without Alt; Shift is ignored. Anything else is none and passes on.
std::optional<DisplayScaleCommand> displayScaleKeyCommand(const QKeyEvent& event);

// The step of a Ctrl+wheel turn: away from the user steps up, towards the user down, a turn without
// vertical movement steps nowhere (0). None when it is no Ctrl+wheel event, which then passes on.
std::optional<int> displayScaleWheelDirection(const QWheelEvent& event);

// Lets one wheel step through per 140 ms, so that a fast spin moves the scale one step at a time.
class DisplayScaleWheelThrottle {
public:
    using Clock = std::function<std::chrono::microseconds()>;
    static constexpr std::chrono::microseconds interval{140000};

    explicit DisplayScaleWheelThrottle(Clock clock = steadyClock);
    // True, and remembered, when the last accepted step is at least the interval ago.
    bool accept();

    static std::chrono::microseconds steadyClock();

private:
    Clock clock_;
    std::optional<std::chrono::microseconds> lastAccepted_;
};

}  // namespace tarvo
