#include "features/dashboard/presentation/providers/operations_today_provider.h"

#include "core/network/laravel/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/today_refresh_provider.h"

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
    if (!profile || !seesOperationsToday(profile->role)) co_return OperationsToday();
    co_return OperationsToday::fromJsonSafe(co_await LaravelOperationsApi(LaravelScope::backend()).today());
});

}  // namespace tarvo
