#include "features/courier_tracking/presentation/widgets/kept_picture.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace tarvo {

KeptPicture::KeptPicture(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

void KeptPicture::invalidate() {
    if (!kept_) return;
    kept_ = false;
    picture_ = {};
    widget_->setAttribute(Qt::WA_NoSystemBackground, false);
    widget_->update();
}

bool KeptPicture::fits() const {
    return picture_.size() == widget_->size() * widget_->devicePixelRatioF() &&
           picture_.devicePixelRatio() == widget_->devicePixelRatioF();
}

void KeptPicture::prepare() {
    if (kept_ && fits()) return;
    invalidate();
    if (widget_->isHidden() || widget_->size().isEmpty()) return;
    const qreal ratio = widget_->devicePixelRatioF();
    picture_ = QPixmap(widget_->size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    // Its background and children as well, onto a clear picture.
    widget_->render(&picture_, QPoint(), QRegion(), QWidget::DrawChildren);
    // The picture holds the background: drawing it again under the picture would darken soft edges.
    widget_->setAttribute(Qt::WA_NoSystemBackground, true);
    kept_ = true;
}

bool KeptPicture::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        if (!kept_) return false;
        if (!fits()) {
            invalidate();
            return false;
        }
        QPainter(widget_).drawPixmap(0, 0, picture_);
        return true;
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::EnabledChange:
    case QEvent::ContentsRectChange:
    case QEvent::Polish:
        invalidate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvo
