#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/branches/data/models/branch_shipment_models.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

class AppActionCluster;

// What a shipment's menu does: open its details, or assign or take off its courier (`shown` is the row
// or card the entry was chosen on, so a late answer can tell whether it still stands).
struct BranchShipmentActions {
    std::function<void(const BranchShipmentItem&)> view;
    std::function<void(const BranchShipmentItem&, QWidget* shown)> assign;
    std::function<void(const BranchShipmentItem&, QWidget* shown)> unassign;
};

// The menu "خيارات الشحنة": details always; assign without a courier or take off the courier with one,
// both only for a user who can manage.
AppActionCluster* branchShipmentMenu(const BranchShipmentItem& shipment, bool canManage,
                                     const BranchShipmentActions& actions, QWidget* shown);

// One shipment as a row of the wide list: tracking number and time (140), customer with city and phone,
// amount (90, also when zero), status (160), courier (110), and the menu, always.
class BranchShipmentRow : public QWidget {
    Q_OBJECT
public:
    BranchShipmentRow(const BranchShipmentItem& shipment, bool canManage, const BranchShipmentActions& actions,
                      QWidget* parent = nullptr);
};

// One shipment as a card of the narrow list; the menu only for a user who can manage.
class BranchShipmentCard : public AppSectionCard {
    Q_OBJECT
public:
    BranchShipmentCard(const BranchShipmentItem& shipment, bool canManage, const BranchShipmentActions& actions,
                       QWidget* parent = nullptr);
};

}  // namespace tarvo
