/*
 * Turns the archive's search and statuses into a query for deleted rows, leaving the other query
 * fields at their defaults.
 */
#include "features/shipment/presentation/providers/shipment_table_state.h"

namespace tarvo {

ShipmentQuery DeletedArchiveState::query() const {
    ShipmentQuery deleted;
    deleted.search = search;
    deleted.statuses = statuses;
    deleted.rowState = ShipmentRowState::deleted;
    return deleted;
}

}  // namespace tarvo
