#pragma once

#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_summary.h"
#include "features/shipment/presentation/providers/shipment_page_stack.h"

#include <exception>
#include <optional>

namespace tarvo {

// What the shipment table shows: its query, the page and the counts of the whole query (absent until
// the first answer), whether a load runs and the failure of the last one. A failed load keeps the rows
// shown before it.
struct ShipmentTableState {
    ShipmentQuery query;
    std::optional<ShipmentPage> page;
    std::optional<ShipmentSummary> summary;
    bool isLoading = false;
    std::exception_ptr error;
    ShipmentPageStack paging;

    friend bool operator==(const ShipmentTableState&, const ShipmentTableState&) = default;
};

// What the deleted-shipments archive shows: soft-deleted shipments by search and status.
struct DeletedArchiveState {
    QString search;
    QList<ShipmentStatus> statuses;  // empty: every status
    std::optional<ShipmentPage> page;
    bool isLoading = false;
    std::exception_ptr error;
    ShipmentPageStack paging;

    // Deleted rows of that search and those statuses, newest first, 50 a page.
    ShipmentQuery query() const;

    friend bool operator==(const DeletedArchiveState&, const DeletedArchiveState&) = default;
};

}  // namespace tarvo
