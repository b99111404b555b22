/*
 * Turns key presses and wheel turns seen by an event filter into opening the palette or changing
 * the display scale. The palette offer is process-wide state behind static methods, so a frame can
 * set it without holding the filter, and the key handler reads it at the press. Returning true
 * consumes the event; false lets it go on to its widget.
 */
#include "shell/frame/window_shortcuts.h"

#include "core/display/display_scale_controller.h"
#include "core/display/display_scale_scope.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "framework/state/root_container.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

namespace tarvo {

namespace {

struct PaletteOffer {
    QPointer<QObject> owner;
    std::function<void()> open;
};

PaletteOffer& paletteOffer() {
    static PaletteOffer offer;
    return offer;
}

// Ctrl+K and Meta+K pass, Ctrl+Shift+K does not; a held key counts once, because its auto-repeats
// are refused.
bool opensPalette(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return event.type() == QEvent::KeyPress && !event.isAutoRepeat() && event.key() == Qt::Key_K &&
           (held & (Qt::ControlModifier | Qt::MetaModifier)) && !(held & (Qt::ShiftModifier | Qt::AltModifier));
}

void stepDisplayScale(int direction) {
    rootContainer().read(displayScaleProvider.notifier()).step(direction, DisplayScaleScope::current().effective);
}

}  // namespace

WindowShortcuts::WindowShortcuts(QObject* parent, DisplayScaleWheelThrottle::Clock clock)
    : QObject(parent), throttle_(std::move(clock)) {}

void WindowShortcuts::offerPalette(QObject* owner, std::function<void()> open) {
    paletteOffer() = {owner, std::move(open)};
}

void WindowShortcuts::withdrawPalette(QObject* owner) {
    // A frame that withdraws late, after another has made its offer, leaves the newer offer in
    // place.
    if (paletteOffer().owner == owner) paletteOffer() = {};
}

bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return onKey(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::Wheel) {
        const std::optional<int> direction = displayScaleWheelDirection(static_cast<const QWheelEvent&>(*event));
        if (!direction) return false;
        // A direction of 0 is consumed too, without a step and without asking the throttle.
        if (*direction != 0 && throttle_.accept()) stepDisplayScale(*direction);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool WindowShortcuts::onKey(const QKeyEvent& event) {
    if (opensPalette(event)) {
        // A copy, so the function being run stays alive if opening the palette replaces or
        // withdraws the offer.
        const PaletteOffer offer = paletteOffer();
        if (!offer.owner || !offer.open || QApplication::activeModalWidget() ||
            AppDialog::isOpenOver(QApplication::activeWindow()))
            return false;
        offer.open();
        return true;
    }
    const std::optional<DisplayScaleCommand> command = displayScaleKeyCommand(event);
    if (!command) return false;
    if (*command == DisplayScaleCommand::automatic) {
        rootContainer().read(displayScaleProvider.notifier()).choose(std::nullopt);
    } else {
        stepDisplayScale(*command == DisplayScaleCommand::stepUp ? 1 : -1);
    }
    return true;
}

}  // namespace tarvo
