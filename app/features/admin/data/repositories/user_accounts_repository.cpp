/*
 * Runs the backend calls behind account administration and reshapes what comes back. Form helpers
 * such as newAccountBody build the request bodies, except for sales assignments, whose body the
 * caller supplies. Methods share no state and can be called in any order. pickDefaultRule is a
 * plain function over rules already loaded, so it needs no request of its own.
 */
#include "features/admin/data/repositories/user_accounts_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/json_record_fields.h"
#include "features/admin/data/models/account_forms.h"
#include "features/admin/data/models/user_rows.h"

namespace tarvo {

namespace {

constexpr int kUserListLimit = 500;

}  // namespace

QCoro::Task<QList<Json>> UserAccountsRepository::listUsers() const {
    LaravelPlatformApi api(LaravelScope::backend());
    const Json answer = co_await api.adminUsers(Json{{"limit", kUserListLimit}});
    co_return userRowsOf(answer);
}

QCoro::Task<QString> UserAccountsRepository::createAccount(NewAccount account) const {
    LaravelPlatformApi api(LaravelScope::backend());
    const Json answer = co_await api.createUser(newAccountBody(account));
    co_return idField(answer, "id");
}

QCoro::Task<void> UserAccountsRepository::updateProfile(QString accountId, ProfileUpdate update) const {
    // The store name decides the path alone; the body is built from the same update either way.
    const QString path = update.storeName ? endpoints::profiles.memberAction(accountId, u"merchant-details"_s)
                                          : endpoints::profiles.member(accountId);
    co_await LaravelScope::backend().patch(path, profileUpdateBody(update));
}

QCoro::Task<void> UserAccountsRepository::storeDefaultRule(QString merchantId, MerchantPrices prices) const {
    LaravelFinanceApi api(LaravelScope::backend());
    co_await api.storePricingRule(defaultRuleBody(merchantId, prices));
}

QCoro::Task<void> UserAccountsRepository::assignSalesAgent(Json body) const {
    LaravelFinanceApi api(LaravelScope::backend());
    co_await api.assignSalesAgent(std::move(body));
}

QCoro::Task<std::optional<Json>> UserAccountsRepository::loadDefaultRule(QString merchantId) const {
    LaravelFinanceApi api(LaravelScope::backend());
    co_return pickDefaultRule(co_await api.pricingRules(merchantId));
}

QCoro::Task<std::optional<Json>> UserAccountsRepository::loadActiveAssignment(QString merchantId) const {
    LaravelFinanceApi api(LaravelScope::backend());
    const QList<Json> rows = co_await api.salesAssignments(Json{{"merchant_id", merchantId}, {"is_active", "true"}});
    // first() must not be called on an empty list, so a merchant without an active assignment is
    // answered here.
    if (rows.isEmpty()) co_return std::nullopt;
    co_return rows.first();
}

std::optional<Json> pickDefaultRule(const QList<Json>& rules) {
    // Holds the first active rule with a zone while the search for one without goes on. For active
    // rules A (zone 3), B (zone 5) and C (no zone) the result is C; without C it is A; with no
    // active rule it stays nullopt.
    std::optional<Json> anyZone;
    for (const Json& rule : rules) {
        if (isJsonFalse(presentField(rule, "is_active"))) continue;
        if (!presentField(rule, "zone_id")) return rule;
        if (!anyZone) anyZone = rule;
    }
    return anyZone;
}

}  // namespace tarvo
