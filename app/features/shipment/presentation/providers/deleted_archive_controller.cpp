/*
 * Drives the paged list of deleted shipments by turning each filter change into a new state for
 * the base controller. Setters copy the current state, change one filter and pass the copy on; the
 * base then calls fetch() for the rows and take() to store them.
 */
#include "features/shipment/presentation/providers/deleted_archive_controller.h"

#include "features/shipment/presentation/providers/shipment_list_reads.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

DeletedArchiveController::DeletedArchiveController(std::chrono::milliseconds searchDelay)
    : PagedListController(timedWait(searchDelay), {.pagesOnlyWhenIdle = true}) {}

DeletedArchiveController::~DeletedArchiveController() = default;

DeletedArchiveController::State DeletedArchiveController::build() {
    repository_ = ref().watch(shipmentRepositoryProvider);
    return start(State());
}

void DeletedArchiveController::setSearch(const QString& text) {
    // Unchanged text must not start another wait and load.
    if (text == state().search) return;
    State searched = state();
    searched.search = text;
    searchLater(std::move(searched));
}

void DeletedArchiveController::setStatus(std::optional<ShipmentStatus> status) {
    const QList<ShipmentStatus> statuses = status ? QList<ShipmentStatus>{*status} : QList<ShipmentStatus>();
    if (statuses == state().statuses) return;
    // The copy carries the current search text along, so the two filters combine.
    State chosen = state();
    chosen.statuses = statuses;
    loadFirstPage(std::move(chosen));
}

void DeletedArchiveController::clearFilters() {
    // Drops a search still waiting for its delay, as the load below replaces it.
    cancelSearch();
    State cleared = state();
    cleared.search.clear();
    cleared.statuses.clear();
    loadFirstPage(std::move(cleared));
}

QCoro::Task<ShipmentPage> DeletedArchiveController::fetch(const State& loading) {
    return readShipmentPage(repository_, loading.query(), loading.paging.currentCursor());
}

void DeletedArchiveController::take(State& state, ShipmentPage page) { state.page = std::move(page); }

}  // namespace tarvo
