/*
 * Sends the set-up's reads and saves through the REST client and turns the preferences replies
 * into CompanySetupState. fetch and save share one reply reader, so a save hands back a state in
 * the same form as a fresh read.
 */
#include "features/company_setup/data/repositories/company_setup_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "features/company_setup/data/models/company_setup_state.h"

namespace tarvo {

namespace {

CompanySetupState setupStateOf(const Json& answer) {
    const auto data = answer.find("data");
    // A reply without "data" becomes a null value, which fromJson turns into the defaults instead
    // of an error.
    return CompanySetupState::fromJson(data != answer.end() ? *data : Json());
}

Json bulkZonesBody(QList<Json> rows) {
    Json body{{"zones", Json::array()}};
    // The rows were taken by value, so each can be moved into the body.
    for (Json& row : rows) body["zones"].push_back(std::move(row));
    return body;
}

}  // namespace

QCoro::Task<CompanySetupState> CompanySetupRepository::fetch() const {
    co_return setupStateOf(co_await LaravelScope::backend().get(endpoints::companyPreferences.collection()));
}

QCoro::Task<CompanySetupState> CompanySetupRepository::save(Json changes) const {
    co_return setupStateOf(
        co_await LaravelScope::backend().put(endpoints::companyPreferences.collection(), std::move(changes)));
}

QCoro::Task<void> CompanySetupRepository::saveZones(QList<Json> rows) const {
    if (rows.isEmpty()) co_return;
    co_await LaravelScope::backend().post(endpoints::zones.collectionAction(u"bulk"_s), bulkZonesBody(std::move(rows)));
}

}  // namespace tarvo
