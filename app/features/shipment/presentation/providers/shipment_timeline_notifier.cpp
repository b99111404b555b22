/*
 * Reads one shipment's timeline page by page and publishes the events loaded so far. Each build
 * queues a first-page read in reads_; loadMore waits its turn in that queue, then readNextPage
 * fetches from loadedCount onward. A page read that resumes checks first that the notifier still
 * lives, then that no newer build has begun, and otherwise drops its answer.
 */
#include "features/shipment/presentation/providers/shipment_timeline_notifier.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/async/outcome.h"

namespace tarvo {

ShipmentTimelineNotifier::ShipmentTimelineNotifier(QString shipmentId) : shipmentId_(std::move(shipmentId)) {}

ShipmentTimelineNotifier::~ShipmentTimelineNotifier() = default;

ShipmentTimelineNotifier::State ShipmentTimelineNotifier::build() {
    ref().watch(shipmentDetailRefreshProvider);
    repository_ = ref().watch(shipmentRepositoryProvider);
    // Numbers the build: if a refresh raises builds_ from 1 to 2 while the first read is under
    // way, that read finds that 1 is not 2 and drops its answer.
    const std::uint64_t build = ++builds_;
    const std::weak_ptr<int> alive = lifetime_;
    return duringBuild_.run(State::loading(), [&] {
        auto read = [this, alive, build, repository = repository_]() -> QCoro::Task<void> {
            // The queue may start this only after the notifier is gone, so the check comes before
            // the member call.
            if (!alive.expired()) co_await readFirstPage(build, repository);
        };
        launch(reads_.run(std::move(read)), "Reading a shipment timeline");
    });
}

QCoro::Task<void> ShipmentTimelineNotifier::readFirstPage(std::uint64_t build,
                                                          std::shared_ptr<const ShipmentRepository> repository) {
    const std::weak_ptr<int> alive = lifetime_;
    const QString id = shipmentId_;
    auto read = co_await detail::awaitOutcome([&] { return repository->getShipmentTimelinePage(id, 0); });
    // alive is tested first, since builds_ is itself a member and may no longer exist.
    if (alive.expired() || build != builds_) co_return;  // a newer build reads its own first page
    if (read.failed()) {
        publish(State::error(read.error()));
        co_return;
    }
    ShipmentTimelinePage page = read.take();
    ShipmentTimelineState state;
    state.loadedCount = page.events.size();
    state.events = std::move(page.events);
    state.hasMore = page.hasMore;
    publish(State::data(std::move(state)));
}

QCoro::Task<void> ShipmentTimelineNotifier::loadMore() {
    const std::weak_ptr<int> alive = lifetime_;
    // Queued behind a first page still being read; an empty queue starts at once.
    co_await reads_.run([]() -> QCoro::Task<void> { co_return; });
    if (alive.expired()) co_return;
    co_await readNextPage();
}

QCoro::Task<void> ShipmentTimelineNotifier::readNextPage() {
    const ShipmentTimelineState current = state().hasValue() ? state().value() : ShipmentTimelineState();
    if (!current.hasMore || current.isLoadingMore || shipmentId_.isEmpty()) co_return;
    ShipmentTimelineState loading = current;
    // Set before the read suspends, as this read runs outside the queue: a second loadMore finds
    // the flag and returns.
    loading.isLoadingMore = true;
    setState(State::data(loading));

    const std::weak_ptr<int> alive = lifetime_;
    const std::uint64_t build = builds_;
    const auto repository = repository_;
    const QString id = shipmentId_;
    auto read = co_await detail::awaitOutcome([&] { return repository->getShipmentTimelinePage(id, current.loadedCount); });
    if (alive.expired() || build != builds_) co_return;
    if (read.failed()) {
        setState(State::error(read.error()));
        co_return;
    }
    ShipmentTimelinePage page = read.take();
    // Copied from the state before the flag was set, so isLoadingMore is false again. With 20
    // events loaded and 7 more arriving, loadedCount becomes 27, the offset of the next page.
    ShipmentTimelineState next = current;
    next.events.append(page.events);
    next.hasMore = page.hasMore;
    next.loadedCount = next.events.size();
    setState(State::data(std::move(next)));
}

void ShipmentTimelineNotifier::publish(State next) {
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

}  // namespace tarvo
