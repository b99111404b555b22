/*
 * Filters the events of value controls by type and focus. A wheel event over an unfocused control
 * is offered to its ancestors and then swallowed, while a focused control receives it as usual.
 */
#include "framework/view/wheel_needs_focus.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

// QScrollBar derives from QAbstractSlider, so it has to be ruled out before the slider test.
bool changesValueOnWheel(const QObject* object) {
    if (qobject_cast<const QScrollBar*>(object)) return false;  // a scroll bar's wheel is scrolling
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           qobject_cast<const QAbstractSlider*>(object);
}

// Hands the wheel to the ancestors in turn, as Qt does with a wheel a widget ignores, until one takes it.
void passToAncestors(QWidget* from, const QWheelEvent& wheel) {
    for (QWidget* w = from->parentWidget(); w; w = w->parentWidget()) {
        // Each ancestor gets its own copy, with the position in its own coordinates. The climb
        // ends at the window.
        QWheelEvent passed(w->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(), wheel.pixelDelta(),
                           wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                           wheel.source());
        QCoreApplication::sendEvent(w, &passed);
        if (passed.isAccepted() || w->isWindow()) return;
    }
}

}  // namespace

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
    if (!changesValueOnWheel(watched)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // StrongFocus still takes focus by Tab and click, but not by wheel. Other policies are left as
    // they are.
    if (event->type() == QEvent::Polish && widget->focusPolicy() == Qt::WheelFocus) {
        widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || widget->hasFocus()) return false;
    passToAncestors(widget, static_cast<const QWheelEvent&>(*event));
    return true;
}

}  // namespace tarvo
