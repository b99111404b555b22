#pragma once

#include "features/shipment_intake/presentation/zones/add_zone_button_placement.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

namespace tarvo {

class AppButton;

// The zone screen's floating "Add Region" button: it floats over the content area that is its parent,
// starts at the top on the reading side and may be dragged anywhere 16 pixels inside the area. A press
// adds a zone unless it ended a drag. Its position lives as long as the page.
class DraggableAddZoneControl : public QWidget {
    Q_OBJECT
public:
    DraggableAddZoneControl(std::function<void()> onAdd, QWidget* area);

    // Places the button for the area's current size (the stored position, or the default, clamped).
    void follow();
    bool isDragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AddZoneButtonPlacement placement() const;
    void handlePressed();

    std::function<void()> onAdd_;
    AppButton* button_;
    std::optional<QPointF> position_;
    std::optional<QPointF> dragFrom_;
    bool dragging_ = false;
};

}  // namespace tarvo
