#include "features/shipment/presentation/providers/deleted_archive_controller.h"

#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

DeletedArchiveController::DeletedArchiveController(std::chrono::milliseconds searchDelay)
    : searchDebouncer_(searchDelay) {}

DeletedArchiveController::~DeletedArchiveController() = default;

DeletedArchiveController::State DeletedArchiveController::build() {
    repository_ = ref().watch(shipmentRepositoryProvider);
    searchDebouncer_.cancel();
    State initial;
    initial.isLoading = true;
    return duringBuild_.run(initial, [&] {
        reads_.start(repository_, initial.query(), std::nullopt, false, [this](auto answer) { apply(std::move(answer)); });
    });
}

void DeletedArchiveController::setSearch(const QString& text) {
    if (text == state().search) return;
    State searched = state();
    searched.search = text;
    setState(std::move(searched));
    searchDebouncer_.call([this] { loadFirstPage(state()); });
}

void DeletedArchiveController::setStatus(std::optional<ShipmentStatus> status) {
    const QList<ShipmentStatus> statuses = status ? QList<ShipmentStatus>{*status} : QList<ShipmentStatus>();
    if (statuses == state().statuses) return;
    State chosen = state();
    chosen.statuses = statuses;
    loadFirstPage(std::move(chosen));
}

void DeletedArchiveController::clearFilters() {
    searchDebouncer_.cancel();
    State cleared = state();
    cleared.search.clear();
    cleared.statuses.clear();
    loadFirstPage(std::move(cleared));
}

void DeletedArchiveController::refresh() { load(state()); }

void DeletedArchiveController::nextPage() {
    if (state().isLoading || !state().page || !state().page->nextCursor) return;
    State next = state();
    next.paging.push(*state().page->nextCursor);
    load(std::move(next));
}

void DeletedArchiveController::prevPage() {
    if (state().isLoading || state().paging.currentPageIndex == 0) return;
    State previous = state();
    previous.paging.pop();
    load(std::move(previous));
}

void DeletedArchiveController::loadFirstPage(State loading) {
    loading.paging.reset();
    load(std::move(loading));
}

void DeletedArchiveController::load(State loading) {
    loading.isLoading = true;
    loading.error = nullptr;
    const ShipmentQuery query = loading.query();
    const std::optional<ShipmentPageCursor> cursor = loading.paging.currentCursor();
    setState(std::move(loading));
    reads_.start(repository_, query, cursor, false, [this](auto answer) { apply(std::move(answer)); });
}

void DeletedArchiveController::apply(LatestShipmentRead::Answer answer) {
    State next = current();
    next.isLoading = false;
    next.error = answer.failure();
    if (!next.error) next.page = answer.page.take();
    publish(std::move(next));
}

DeletedArchiveController::State DeletedArchiveController::current() const {
    return duringBuild_.running() ? duringBuild_.pending() : state();
}

void DeletedArchiveController::publish(State next) {
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

}  // namespace tarvo
