#pragma once

#include <functional>

class QWidget;

namespace tarvo {

// Makes a whole card (or any widget) open something: a left click anywhere on it, or Return, Enter or
// Space while it has the focus, runs `onOpen`. It takes the focus by tab and click and shows the
// pointing hand. The handler lives as long as the widget.
void tapToOpen(QWidget* widget, std::function<void()> onOpen);

// Marks a tappable widget as the selected one of its group (or not), for screen readers too.
void setTapSelected(QWidget* widget, bool selected);

}  // namespace tarvo
