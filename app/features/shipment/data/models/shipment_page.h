#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_page_cursor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One page of a shipment list read.
struct ShipmentPage {
    QList<Shipment> rows;  // in the backend's order
    qint64 total = 0;      // shipments matching the filter
    bool hasMore = false;
    std::optional<ShipmentPageCursor> nextCursor;  // only when hasMore

    // The page of a REST list answer read as page `page` of `asked` rows: the first `asked` rows of
    // its "data" list, and its "meta" "total" (a number, else the row count) and "has_more" (a boolean,
    // else false). A row that is no shipment, a text total or a "has_more" that is no boolean fails the
    // whole page.
    static ShipmentPage fromRestAnswer(const Json& answer, qint64 page, qsizetype asked);

    friend bool operator==(const ShipmentPage&, const ShipmentPage&) = default;
};

}  // namespace tarvo
