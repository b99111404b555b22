#pragma once

#include <QtCore/QStringList>

namespace tarvo {

struct ShipmentQuery;

// The query's filters as short phrases in the interface language, in a fixed order ("Status: Delivered",
// "From 2024/05/01", "Min COD 250"); row state, sort and page size give none.
QStringList describeShipmentQuery(const ShipmentQuery& query);

// A bound as the user would type it: whole numbers without decimals (250), others in their shortest
// decimal form (250.5).
QString shipmentAmountText(double amount);

}  // namespace tarvo
