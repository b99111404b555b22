#include "features/dashboard/presentation/providers/merchant_portal_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/data/repositories/merchant_portal_repository.h"
#include "features/finance/presentation/providers/finance_refresh_provider.h"

namespace tarvo {

const FutureProvider<MerchantPortalHomeData> merchantPortalHomeDataProvider(
    [](Ref& ref) -> QCoro::Task<MerchantPortalHomeData> {
        ref.watch(financeRefreshProvider);
        ref.watch(currentUserIdProvider);
        co_return co_await MerchantPortalRepository().getHomeData();
    });

}  // namespace tarvo
