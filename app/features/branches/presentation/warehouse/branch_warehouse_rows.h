#pragma once

#include "features/branches/data/models/branch_warehouse_models.h"

#include <functional>

class QMenu;
class QWidget;

namespace tarvo {

// What a warehouse row or card offers; each gets the row it stands for.
struct WarehouseRowActions {
    std::function<void(const QString& trackingNumber, bool fromTable)> copy;
    std::function<void(const BranchWarehouseShipmentItem&)> details;
    std::function<void(const BranchWarehouseShipmentItem&)> print;
    std::function<void(qint64 runsheetId)> runsheet;
};

// The table's shaded header line of seven columns.
QWidget* warehouseTableHeader();
// One table line: number and time, customer and destination, merchant, amount, status, courier and
// runsheet, and the options menu button.
QWidget* warehouseTableRow(const BranchWarehouseShipmentItem& row, const WarehouseRowActions& actions);
// One row as a card, for narrow widths.
QWidget* warehouseShipmentCard(const BranchWarehouseShipmentItem& row, const WarehouseRowActions& actions);
// The options of a row under its menu button: details ("view"), print ("print") and, when the row has a
// runsheet, its runsheet ("runsheet").
QMenu* openWarehouseRowMenu(QWidget* anchor, const BranchWarehouseShipmentItem& row,
                            const WarehouseRowActions& actions);

}  // namespace tarvo
