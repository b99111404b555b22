#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/view/text_binding.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Printing and export from the shipment table. Each asks the user, waits, reports its own outcome on the
// screen and never throws; once the screen is gone nothing more is shown.

// The waybill of one shipment: paper and copies asked, preview and print, then the print logged. A failure
// reads `failurePrefix` (the table's "Failed to print waybill: " unless given) before its friendly message.
QCoro::Task<> printShipmentWaybill(QWidget* screen, ProviderContainer& container, Shipment shipment,
                                   TextSource failurePrefix = {});
// One document of the selection's waybills; the dialog starts from `initialCopies` when the user chose them.
QCoro::Task<> printShipmentWaybills(QWidget* screen, ProviderContainer& container, QList<Shipment> shipments,
                                    std::optional<int> initialCopies);
// The selection as a spreadsheet; a saved file reloads the table and says how many were exported, a
// cancelled save says nothing, a failure shows the friendly message.
QCoro::Task<> exportShipmentsSheet(QWidget* screen, ProviderContainer& container, QList<Shipment> shipments);

}  // namespace tarvo
