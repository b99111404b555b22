/*
 * Gives the paged-list base what is particular to a queue: its fixed query, its repository, and
 * how a page is read and stored. `build` has to run before `fetch`, since it sets the repository
 * the reads use. The base handles the state around these hooks.
 */
#include "features/operations/presentation/providers/warehouse_queue_controller.h"

#include "features/shipment/presentation/providers/shipment_list_reads.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

#include <chrono>

namespace tarvo {

// A queue has no search, so its search wait never runs.
WarehouseQueueController::WarehouseQueueController(ShipmentQuery query)
    : PagedListController(timedWait(std::chrono::milliseconds(0)), {.keepsPageWhileLoading = false}),
      query_(std::move(query)) {}

WarehouseQueueController::~WarehouseQueueController() = default;

WarehouseQueueController::State WarehouseQueueController::build() {
    repository_ = ref().watch(shipmentRepositoryProvider);
    State first;
    first.query = query_;
    return start(std::move(first));
}

QCoro::Task<ShipmentPage> WarehouseQueueController::fetch(const State& loading) {
    // Query and cursor both come from the `loading` state passed in, so the request belongs to the
    // page being loaded.
    return readShipmentPage(repository_, loading.query, loading.paging.currentCursor());
}

void WarehouseQueueController::take(State& state, ShipmentPage page) { state.page = std::move(page); }

}  // namespace tarvo
