#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

struct Shipment;

// What a table row or card offers for its shipment.
enum class ShipmentRowAction { details, print, status, edit, courier, discount, remove };

// The row's buttons and its "More Actions" menu (empty: no menu). Compact rows keep only the details
// button and move print and status into the menu.
struct ShipmentRowActionPlan {
    QList<ShipmentRowAction> buttons;
    QList<ShipmentRowAction> menu;

    static ShipmentRowActionPlan of(bool canManage, bool canDiscount, bool compact);
};

// The screen's handlers of the row actions, each called with the row's shipment.
struct ShipmentRowHandlers {
    std::function<void(const Shipment&)> toggleSelection;
    std::function<void(const Shipment&)> details;
    std::function<void(const Shipment&)> print;
    std::function<void(const Shipment&)> status;
    std::function<void(const Shipment&)> edit;
    std::function<void(const Shipment&)> courier;
    std::function<void(const Shipment&)> discount;
    std::function<void(const Shipment&)> remove;

    const std::function<void(const Shipment&)>& of(ShipmentRowAction action) const;
};

// The row's small icon buttons and its menu, by the plan.
class ShipmentRowActionsView : public View {
    Q_OBJECT
public:
    ShipmentRowActionsView(const Shipment& shipment, const ShipmentRowActionPlan& plan,
                           const ShipmentRowHandlers& handlers, QWidget* parent = nullptr);
};

}  // namespace tarvo
