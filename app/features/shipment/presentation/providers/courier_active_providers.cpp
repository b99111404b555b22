/*
 * Loads the signed-in courier's active shipments and falls back to the copy on the device when the
 * backend read fails. The list provider sends one fixed query; success clears the served-from
 * state and saves the rows, failure looks up the user's copy and publishes its saving time.
 */
#include "features/shipment/presentation/providers/courier_active_providers.h"

#include "core/providers/refresh_counters.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

#include <exception>

namespace tarvo {

namespace {

constexpr int kActivePageSize = 200;

ShipmentQuery activeShipmentsQuery() {
    ShipmentQuery query;
    query.statuses = {ShipmentStatus::outForDelivery, ShipmentStatus::notReceivedFromCourier,
                      ShipmentStatus::rescheduled};
    query.rowState = ShipmentRowState::active;
    query.sortField = ShipmentSortField::createdAt;
    query.sortDirection = SortDirection::desc;
    query.pageSize = kActivePageSize;
    return query;
}

}  // namespace

const Provider<std::shared_ptr<const CourierActiveCache>> courierActiveCacheProvider(
    [](Ref&) { return std::make_shared<const CourierActiveCache>(); });

CourierActiveServedFrom::State CourierActiveServedFrom::build() {
    // Watched for the dependency alone: a change of user rebuilds the state to nothing.
    ref().watch(currentUserIdProvider);
    return std::nullopt;
}

const NotifierProvider<CourierActiveServedFrom> courierActiveServedFromProvider;

const FutureProvider<QList<Shipment>> courierActiveShipmentsProvider([](Ref& ref) -> QCoro::Task<QList<Shipment>> {
    ref.watch(todayRefreshProvider);
    const std::optional<QString> userId = ref.watch(currentUserIdProvider);
    const auto repository = ref.watch(shipmentRepositoryProvider);
    const auto cache = ref.read(courierActiveCacheProvider);

    const ShipmentQuery query = activeShipmentsQuery();
    std::optional<ShipmentPage> page;
    // The error is carried out of the handler because C++ allows no co_await inside a catch block,
    // and the fallback has to await the cache.
    std::exception_ptr failure;
    try {
        page = co_await repository->fetchShipmentPage(query);
    } catch (...) {
        failure = std::current_exception();
    }
    // Read through the ref after each wait: an overtaken load stops there, touching nothing.
    if (page) {
        // Comes before the save, so that an overtaken load stops here and does not rewrite the
        // copy.
        ref.read(courierActiveServedFromProvider.notifier()).set(std::nullopt);
        if (userId) co_await cache->save(*userId, page->rows);
        co_return page->rows;
    }
    // The failure is set here: the page is empty only when the catch block ran.
    if (!userId) std::rethrow_exception(failure);
    const std::optional<CourierActiveCopy> copy = co_await cache->load(*userId);
    // Without a copy the caller gets the load's own error.
    if (!copy) std::rethrow_exception(failure);
    ref.read(courierActiveServedFromProvider.notifier()).set(copy->savedAt);
    co_return copy->rows;
});

}  // namespace tarvo
