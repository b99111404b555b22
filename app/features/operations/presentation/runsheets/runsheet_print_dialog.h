#pragma once

#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The print dialog of a runsheet: one of the five layouts (the saved design first), whether to show
// the amounts to collect (at first yes) and the addresses (at first no); printing reads the company's
// label configuration and shows the runsheet's document, and the dialog closes once that is closed. A
// print that fails says why and keeps the dialog. Each opening starts from the first choices.
QCoro::Task<> showRunsheetPrintDialog(QWidget* context, Runsheet runsheet, QList<Shipment> shipments,
                                      std::optional<QString> courierName);

}  // namespace tarvo
