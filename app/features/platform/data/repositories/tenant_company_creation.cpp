/*
 * Creates a tenant company together with its first administrator in one request, with the
 * administrator nested under "admin", and reduces the answer to the stored id and code.
 */
#include "features/platform/data/repositories/tenant_company_creation.h"

#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"

#include <utility>

namespace tarvo {

QCoro::Task<CreatedTenantCompany> createTenantCompany(TenantCompanyCreation creation) {
    Json admin = Json::object();
    admin["name"] = creation.adminName;
    admin["email"] = creation.adminEmail;
    // The exchange leaves creation.adminPassword empty, so the parameter, which lives on through
    // the co_await, no longer holds the password.
    admin["password"] = std::exchange(creation.adminPassword, QString());
    Json body = Json::object();
    body["name"] = creation.name;
    body["code"] = creation.code;
    body["country_code"] = creation.countryCode;
    body["currency_code"] = creation.currencyCode;
    body["admin"] = std::move(admin);
    const Json created = co_await LaravelPlatformApi(LaravelScope::backend()).createCompany(std::move(body));
    // The id is read before the code, so when both are unusable the error names "id".
    co_return CreatedTenantCompany{.id = requiredTextField(presentField(created, "id"), "id"),
                                   .code = requiredTextField(presentField(created, "code"), "code")};
}

}  // namespace tarvo
