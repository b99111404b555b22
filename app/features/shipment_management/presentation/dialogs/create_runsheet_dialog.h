#pragma once

#include "features/shipment/data/models/runsheet_selection_check.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Why the selection cannot make a runsheet, in the interface language; none when it can.
std::optional<QString> runsheetSelectionRefusal(const RunsheetSelectionCheck& check);

// A runsheet of the selected shipments for a courier picked from the directory, at their common branch,
// expecting the sum of their cash on delivery. A selection that cannot make one is refused with a red
// snack over `context` and opens nothing. The report of the creation (the friendly text of a failure),
// nothing when the picker closed without one.
QCoro::Task<std::optional<ShipmentChangeReport>> showCreateRunsheetDialog(QWidget* context,
                                                                          QList<Shipment> shipments);

}  // namespace tarvo
