#pragma once

#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_summary.h"

#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The reads of the shipment lists. Each keeps its repository until it ends, so a list that moved on to
// another user's repository meanwhile does not take this one down under it.
QCoro::Task<ShipmentPage> readShipmentPage(std::shared_ptr<const ShipmentRepository> repository, ShipmentQuery query,
                                           std::optional<ShipmentPageCursor> cursor);

// A page and the counts of its whole query.
struct ShipmentPageWithSummary {
    ShipmentPage page;
    ShipmentSummary summary;
};

// Both requests go out before either answer is awaited; the page's failure counts before the summary's.
QCoro::Task<ShipmentPageWithSummary> readShipmentPageWithSummary(std::shared_ptr<const ShipmentRepository> repository,
                                                                 ShipmentQuery query,
                                                                 std::optional<ShipmentPageCursor> cursor);

}  // namespace tarvo
