#pragma once

#include "shell/frame/bottom_bar_items.h"

#include <functional>

class QWidget;

namespace tarvo {

// The narrow frame's bottom bar: one labelled item per entry, the selected one checked. Pressing an
// item hands it on (the "More" item included); nullptr for an empty list.
QWidget* buildShellBottomBar(const QList<NavItem>& items, int selected, std::function<void(const NavItem&)> onPressed);

}  // namespace tarvo
