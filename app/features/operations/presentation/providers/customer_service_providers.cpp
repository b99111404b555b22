/*
 * Provides the customer service queues and the API object they read through. Both queues watch
 * csQueueRefreshProvider and todayRefreshProvider, so a change of either counter reads them again,
 * and a change of user replaces the API and has the same effect.
 */
#include "features/operations/presentation/providers/customer_service_providers.h"

#include "core/providers/refresh_counters.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/operations/data/repositories/customer_service_api.h"

namespace tarvo {

const Provider<std::shared_ptr<const CustomerServiceApi>> customerServiceApiProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const CustomerServiceApi>(CustomerServiceApi::overRest());
});

const NotifierProvider<RefreshCounter> csQueueRefreshProvider;

const FutureProviderFamily<CsExceptionsPage, int> csExceptionsPageProvider(
    [](Ref& ref, const int& pageIndex) -> QCoro::Task<CsExceptionsPage> {
        ref.watch(csQueueRefreshProvider);
        ref.watch(todayRefreshProvider);
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        // No request is made without a profile.
        if (!profile) co_return CsExceptionsPage();
        const auto api = ref.watch(customerServiceApiProvider);
        // The API takes a row offset, not a page number: index 0 starts at row 0, index 2 at twice
        // exceptionsPageSize.
        co_return co_await api->exceptionsPage(pageIndex * CustomerServiceApi::exceptionsPageSize);
    });

const FutureProviderFamily<ReturnRequestsPage, std::optional<QString>> csReturnRequestsProvider(
    [](Ref& ref, const std::optional<QString>& stage) -> QCoro::Task<ReturnRequestsPage> {
        ref.watch(csQueueRefreshProvider);
        ref.watch(todayRefreshProvider);
        const auto api = ref.watch(customerServiceApiProvider);
        co_return co_await api->returnsPage(stage);
    });

}  // namespace tarvo
