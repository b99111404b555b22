#include "core/widgets/page_frame/tap_to_open.h"

#include "core/widgets/text/painted_text_accessible.h"

#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

class TapFilter : public QObject {
public:
    TapFilter(QWidget* widget, std::function<void()> onOpen) : QObject(widget), widget_(widget), onOpen_(std::move(onOpen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Taking the press makes the widget receive the release, wherever on it the press began.
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !widget_->rect().contains(mouse->position().toPoint())) return false;
            onOpen_();
            return true;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
            onOpen_();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* widget_;
    std::function<void()> onOpen_;
};

}  // namespace

void tapToOpen(QWidget* widget, std::function<void()> onOpen) {
    followPaintedTextAccessibility();
    // A screen reader meets the card as a button named by what it shows.
    widget->setProperty("tarvoTappable", true);
    // The bus keeps the first interface made for a widget: one made before this (a name set first while a
    // reader listens) would leave the card a plain pane, so it goes and the next query meets a button.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    widget->setCursor(Qt::PointingHandCursor);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new TapFilter(widget, std::move(onOpen)));
}

void setTapSelected(QWidget* widget, bool selected) {
    const QVariant before = widget->property("tarvoTapSelected");
    widget->setProperty("tarvoTapSelected", selected);
    if (before.isValid() && before.toBool() == selected) return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tarvo
