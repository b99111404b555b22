#include "features/platform/presentation/providers/platform_companies_provider.h"

#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

const FutureProvider<QList<PlatformCompanySummary>> platformCompaniesProvider(
    [](Ref& ref) -> QCoro::Task<QList<PlatformCompanySummary>> {
        ref.watch(currentUserIdProvider);  // another user's list is never shown
        LaravelPlatformApi api(LaravelScope::backend());
        QList<PlatformCompanySummary> companies;
        for (const Json& row : co_await api.companies()) companies.append(PlatformCompanySummary::fromJson(row));
        co_return companies;
    });

}  // namespace tarvo
