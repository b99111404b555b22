/*
 * Shows an icon in a fixed square, asking the colour callback again at each paint.
 */
#include "core/widgets/icons/tinted_icon_view.h"

#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QPainter>

namespace tarvo {

TintedIconView::TintedIconView(const QIcon& icon, int size, std::function<quint32()> colour, QWidget* parent)
    : QWidget(parent), icon_(icon), size_(size), colour_(std::move(colour)) {
    setFixedSize(size, size);
}

void TintedIconView::setIcon(const QIcon& icon) {
    // The widget keeps its size, so a repaint is enough and no new layout is needed.
    icon_ = icon;
    update();
}

void TintedIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTintedIcon(painter, icon_, QRectF(rect()), size_, colour_());
}

}  // namespace tarvo
