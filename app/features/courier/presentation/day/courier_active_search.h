#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The quick search of the courier's active list, done in memory on every keystroke.

// What was typed, with Arabic-Indic and Persian digits as ASCII digits, trimmed and lower-cased.
QString courierSearchQuery(const QString& typed);
// What a shipment is found by: its tracking number, consignee name and phone, city, area and address.
QString courierSearchText(const Shipment& shipment);
// The shipments whose search text holds the query, in their order; all of them for an empty query.
QList<Shipment> filterCourierShipments(const QList<Shipment>& shipments, const QString& query);

}  // namespace tarvo
