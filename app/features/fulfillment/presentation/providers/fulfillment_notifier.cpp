/*
 * Performs the two fulfillment writes by handing runAction a coroutine that fetches the
 * repository, awaits the write and then invalidates the affected list providers. The invalidations
 * follow the await, so a write that throws skips them.
 */
#include "features/fulfillment/presentation/providers/fulfillment_notifier.h"

#include "features/fulfillment/data/repositories/fulfillment_repository.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "framework/state/provider_container.h"

namespace tarvo {

const NotifierProvider<FulfillmentNotifier> fulfillmentNotifierProvider;

FulfillmentNotifier::State FulfillmentNotifier::build() {
    // The returned repository is ignored; the watch is there for the dependency, which rebuilds
    // this notifier whenever the repository is made again.
    ref().watch(fulfillmentRepositoryProvider);  // a new user starts from done
    return Controller<>::build();
}

QCoro::Task<ActionOutcome<FulfillmentOrder>> FulfillmentNotifier::createOrder(FulfillmentOrder order) {
    return runAction([this, order = std::move(order)]() -> QCoro::Task<FulfillmentOrder> {
        const auto repository = ref().read(fulfillmentRepositoryProvider);
        // Taken before the await, so that afterwards it can tell whether this build still stands.
        // ref() must not be used again until that check has passed; the created record is returned
        // either way.
        const detail::BuildStamp alive = lifetime();
        FulfillmentOrder created = co_await repository->createOrder(order);
        if (!alive.current()) co_return created;  // the container ended meanwhile
        ref().container().invalidate(fulfillmentOrdersProvider);
        ref().container().invalidate(fulfillmentInventoryProvider);
        co_return created;
    });
}

QCoro::Task<ActionOutcome<FulfillmentInboundRequest>> FulfillmentNotifier::createInboundRequest(
    FulfillmentInboundRequest request) {
    return runAction([this, request = std::move(request)]() -> QCoro::Task<FulfillmentInboundRequest> {
        const auto repository = ref().read(fulfillmentRepositoryProvider);
        const detail::BuildStamp alive = lifetime();
        FulfillmentInboundRequest created = co_await repository->createInboundRequest(request);
        if (!alive.current()) co_return created;  // the container ended meanwhile
        // Only the request list is invalidated here; unlike createOrder, this write leaves the
        // inventory provider alone.
        ref().container().invalidate(fulfillmentInboundRequestsProvider);
        co_return created;
    });
}

}  // namespace tarvo
