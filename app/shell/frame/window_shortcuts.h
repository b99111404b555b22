#pragma once

#include "core/display/display_scale_input.h"

#include <QtCore/QObject>
#include <functional>

namespace tarvo {

// The one window-wide filter of the application's shortcuts: Ctrl (or Cmd) with K opens the command
// palette of the frame on screen unless a dialog covers it; Ctrl with +, - or 0 steps the display scale
// or makes it automatic; Ctrl with the wheel steps it at most once per 140 ms, and the page under the
// pointer does not scroll. Every other event passes on untouched.
class WindowShortcuts : public QObject {
    Q_OBJECT
public:
    explicit WindowShortcuts(QObject* parent = nullptr,
                             DisplayScaleWheelThrottle::Clock clock = DisplayScaleWheelThrottle::steadyClock);

    // The frame on screen offers its palette here while it is shown; one frame at a time. `owner` going
    // away, or clearing its own offer, leaves none.
    static void offerPalette(QObject* owner, std::function<void()> open);
    static void withdrawPalette(QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onKey(const QKeyEvent& event);
    DisplayScaleWheelThrottle throttle_;
};

}  // namespace tarvo
