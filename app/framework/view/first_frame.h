#pragma once

#include <functional>

class QWidget;

namespace tarvo {

// Runs `ready` once, after the view has been polished and laid out: its first frame is settled, and the
// window that shows it draws it. Nothing runs when the view is destroyed first.
void notifyWhenFirstFrameReady(QWidget* view, std::function<void()> ready);

}  // namespace tarvo
