/*
 * Works out the signed-in user's company from two asynchronous sources, the profile and the brand,
 * and turns to the repository only when the brand cannot answer for the profile's company id.
 */
#include "features/platform/presentation/providers/current_company_provider.h"

#include "core/providers/brand_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/repositories/shipping_company_repository.h"
#include "features/platform/presentation/providers/shipping_company_repository_provider.h"

namespace tarvo {

const FutureProvider<std::optional<ShippingCompany>> currentShippingCompanyProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<ShippingCompany>> {
        // Every dependency is taken before the first wait.
        const auto repository = ref.watch(shippingCompanyRepositoryProvider);
        const std::optional<BrandConfig> inForce = ref.watch(activeBrandProvider);
        // The future is taken here but awaited after the profile, which keeps this watch ahead of
        // the first suspension.
        QCoro::Task<std::optional<BrandConfig>> companyBrand = ref.watch(brandConfigProvider.future());
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        const std::optional<BrandConfig> loaded = co_await std::move(companyBrand);
        const std::optional<BrandConfig> brand = loaded ? loaded : inForce;
        if (!profile || !profile->companyId || profile->companyId->trimmed().isEmpty()) co_return std::nullopt;
        const QString companyId = *profile->companyId;
        // A blank brand id counts as a match. With profile id "c7", brands with id "" or "c7"
        // answer without a read, while "c9" goes on to the repository.
        if (brand && (brand->id.trimmed().isEmpty() || brand->id == companyId))
            co_return ShippingCompany::fromBrand(*brand, companyId);
        if (std::optional<ShippingCompany> company = co_await repository->getCompanyById(companyId)) co_return company;
        if (brand) co_return ShippingCompany::fromBrand(*brand, companyId);
        co_return std::nullopt;
    });

}  // namespace tarvo
