#include "features/shipment/presentation/providers/shipment_table_controller.h"

#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"

namespace tarvo {

ShipmentTableController::ShipmentTableController(std::chrono::milliseconds searchDelay)
    : searchDebouncer_(searchDelay) {}

ShipmentTableController::~ShipmentTableController() = default;

ShipmentTableController::State ShipmentTableController::build() {
    repository_ = ref().watch(shipmentRepositoryProvider);
    searchDebouncer_.cancel();
    State initial;
    initial.query = ref().read(shipmentTableBootstrapProvider).value_or(ShipmentQuery());
    initial.isLoading = true;
    return duringBuild_.run(initial, [&] {
        reads_.start(repository_, initial.query, std::nullopt, true, [this](auto answer) { apply(std::move(answer)); });
    });
}

void ShipmentTableController::setQuery(const std::function<ShipmentQuery(const ShipmentQuery&)>& change) {
    ShipmentQuery next = change(state().query);
    if (next.signature() == state().query.signature()) return;
    load(std::move(next), ShipmentPageStack());
}

void ShipmentTableController::setSearch(const QString& text) {
    ShipmentQuery next = state().query.copyWith({.search = text});
    if (next.signature() == state().query.signature()) return;
    State searched = state();
    searched.query = std::move(next);
    setState(std::move(searched));
    searchDebouncer_.call([this] { load(state().query, ShipmentPageStack()); });
}

void ShipmentTableController::refresh() { load(state().query, state().paging); }

void ShipmentTableController::nextPage() {
    const auto& page = state().page;
    if (!page || !page->nextCursor) return;
    ShipmentPageStack paging = state().paging;
    paging.push(*page->nextCursor);
    load(state().query, std::move(paging));
}

void ShipmentTableController::prevPage() {
    if (state().paging.currentPageIndex == 0) return;
    ShipmentPageStack paging = state().paging;
    paging.pop();
    load(state().query, std::move(paging));
}

void ShipmentTableController::load(ShipmentQuery query, ShipmentPageStack paging) {
    State loading = state();
    loading.query = std::move(query);
    loading.isLoading = true;
    loading.error = nullptr;
    loading.paging = std::move(paging);
    const std::optional<ShipmentPageCursor> cursor = loading.paging.currentCursor();
    const ShipmentQuery read = loading.query;
    setState(std::move(loading));
    reads_.start(repository_, read, cursor, true, [this](auto answer) { apply(std::move(answer)); });
}

void ShipmentTableController::apply(LatestShipmentRead::Answer answer) {
    State next = current();
    next.isLoading = false;
    next.error = answer.failure();
    if (!next.error) {
        next.page = answer.page.take();
        next.summary = answer.summary->take();
    }
    publish(std::move(next));
}

ShipmentTableController::State ShipmentTableController::current() const {
    return duringBuild_.running() ? duringBuild_.pending() : state();
}

void ShipmentTableController::publish(State next) {
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

}  // namespace tarvo
