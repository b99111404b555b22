/*
 * Looks up a shipment and its history for public tracking. Both lookups first wait for the company
 * code, which in turn waits for the public tenant, so no repository call starts before the tenant
 * is known.
 */
#include "features/public_site/presentation/providers/public_tracking_providers.h"

#include "core/providers/brand_providers.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

// The tenant is awaited only for the order; its value is not used and the code is always absent.
const FutureProvider<std::optional<QString>> publicTrackingCompanyCodeProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<QString>> {
        co_await ref.watch(publicTenantContextProvider.future());
        co_return std::nullopt;
    });

// The last four phone digits are part of the key, so the same number with and without them is two
// separate lookups.
const FutureProviderFamily<std::optional<Shipment>, ShipmentTrackingKey> trackingProvider(
    [](Ref& ref, const ShipmentTrackingKey& key) -> QCoro::Task<std::optional<Shipment>> {
        const auto repository = ref.read(shipmentRepositoryProvider);
        const std::optional<QString> companyCode = co_await ref.watch(publicTrackingCompanyCodeProvider.future());
        co_return co_await repository->trackShipment(key.awb, companyCode, key.phoneLast4);
    });

// Unlike tracking, the history key has no optional part: the phone digits are a plain string that
// is passed on as it is.
const FutureProviderFamily<QList<Json>, ShipmentHistoryKey> shipmentHistoryProvider(
    [](Ref& ref, const ShipmentHistoryKey& key) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.read(shipmentRepositoryProvider);
        const std::optional<QString> companyCode = co_await ref.watch(publicTrackingCompanyCodeProvider.future());
        co_return co_await repository->getShipmentHistory(key.shipmentId, companyCode, key.phoneLast4);
    });

}  // namespace tarvo
