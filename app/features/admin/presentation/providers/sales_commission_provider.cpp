/*
 * Reads sales agents and commission entries straight from the backend APIs, with no repository
 * between. Each provider watches the user id, so a change of user drops what was loaded, even
 * where the value is a constant. The user accounts controller invalidates these providers after it
 * posts an assignment.
 */
#include "features/admin/presentation/providers/sales_commission_provider.h"

#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

namespace {

constexpr int kCommissionEntriesLimit = 500;

}  // namespace

QList<Json> commissionEntriesOf(const Json& unwrapped) {
    if (!unwrapped.is_object()) return {};
    const auto data = unwrapped.find("data");
    // Checks that "data" is a list before reading it: {"data": {}} and an object without "data"
    // both give an empty list, not an error.
    return data != unwrapped.end() && data->is_array() ? objectList(unwrapped) : QList<Json>{};
}

const FutureProvider<QList<Json>> salesAgentsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    ref.watch(currentUserIdProvider);
    LaravelPlatformApi api(LaravelScope::backend());
    co_return co_await api.salesAgents();
});

const FutureProvider<QList<Json>> salesCommissionEntriesProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    ref.watch(currentUserIdProvider);
    LaravelFinanceApi api(LaravelScope::backend());
    // The limit caps the rows of this one request; no further page is asked for.
    co_return commissionEntriesOf(co_await api.commissions(Json{{"limit", kCommissionEntriesLimit}}));
});

const FutureProvider<QList<Json>> salesAssignmentsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    ref.watch(currentUserIdProvider);
    co_return QList<Json>{};
});

const FutureProviderFamily<std::optional<Json>, QString> activeMerchantSalesAssignmentProvider(
    [](Ref& ref, const QString&) -> QCoro::Task<std::optional<Json>> {
        ref.watch(currentUserIdProvider);
        // The merchant id is ignored, yet each id still has its own member, which can be
        // invalidated singly.
        co_return std::nullopt;
    });

}  // namespace tarvo
