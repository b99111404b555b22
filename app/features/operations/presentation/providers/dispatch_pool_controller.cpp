/*
 * Holds the dispatch desk's filter, page and ticked shipments on top of PagedListController. A new
 * filter goes through loadFirstPage, fetch supplies the page and take stores it, while ticking
 * only edits a copy of the state and publishes it without a read.
 */
#include "features/operations/presentation/providers/dispatch_pool_controller.h"

#include "features/shipment/presentation/providers/shipment_list_reads.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

#include <chrono>

namespace tarvo {

bool isDispatchableSource(ShipmentStatus status) {
    switch (status) {
    case ShipmentStatus::created:
    case ShipmentStatus::pendingPickup:
    case ShipmentStatus::inWarehouse:
    case ShipmentStatus::processing:
    case ShipmentStatus::lineInWarehouse:
    case ShipmentStatus::rescheduled:
        return true;
    case ShipmentStatus::outForDelivery:
    case ShipmentStatus::delivered:
    case ShipmentStatus::partialDelivered:
    case ShipmentStatus::returned:
    case ShipmentStatus::returnInWarehouse:
    case ShipmentStatus::notReceivedFromCourier:
    case ShipmentStatus::returnedToMerchant:
    case ShipmentStatus::lost:
    case ShipmentStatus::damaged:
        return false;
    }
    // Reached only by a value outside the enumerators. The switch has no default so that compilers
    // can warn when a new status is not sorted into either group.
    return false;
}

// The desk searches on submit, so the search wait never runs.
DispatchPoolController::DispatchPoolController()
    : PagedListController(timedWait(std::chrono::milliseconds(0)), {.keepsPageWhileLoading = false}) {}

DispatchPoolController::~DispatchPoolController() = default;

DispatchPoolController::State DispatchPoolController::build() {
    // The repository is made afresh for every user, which builds the pool afresh too.
    repository_ = ref().watch(shipmentRepositoryProvider);
    return start(State());
}

void DispatchPoolController::setQuery(ShipmentQuery query) {
    State next = state();
    next.query = std::move(query);
    loadFirstPage(std::move(next));
}

void DispatchPoolController::toggleSelected(const QString& id) {
    State next = state();
    // remove tells whether the id was there: with A ticked, toggling A leaves nothing, toggling B
    // leaves A and B.
    if (!next.selectedIds.remove(id)) next.selectedIds.insert(id);
    setState(std::move(next));
}

const DispatchPoolState& DispatchPoolController::clearSelection() {
    State next = state();
    next.selectedIds.clear();
    setState(std::move(next));
    // Read after setState, so the caller gets the state with the selection already empty.
    return state();
}

QCoro::Task<ShipmentPage> DispatchPoolController::fetch(const State& loading) {
    // Filter and cursor come from the state handed in for this load, so they belong to the same
    // request.
    return readShipmentPage(repository_, loading.query, loading.paging.currentCursor());
}

void DispatchPoolController::take(State& state, ShipmentPage page) { state.page = std::move(page); }

const NotifierProvider<DispatchPoolController> dispatchPoolProvider(
    [] { return std::make_unique<DispatchPoolController>(); });

}  // namespace tarvo
