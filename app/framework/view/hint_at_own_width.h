#pragma once

#include <QtCore/QSize>

class QResizeEvent;
class QWidget;

namespace tarvo {

// For a block that never grows past its size hint (a Maximum or Fixed vertical policy) but wraps what it
// holds: layouts give such a block no more than its hint, so a hint worked out for one line cuts the
// lines its texts wrap to. Its sizeHint() returns `hintAtOwnWidth(this, Base::sizeHint())`, and its
// resizeEvent calls `askAgainOnWidthChange(this, event)`, so the layout asks again at every new width.
QSize hintAtOwnWidth(const QWidget* widget, QSize hint);
void askAgainOnWidthChange(QWidget* widget, const QResizeEvent* event);

}  // namespace tarvo
