/*
 * Reads merchant lists and a courier's performance report through the signed-in user's repository.
 * The two merchant lists await the profile first, and its role and company decide whether a
 * request is made at all and for whom. They watch both repository and profile, so a change of
 * either runs the lookup again.
 */
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"

#include "core/providers/refresh_counters.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "framework/state/one_run_per_turn.h"

namespace tarvo {

const FutureProvider<QList<Json>> merchantDirectoryProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(shipmentRepositoryProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    // These profiles get an empty list rather than an error, and no request goes out.
    if (!profile || profile->role == UserRole::merchant || profile->role == UserRole::courier) co_return QList<Json>();
    const bool everyCompany = profile->role == UserRole::platformOwner;
    // A new profile and a refresh in the same turn (the dashboard's) read it once.
    co_await oneRunPerTurn(ref);
    co_return co_await repository->getProfilesByRole(everyCompany ? std::nullopt : profile->companyId);
});

const FutureProvider<QList<Json>> bulkUploadMerchantsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(shipmentRepositoryProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    if (!profile || profile->role == UserRole::merchant) co_return QList<Json>();
    // Without a company of its own the profile has nobody to import for; never every company's merchants.
    if (!profile->companyId || profile->companyId->trimmed().isEmpty()) co_return QList<Json>();
    co_return co_await repository->getProfilesByRole(profile->companyId);
});

// Each distinct pair of start and end is an entry of its own, so a caller passing the current time
// as the end gets a new read whenever that time has moved on; steady bounds, such as a day's,
// share one.
const FutureProviderFamily<Json, CourierPerformanceKey> courierPerformanceReportProvider(
    [](Ref& ref, const CourierPerformanceKey& key) -> QCoro::Task<Json> {
        ref.watch(todayRefreshProvider);
        const auto repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->getCourierPerformanceReport(key.start, key.end);
    });

}  // namespace tarvo
