#include "features/shipment/presentation/providers/shipment_lookup_providers.h"

#include "core/providers/brand_providers.h"
#include "core/providers/auth_providers.h"
#include "core/providers/today_refresh_provider.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

const FutureProvider<std::optional<QString>> publicTrackingCompanyCodeProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<QString>> {
        co_await ref.watch(publicTenantContextProvider.future());
        co_return std::nullopt;
    });

const FutureProviderFamily<std::optional<Shipment>, ShipmentTrackingKey> trackingProvider(
    [](Ref& ref, const ShipmentTrackingKey& key) -> QCoro::Task<std::optional<Shipment>> {
        const auto repository = ref.read(shipmentRepositoryProvider);
        const std::optional<QString> companyCode = co_await ref.watch(publicTrackingCompanyCodeProvider.future());
        co_return co_await repository->trackShipment(key.awb, companyCode, key.phoneLast4);
    });

const FutureProviderFamily<QList<Json>, ShipmentHistoryKey> shipmentHistoryProvider(
    [](Ref& ref, const ShipmentHistoryKey& key) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.read(shipmentRepositoryProvider);
        const std::optional<QString> companyCode = co_await ref.watch(publicTrackingCompanyCodeProvider.future());
        co_return co_await repository->getShipmentHistory(key.shipmentId, companyCode, key.phoneLast4);
    });

const FutureProvider<QList<Json>> merchantDirectoryProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(shipmentRepositoryProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    if (!profile || profile->role == UserRole::merchant || profile->role == UserRole::courier) co_return QList<Json>();
    const bool everyCompany = profile->role == UserRole::platformOwner;
    co_return co_await repository->getProfilesByRole(everyCompany ? std::nullopt : profile->companyId);
});

const FutureProviderFamily<Json, CourierPerformanceKey> courierPerformanceReportProvider(
    [](Ref& ref, const CourierPerformanceKey& key) -> QCoro::Task<Json> {
        ref.watch(todayRefreshProvider);
        const auto repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->getCourierPerformanceReport(key.start, key.end);
    });

}  // namespace tarvo
