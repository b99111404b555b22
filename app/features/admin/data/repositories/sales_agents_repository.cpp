/*
 * Hands the caller's JSON body to the finance API to create a sales agent, and finishes when that
 * does.
 */
#include "features/admin/data/repositories/sales_agents_repository.h"

#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

QCoro::Task<void> SalesAgentsRepository::storeAgent(Json body) const {
    LaravelFinanceApi api(LaravelScope::backend());
    co_await api.storeSalesAgent(std::move(body));
}

}  // namespace tarvo
