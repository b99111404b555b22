/*
 * Sorts key and wheel events into display-scale requests and limits how often wheel steps count.
 * Nothing here changes the scale: the caller acts on the result. The two event functions keep no
 * state, while the throttle remembers the last accepted step and has to be asked separately.
 */
#include "core/display/display_scale_input.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>

namespace tarvo {

namespace {

// Scan codes of the keys' positions on a PC keyboard, whatever layout types on them.
constexpr quint32 scanEquals = 0x0D, scanMinus = 0x0C, scanZero = 0x0B;
constexpr quint32 scanPadPlus = 0x4E, scanPadMinus = 0x4A, scanPadZero = 0x52;

std::optional<DisplayScaleCommand> commandOfPosition(quint32 scanCode) {
    switch (scanCode) {
    case scanEquals:
    case scanPadPlus: return DisplayScaleCommand::stepUp;
    case scanMinus:
    case scanPadMinus: return DisplayScaleCommand::stepDown;
    case scanZero:
    case scanPadZero: return DisplayScaleCommand::automatic;
    default: return std::nullopt;
    }
}

// Plus, underscore and the right parenthesis are what Shift makes of the equals, minus and zero
// keys on a US layout, so holding Shift gives the same command.
std::optional<DisplayScaleCommand> commandOfKey(int key) {
    switch (key) {
    case Qt::Key_Equal:
    case Qt::Key_Plus: return DisplayScaleCommand::stepUp;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return DisplayScaleCommand::stepDown;
    case Qt::Key_0:
    case Qt::Key_ParenRight: return DisplayScaleCommand::automatic;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<DisplayScaleCommand> displayScaleKeyCommand(const QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress) return std::nullopt;
    const Qt::KeyboardModifiers held = event.modifiers();
    // Alt is ruled out because AltGr arrives as Ctrl with Alt on Windows, where it types
    // characters.
    if (!held.testFlag(Qt::ControlModifier) || held.testFlag(Qt::AltModifier)) return std::nullopt;
#ifdef Q_OS_WIN
    // The position goes first, so the shortcut works on layouts where these keys type something
    // else. A position not listed falls through to the typed key.
    if (const auto byPosition = commandOfPosition(event.nativeScanCode())) return byPosition;
#else
    Q_UNUSED(commandOfPosition);
#endif
    return commandOfKey(event.key());
}

std::optional<int> displayScaleWheelDirection(const QWheelEvent& event) {
    if (!event.modifiers().testFlag(Qt::ControlModifier)) return std::nullopt;
    const int vertical = event.angleDelta().y();
    // Zero still marks the event as a Ctrl+wheel turn, unlike none.
    if (vertical == 0) return 0;
    return vertical > 0 ? 1 : -1;
}

DisplayScaleWheelThrottle::DisplayScaleWheelThrottle(Clock clock) : clock_(std::move(clock)) {}

bool DisplayScaleWheelThrottle::accept() {
    const std::chrono::microseconds now = clock_();
    // A refused step leaves lastAccepted_ alone, so a steady spin still gets through: after a step
    // at 0 ms, one at 100 ms is refused and one at 140 ms accepted.
    if (lastAccepted_ && now - *lastAccepted_ < interval) return false;
    lastAccepted_ = now;
    return true;
}

std::chrono::microseconds DisplayScaleWheelThrottle::steadyClock() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace tarvo
