/*
 * Chooses between two sources of dashboard numbers by role key and shapes either reply into one
 * stats object. The company-wide path goes through the injected runner, while the period path
 * calls the REST client directly, so replacing the runner affects only the first.
 */
#include "features/dashboard/data/repositories/dashboard_repository.h"

#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/dashboard/data/models/dashboard_period.h"
#include "features/dashboard/data/models/dashboard_stats.h"

namespace tarvo {

namespace {

bool readsCompanyWideStats(const QString& roleKey) {
    return roleKey == u"platform_owner" || roleKey == u"admin" || roleKey == u"operation";
}

}  // namespace

DashboardRepository::DashboardRepository(NamedQueryRunner runner) : runner_(std::move(runner)) {}

// The query name is ignored; the same dashboard request goes out for any name.
QCoro::Task<Json> DashboardRepository::defaultRpc(QString) {
    co_return co_await LaravelShipmentApi(LaravelScope::backend()).fetchDashboard();
}

QCoro::Task<Json> DashboardRepository::getStats(QString userId, QString roleKey, DashboardPeriodWindow window) const {
    if (readsCompanyWideStats(roleKey)) co_return companyWideDashboardStats(co_await runner_(u"dashboard_counts"_s));
    // An unknown or empty role key lands here too.
    const Json filters = dashboardSummaryFilters(roleKey, userId, window);
    co_return periodDashboardStats(co_await LaravelShipmentApi(LaravelScope::backend()).fetchSummary(filters));
}

}  // namespace tarvo
