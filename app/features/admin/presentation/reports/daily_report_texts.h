#pragma once

#include "features/admin/data/models/admin_daily_report.h"

#include <QtCore/QString>

namespace tarvo {

// The texts of the daily report's rows, in the language in force.

// A financial transaction type's label; an unknown type is shown as it is.
QString financialTypeLabel(const QString& type);

// "New 5 · Delivered 3 · Returned 1" and "2 out now".
QString areaRowSubtitle(const AreaPerformanceSummary& area);
QString areaRowTrailing(const AreaPerformanceSummary& area);
// "0100 - Cairo".
QString courierCashRowSubtitle(const CourierCashSummary& courier);
// "Customer - City - 03/10 14:30".
QString delayedShipmentSubtitle(const DelayedShipmentSummary& shipment);
// Customer, city, merchant ("No Merchant" when none), courier ("Unassigned" when none) and the time.
QString watchedShipmentSubtitle(const ShipmentWatchSummary& shipment);
// The type's label, the description when it is not blank, then the time.
QString pendingMoneySubtitle(const PendingMoneySummary& item);

}  // namespace tarvo
