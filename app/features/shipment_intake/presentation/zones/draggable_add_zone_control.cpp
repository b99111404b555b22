/*
 * Floats the add button over its parent area and tells a drag from a click. An event filter
 * watches two objects: the area, whose resizing or change of direction places the control again,
 * and the button, whose mouse events move it. `dragFrom_` is set from press to release,
 * `dragging_` once the pointer has moved far enough, and `position_` stays empty until the first
 * drag, so the default corner applies until then.
 */
#include "features/shipment_intake/presentation/zones/draggable_add_zone_control.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace tarvo {

DraggableAddZoneControl::DraggableAddZoneControl(std::function<void()> onAdd, QWidget* area)
    : QWidget(area),
      onAdd_(std::move(onAdd)),
      button_(withKey(new AppButton(
                          QString(), [this] { handlePressed(); }, AppButtonVariant::primary),
                      u"add-zone-button"_s)) {
    withKey(this, u"draggable-add-zone-control"_s);
    bindText(button_, u"إضافة منطقة"_s, u"Add Region"_s);
    bindToolTip(button_, u"إضافة منطقة. اسحب لتحريك الزر"_s, u"Add Region. Drag to reposition"_s);
    button_->setAccessibleDescription(
        trText(u"اسحب لتحريك زر إضافة المنطقة"_s, u"Drag to reposition the Add Region button"_s));
    button_->setIcon(glyphIcon(AppGlyph::plus));
    button_->setCursor(Qt::SizeAllCursor);
    button_->installEventFilter(this);
    area->installEventFilter(this);
    Column{button_}.attachTo(this);
    follow();
}

AddZoneButtonPlacement DraggableAddZoneControl::placement() const {
    return AddZoneButtonPlacement(QSizeF(parentWidget()->size()));
}

void DraggableAddZoneControl::follow() {
    const AddZoneButtonPlacement place = placement();
    setVisible(place.showsButton());
    if (!place.showsButton()) return;
    // The clamped point is not stored back. A button dragged to x 400 in an area 600 wide moves to
    // 120 when the area shrinks to 300, and returns to 400 when it widens again.
    const QPointF at = place.clamp(position_.value_or(place.defaultPosition(parentWidget()->isRightToLeft())));
    setGeometry(QRectF(at, place.buttonSize()).toRect());
    raise();
}

bool DraggableAddZoneControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        // Returning false lets the area still handle its own event.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) follow();
        return false;
    }
    if (watched != button_) return false;
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };  // only for mouse events
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        dragFrom_ = mouse()->globalPosition();
        dragging_ = false;
        break;
    case QEvent::MouseMove:
        if (!dragFrom_) break;
        // Below the platform's drag distance the move still belongs to a click and goes on to the
        // button. Once dragging, even the smallest step counts.
        if (!dragging_ &&
            (mouse()->globalPosition() - *dragFrom_).manhattanLength() < QApplication::startDragDistance())
            break;
        dragging_ = true;
        // Global coordinates are needed because the button moves under the pointer, which would
        // shift local ones. The start point advances with each move, so the delta is only the
        // latest step.
        position_ = placement().moveBy(QPointF(pos()), mouse()->globalPosition() - *dragFrom_);
        dragFrom_ = mouse()->globalPosition();
        follow();
        return true;
    case QEvent::MouseButtonRelease:
        dragFrom_.reset();
        if (dragging_) {
            // The press that ends a drag adds nothing; the flag clears once the release is past.
            QMetaObject::invokeMethod(
                this, [this] { dragging_ = false; }, Qt::QueuedConnection);
            // The button never sees the release swallowed here, so its pressed look has to be
            // cleared by hand.
            button_->setDown(false);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// While `dragging_` stands, which lasts until the queued reset has run, an activation counts as
// part of the drag.
void DraggableAddZoneControl::handlePressed() {
    if (dragging_) return;
    onAdd_();
}

}  // namespace tarvo
