/*
 * Finds shipments by plain substring search. Query and shipment text get the same digit and case
 * treatment, so a phone number typed in Arabic-Indic digits matches one stored in ASCII;
 * filterCourierShipments therefore expects a query that courierSearchQuery has prepared.
 */
#include "features/courier/presentation/day/courier_active_search.h"

#include "core/utils/localized_digits.h"

#include <QtCore/QStringList>

namespace tarvo {

QString courierSearchQuery(const QString& typed) { return normalizeLocalizedDigits(typed).trimmed().toLower(); }

QString courierSearchText(const Shipment& shipment) {
    // Joined by spaces in this order, so a query may run from one field into the next.
    const QStringList parts{shipment.trackingNumber, shipment.customerName,  shipment.customerPhone,
                            shipment.customerCity,   shipment.customerArea.value_or(QString()), shipment.customerAddress};
    return normalizeLocalizedDigits(parts.join(u' ')).toLower();
}

QList<Shipment> filterCourierShipments(const QList<Shipment>& shipments, const QString& query) {
    if (query.isEmpty()) return shipments;
    QList<Shipment> found;
    for (const Shipment& shipment : shipments)
        if (courierSearchText(shipment).contains(query)) found.append(shipment);
    return found;
}

}  // namespace tarvo
