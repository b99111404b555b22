#include "features/company_setup/presentation/screens/company_zones_access.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "features/shipment/data/models/zone.h"

namespace tarvo {

namespace {

QueryParams companyZonesQuery() { return QueryParams{{u"per_page"_s, u"100"_s}}; }

}  // namespace

// Until the shared zone list provider is on this branch, the set-up reads the list itself the way that
// provider does, so priced tiers still update the zones the company has instead of adding new ones.
QCoro::Task<QList<Zone>> readCompanyZones(ProviderContainer&) {
    const Json answer = co_await LaravelScope::backend().get(endpoints::zones.collection(), companyZonesQuery());
    QList<Zone> zones;
    for (const Json& row : objectList(answer)) zones.append(Zone::fromJson(row));
    co_return zones;
}

void forgetCompanyZones(ProviderContainer&) {}

}  // namespace tarvo
