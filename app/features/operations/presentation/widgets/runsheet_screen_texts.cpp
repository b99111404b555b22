/*
 * Joins a shipment's customer and merchant details into the two text lines of a pick tile.
 */
#include "features/operations/presentation/widgets/runsheet_screen_texts.h"

#include "features/shipment/data/models/shipment.h"

namespace tarvo {

QString pickTileTitle(const Shipment& shipment) {
    QString title = shipment.customerName + u" · "_s + shipment.customerCity;
    // A missing area and one of only spaces both end up empty, so neither leaves a loose
    // separator.
    const QString area = shipment.customerArea.value_or(QString()).trimmed();
    if (!area.isEmpty()) title += u" · "_s + area;
    return title;
}

QString pickTileMerchantLine(const Shipment& shipment, const std::optional<QString>& note) {
    return note ? shipment.merchantDisplayName() + u" · "_s + *note : shipment.merchantDisplayName();
}

}  // namespace tarvo
