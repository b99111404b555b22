#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QtGlobal>

class QPainter;
class QRectF;
class QTimer;
class QWidget;

namespace tarvo {

// Drives a circular progress arc: repaints its widget about 30 times a second while running and tells
// where the arc stands. Stopped, it costs nothing, so a spinner only runs while it is on screen.
class SpinnerClock : public QObject {
public:
    explicit SpinnerClock(QWidget* widget);

    void setRunning(bool running);
    bool isRunning() const;

    // An indeterminate arc in the square box: a stroke of `strokeWidth` whose length breathes while it turns.
    void paint(QPainter& painter, const QRectF& box, qreal strokeWidth, quint32 argb) const;

private:
    QTimer* timer_;
    QElapsedTimer sinceStart_;
};

}  // namespace tarvo
