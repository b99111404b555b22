/*
 * Lists the merchants that can be priced, reads a merchant's rules and stores a new one. Filtering
 * happens in two places: the backend picks active merchants from the query, while inactive rules
 * are dropped here after they have been fetched.
 */
#include "features/admin/data/repositories/merchant_pricing_repository.h"

#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/admin/data/models/merchant_pricing.h"

namespace tarvo {

QCoro::Task<QList<Json>> MerchantPricingRepository::loadMerchants(std::optional<QString> companyId) const {
    // The flag is sent as the text "true", not as a JSON boolean.
    Json filters{{"role", "merchant"}, {"is_active", "true"}};
    if (companyId && !companyId->isEmpty()) filters["company_id"] = *companyId;
    LaravelOperationsApi api(LaravelScope::backend());
    co_return co_await api.allProfiles(filters);
}

QCoro::Task<QList<Json>> MerchantPricingRepository::loadActiveRules(QString merchantId) const {
    LaravelFinanceApi api(LaravelScope::backend());
    co_return activePricingRules(co_await api.pricingRules(merchantId));
}

QCoro::Task<void> MerchantPricingRepository::storeRule(Json body) const {
    LaravelFinanceApi api(LaravelScope::backend());
    co_await api.storePricingRule(std::move(body));
}

}  // namespace tarvo
