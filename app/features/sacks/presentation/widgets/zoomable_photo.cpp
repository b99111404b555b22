/*
 * Draws a photo at a zoom relative to the viewport and pans it through the scroll bars. Wheel,
 * setZoom() and resizing all end in showScaled(), which scales afresh from the untouched original,
 * so repeated zooming adds no blur.
 */
#include "features/sacks/presentation/widgets/zoomable_photo.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr double zoomablePhotoStep = 1.25;  // one wheel notch
constexpr QSize zoomablePhotoRoom(900, 640);  // what the view asks for before the dialog fits it

}  // namespace

ZoomablePhoto::ZoomablePhoto(QImage image, QWidget* parent)
    : QScrollArea(parent), image_(std::move(image)), view_(new QLabel) {
    view_->setAlignment(Qt::AlignCenter);
    setWidget(view_);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(zoomablePhotoRoom / 2);
    resize(zoomablePhotoRoom);
    showScaled();
}

void ZoomablePhoto::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 1.0, maxZoom);
    showScaled();
}

void ZoomablePhoto::showScaled() {
    if (image_.isNull()) return;
    // At zoom 1 a 1600 by 1200 photo in an 800 by 800 viewport is 800 by 600; at zoom 2 it is 1600
    // by 1200.
    const QSize fitted = image_.size().scaled(viewport()->size(), Qt::KeepAspectRatio);
    const QPixmap pixmap =
        QPixmap::fromImage(image_.scaled(fitted * zoom_, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    view_->setPixmap(pixmap);
    view_->resize(pixmap.size());
}

void ZoomablePhoto::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    showScaled();
}

void ZoomablePhoto::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 per wheel notch. Smaller movements divide to 0 and scroll as usual; two
    // notches from zoom 1 give 1.5625, and setZoom() keeps the result in range.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return QScrollArea::wheelEvent(event);
    setZoom(zoom_ * std::pow(zoomablePhotoStep, notches));
    event->accept();
}

void ZoomablePhoto::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position().toPoint(); }

void ZoomablePhoto::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - dragFrom_;
    // Moving the start along makes each event pan only by the distance since the last one.
    dragFrom_ = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

}  // namespace tarvo
