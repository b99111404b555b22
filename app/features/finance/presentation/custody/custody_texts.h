#pragma once

#include <QtCore/QString>

namespace tarvo {

struct CourierCustodyRow;

// The composed texts of a courier's custody card, in the interface language in force.

// "Active Delivery", "Accounting Review", "Returns Intake", "Closed"; any other status as it came.
QString runsheetStatusLabel(const QString& status);
// "Over cash limit (500 EGP)".
QString overCashLimitText(double creditLimit);
// "Runsheets waiting for settlement: 2 · Returns not received yet: 1".
QString custodyRunsheetsLine(const CourierCustodyRow& row);
// "No active runsheet", or "Runsheet #12 (Active Delivery). Open it to see the settlement and the net due."
QString custodyActiveRunsheetLine(const CourierCustodyRow& row);

}  // namespace tarvo
