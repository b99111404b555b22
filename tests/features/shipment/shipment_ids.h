#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace tarvo {

// The shipments' ids, in their order.
inline QStringList shipmentIds(const QList<Shipment>& shipments) {
    QStringList ids;
    for (const Shipment& shipment : shipments) ids << shipment.id;
    return ids;
}

}  // namespace tarvo
