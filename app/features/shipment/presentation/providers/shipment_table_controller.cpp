/*
 * Keeps the shipment table's query and loads its pages, leaving the search delay and the running
 * of loads to the base class. build picks the repository and the first query; setQuery and
 * setSearch replace the query; the base then gets the answer from fetch and has take put it into
 * the state.
 */
#include "features/shipment/presentation/providers/shipment_table_controller.h"

#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"

namespace tarvo {

ShipmentTableController::ShipmentTableController(std::chrono::milliseconds searchDelay)
    : PagedListController(timedWait(searchDelay)) {}

ShipmentTableController::~ShipmentTableController() = default;

ShipmentTableController::State ShipmentTableController::build() {
    repository_ = ref().watch(shipmentRepositoryProvider);
    State initial;
    // Read, not watched: emptying the slot afterwards must not rebuild the table.
    initial.query = ref().read(shipmentTableBootstrapProvider).value_or(ShipmentQuery());
    return start(std::move(initial));
}

void ShipmentTableController::setQuery(const std::function<ShipmentQuery(const ShipmentQuery&)>& change) {
    State next = state();
    next.query = change(state().query);
    // Equal signatures count as the same query, so the page and its position stay as they are.
    if (next.query.signature() == state().query.signature()) return;
    loadFirstPage(std::move(next));
}

void ShipmentTableController::setSearch(const QString& text) {
    State searched = state();
    searched.query = state().query.copyWith({.search = text});
    if (searched.query.signature() == state().query.signature()) return;
    searchLater(std::move(searched));
}

QCoro::Task<ShipmentPageWithSummary> ShipmentTableController::fetch(const State& loading) {
    return readShipmentPageWithSummary(repository_, loading.query, loading.paging.currentCursor());
}

void ShipmentTableController::take(State& state, ShipmentPageWithSummary answer) {
    state.page = std::move(answer.page);
    state.summary = std::move(answer.summary);
}

}  // namespace tarvo
