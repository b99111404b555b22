/*
 * Chooses the list of selectable companies by the profile's role, combining the repository's
 * directory with the result of the current company provider.
 */
#include "features/platform/presentation/providers/shipping_companies_provider.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/repositories/shipping_company_repository.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/platform/presentation/providers/shipping_company_repository_provider.h"

namespace tarvo {

const FutureProvider<QList<ShippingCompany>> shippingCompaniesProvider(
    [](Ref& ref) -> QCoro::Task<QList<ShippingCompany>> {
        const auto repository = ref.watch(shippingCompanyRepositoryProvider);
        // The role is not known yet, so the own company is requested for the platform owner too,
        // whose list does not use it.
        QCoro::Task<std::optional<ShippingCompany>> own = ref.watch(currentShippingCompanyProvider.future());
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        // Awaited on every path, since the task already runs; its failure reads as no company.
        std::optional<ShippingCompany> company;
        try {
            company = co_await std::move(own);
        } catch (...) {
        }
        if (!profile) co_return QList<ShippingCompany>{};
        // This read stands outside the try, so its failure reaches the readers as an error, unlike
        // a failure of the own company.
        if (profile->role == UserRole::platformOwner) co_return co_await repository->listCompanies();
        co_return company ? QList<ShippingCompany>{*company} : QList<ShippingCompany>{};
    });

}  // namespace tarvo
