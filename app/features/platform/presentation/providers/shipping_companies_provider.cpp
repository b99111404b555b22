#include "features/platform/presentation/providers/shipping_companies_provider.h"

#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"

namespace tarvo {

const FutureProvider<QList<ShippingCompany>> shippingCompaniesProvider(
    [](Ref& ref) -> QCoro::Task<QList<ShippingCompany>> {
        QCoro::Task<std::optional<ShippingCompany>> own = ref.watch(currentShippingCompanyProvider.future());
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        // Awaited on every path, since the task already runs; its failure reads as no company.
        std::optional<ShippingCompany> company;
        try {
            company = co_await std::move(own);
        } catch (...) {
        }
        if (!profile) co_return QList<ShippingCompany>{};
        if (profile->role == UserRole::platformOwner) {
            LaravelPlatformApi api(LaravelScope::backend());
            QList<ShippingCompany> companies;
            for (const Json& row : co_await api.companies()) {
                if (std::optional<ShippingCompany> listed = ShippingCompany::fromJson(row)) companies.append(*listed);
            }
            co_return companies;
        }
        co_return company ? QList<ShippingCompany>{*company} : QList<ShippingCompany>{};
    });

}  // namespace tarvo
