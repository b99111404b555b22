#pragma once

#include <functional>

class QWidget;

namespace tarvo {

// Runs `ready` once, after the view has been polished, laid out and painted once (offscreen, since the
// window that will show it is still hidden). Nothing runs when the view is destroyed first.
void notifyWhenFirstFrameReady(QWidget* view, std::function<void()> ready);

}  // namespace tarvo
