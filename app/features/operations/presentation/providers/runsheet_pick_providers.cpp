/*
 * Offers two shipment reads as providers: a list cached per branch and a function that looks up
 * one tracking code. Both get the repository by watching its provider, so a replaced repository
 * rebuilds them.
 */
#include "features/operations/presentation/providers/runsheet_pick_providers.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

#include <memory>

namespace tarvo {

namespace {

using ShipmentRepositoryPtr = std::shared_ptr<const ShipmentRepository>;

// The repository stays alive in the frame for as long as its look-up runs.
QCoro::Task<std::optional<Shipment>> lookUpTracking(ShipmentRepositoryPtr repository, QString code) {
    co_return co_await repository->findShipmentByTracking(std::move(code));
}

}  // namespace

const FutureProviderFamily<QList<Shipment>, qint64> runsheetReadyShipmentsProvider(
    [](Ref& ref, const qint64& hubId) -> QCoro::Task<QList<Shipment>> {
        // This local pointer lives in the coroutine frame and keeps the repository alive until the
        // fetch ends, even if the provider has moved on to another.
        const ShipmentRepositoryPtr repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->fetchReadyForRunsheet(hubId);
    });

const Provider<ShipmentTrackingLookup> shipmentTrackingLookupProvider([](Ref& ref) -> ShipmentTrackingLookup {
    ShipmentRepositoryPtr repository = ref.watch(shipmentRepositoryProvider);
    // The function holds its own share of the repository and passes a copy to each look-up, so a
    // look-up still running doesn't depend on the function object staying alive.
    return [repository](QString code) { return lookUpTracking(repository, std::move(code)); };
});

}  // namespace tarvo
