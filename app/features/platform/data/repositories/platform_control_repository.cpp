/*
 * Carries the platform owner's actions on tenant companies to the backend. A LaravelPlatformApi is
 * built for each call over the shared backend scope, so calls share nothing else here and need no
 * order among themselves. Reads await JSON and turn it into values; writes hand their arguments on
 * and wait for the answer, so an exception from the API passes through the co_await to the caller.
 */
#include "features/platform/data/repositories/platform_control_repository.h"

#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

QCoro::Task<QList<PlatformCompanySummary>> PlatformControlRepository::listCompanies() const {
    const QList<Json> rows = co_await LaravelPlatformApi(LaravelScope::backend()).companies();
    QList<PlatformCompanySummary> companies;
    companies.reserve(rows.size());
    for (const Json& row : rows) companies.append(PlatformCompanySummary::fromJson(row));
    co_return companies;
}

QCoro::Task<void> PlatformControlRepository::setCompanyStatus(QString companyId, QString status, QString reason) const {
    co_await LaravelPlatformApi(LaravelScope::backend()).setCompanyStatus(companyId, status, reason);
}

QCoro::Task<void> PlatformControlRepository::updateCompanyIdentity(QString companyId, CompanyIdentityChange change) const {
    Json body = Json::object();
    body["name"] = change.name;
    // An absent optional leaves its key out of the body, while one that holds an empty text still
    // sends the key with "".
    if (change.logoUrl) body["logo_url"] = *change.logoUrl;
    if (change.contactPhone) body["contact_phone"] = *change.contactPhone;
    if (change.supportPhone) body["support_phone"] = *change.supportPhone;
    body["primary_color"] = change.primaryColor;
    body["country_code"] = change.countryCode;
    body["currency_code"] = change.currencyCode;
    co_await LaravelPlatformApi(LaravelScope::backend()).updateCompanyIdentity(companyId, std::move(body));
}

QCoro::Task<void> PlatformControlRepository::setCompanyDomains(QString companyId, QString slug,
                                                               std::optional<QString> customDomain) const {
    // The API takes the custom domain before the slug, the reverse of this method's own order.
    co_await LaravelPlatformApi(LaravelScope::backend()).setCompanyDomains(companyId, customDomain, slug);
}

QCoro::Task<Json> PlatformControlRepository::getCompanyDetail(QString companyId) const {
    const std::optional<Json> reply = co_await LaravelPlatformApi(LaravelScope::backend()).company(companyId);
    // No answer, or one that is a list, a text or a number, becomes {}, so a caller can look up
    // keys without checking the kind first.
    co_return reply && reply->is_object() ? *reply : Json::object();
}

QCoro::Task<void> PlatformControlRepository::setCompanyLinehaul(QString companyId, bool enabled) const {
    co_await LaravelPlatformApi(LaravelScope::backend()).setCompanyLinehaul(companyId, enabled);
}

}  // namespace tarvo
