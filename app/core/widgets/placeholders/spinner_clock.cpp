/*
 * Turns elapsed time into a moving arc. A timer asks the widget to repaint, and paint works out
 * the arc from the time since the start instead of counting frames, so late or dropped frames do
 * not slow the motion.
 */
#include "core/widgets/placeholders/spinner_clock.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <cmath>

namespace tarvo {

namespace {

constexpr int frameMs = 33;
constexpr qreal turnMs = 1400.0;
constexpr qreal breathMs = 2800.0;

}  // namespace

SpinnerClock::SpinnerClock(QWidget* widget) : QObject(widget), timer_(new QTimer(this)) {
    timer_->setInterval(frameMs);
    connect(timer_, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
}

void SpinnerClock::setRunning(bool running) {
    // Starting twice must not restart the elapsed time, or the arc would jump back to its first
    // position.
    if (running == timer_->isActive()) return;
    if (running) {
        sinceStart_.start();
        timer_->start();
    } else {
        timer_->stop();
    }
}

bool SpinnerClock::isRunning() const { return timer_->isActive(); }

void SpinnerClock::paint(QPainter& painter, const QRectF& box, qreal strokeWidth, quint32 argb) const {
    const qreal elapsed = sinceStart_.isValid() ? qreal(sinceStart_.elapsed()) : 0.0;
    const qreal turn = std::fmod(elapsed, turnMs) / turnMs;
    // Runs smoothly from 0 to 1 and back: the span is 40 degrees at 0 ms, 270 at 1400 ms and 40
    // again at 2800 ms.
    const qreal breath = 0.5 - 0.5 * std::cos(2 * M_PI * std::fmod(elapsed, breathMs) / breathMs);
    const qreal spanDegrees = 40 + 230 * breath;
    // The pen is centred on the arc's line, so half a stroke of inset keeps it inside the box.
    const qreal inset = strokeWidth / 2;
    const QRectF arcBox = box.adjusted(inset, inset, -inset, -inset);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(argb), strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, so 90 is the top and
    // falling angles turn clockwise: at 350 ms the start is 0, three o'clock.
    const int start = int((90 - 360 * turn) * 16);
    painter.drawArc(arcBox, start, -int(spanDegrees * 16));
    painter.restore();
}

}  // namespace tarvo
