/*
 * Ties an animation clock to the widget's visibility: show events start it, hide events stop it,
 * and each paint passes it the widget's box, stroke and colour to draw the arc.
 */
#include "core/widgets/placeholders/progress_spinner.h"

#include "core/widgets/placeholders/spinner_clock.h"

#include <QtGui/QPainter>

namespace tarvo {

// The clock has this widget as its parent, so it is deleted with it.
ProgressSpinner::ProgressSpinner(int diameter, qreal strokeWidth, quint32 argb, QWidget* parent)
    : QWidget(parent), diameter_(diameter), strokeWidth_(strokeWidth), color_(argb), clock_(new SpinnerClock(this)) {
    setFixedSize(diameter, diameter);
}

bool ProgressSpinner::isSpinning() const { return clock_->isRunning(); }

void ProgressSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    clock_->paint(painter, QRectF(rect()), strokeWidth_, color_);
}

void ProgressSpinner::showEvent(QShowEvent* event) {
    clock_->setRunning(true);
    QWidget::showEvent(event);
}

void ProgressSpinner::hideEvent(QHideEvent* event) {
    clock_->setRunning(false);
    QWidget::hideEvent(event);
}

}  // namespace tarvo
