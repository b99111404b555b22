/*
 * Loads today's operations figures for the staff roles that may see them. A change of the refresh
 * counter or the profile starts it again, and other roles get a default result before the
 * repository is reached.
 */
#include "features/dashboard/presentation/providers/operations_today_provider.h"

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/data/repositories/dashboard_repository.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/providers/today_refresh_provider.h"
#include "framework/state/one_run_per_turn.h"

namespace tarvo {

namespace {

bool seesOperationsToday(UserRole role) {
    return role == UserRole::platformOwner || role == UserRole::admin || role == UserRole::operation ||
           role == UserRole::hubManager || role == UserRole::customerService;
}

}  // namespace

const FutureProvider<OperationsToday> operationsTodayProvider([](Ref& ref) -> QCoro::Task<OperationsToday> {
    // Watched before the first wait, so a bump during the profile's loading is noticed too.
    ref.watch(todayRefreshProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    // A missing profile is treated like a role outside the list: an empty OperationsToday comes
    // back with no request.
    if (!profile || !seesOperationsToday(profile->role)) co_return OperationsToday();
    const std::shared_ptr<DashboardRepository> repository = ref.read(dashboardRepositoryProvider);
    // Operational changes come in bursts (a bulk assignment bumps once per shipment): one read per turn.
    co_await oneRunPerTurn(ref);
    co_return OperationsToday::fromJsonSafe(co_await repository->fetchOperationsToday());
});

}  // namespace tarvo
