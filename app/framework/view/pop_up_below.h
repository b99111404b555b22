#pragma once

class QMenu;
class QWidget;

namespace tarvo {

// Opens the menu under the anchor, its start edge on the anchor's start edge: left edges in a
// left-to-right page, right edges in a right-to-left one, so a menu of a button at the end of an Arabic
// row opens inside the window rather than past its edge.
void popUpBelow(QMenu* menu, QWidget* anchor);

}  // namespace tarvo
