/*
 * Reads today's operations figures for the roles that may see them. The refresh counter and the
 * profile are watched first, then the role decides between an empty result and a request, which
 * waits for oneRunPerTurn.
 */
#include "features/operations/presentation/providers/operations_today_provider.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/providers/refresh_counters.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/state/one_run_per_turn.h"

namespace tarvo {

namespace {

bool seesOperationsToday(UserRole role) {
    return role == UserRole::platformOwner || role == UserRole::admin || role == UserRole::operation ||
           role == UserRole::hubManager || role == UserRole::customerService;
}

}  // namespace

const FutureProvider<OperationsToday> operationsTodayProvider([](Ref& ref) -> QCoro::Task<OperationsToday> {
    ref.watch(todayRefreshProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    // Decided before the turn's wait, so a courier or a signed-out user gets the zeros without a
    // request.
    if (!profile || !seesOperationsToday(profile->role)) co_return OperationsToday();
    // Operational changes come in bursts (a bulk assignment bumps once per shipment): one read per turn.
    co_await oneRunPerTurn(ref);
    // The temporary API object lives until the whole expression ends, so it outlasts the awaited
    // request.
    co_return OperationsToday::fromJsonSafe(co_await LaravelOperationsApi(LaravelScope::backend()).today());
});

}  // namespace tarvo
