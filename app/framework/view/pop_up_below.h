#pragma once

class QMenu;
class QWidget;

namespace tarvo {

// Opens the menu under the anchor, its start edge on the anchor's start edge: left edges in a
// left-to-right page, right edges in a right-to-left one. A menu that would pass the window's edge is
// moved in along it, and one with no room below opens above the anchor, so it stays in the window.
void popUpBelow(QMenu* menu, QWidget* anchor);

}  // namespace tarvo
