#pragma once

class QWidget;

namespace tarvo {

// Hides a block that has nothing to show, so its layout gives it no room, and lets it show again once it
// has (also before it is placed in a layout).
void collapseWhenEmpty(QWidget* block, bool empty);

}  // namespace tarvo
