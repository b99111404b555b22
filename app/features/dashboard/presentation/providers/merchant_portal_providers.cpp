/*
 * Chains the merchant portal's reads to the signed-in user. The repository watches the user id and
 * is replaced when it changes, and each read watches the repository, so it runs again with the new
 * one.
 */
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"

#include "core/providers/refresh_counters.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/data/repositories/merchant_portal_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const MerchantPortalRepository>> merchantPortalRepositoryProvider([](Ref& ref) {
    // The id's value is not used; watching it is what ties the repository to one user.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const MerchantPortalRepository>();
});

const FutureProvider<MerchantPortalHomeData> merchantPortalHomeDataProvider(
    [](Ref& ref) -> QCoro::Task<MerchantPortalHomeData> {
        ref.watch(financeRefreshProvider);
        const auto repository = ref.watch(merchantPortalRepositoryProvider);
        co_return co_await repository->getHomeData();
    });

// Each distinct query has its own entry, so page 0 and page 1 of one search are cached apart.
const FutureProviderFamily<MerchantReturnsPage, MerchantReturnsQuery> merchantReturnsPageProvider(
    [](Ref& ref, const MerchantReturnsQuery& query) -> QCoro::Task<MerchantReturnsPage> {
        const auto repository = ref.watch(merchantPortalRepositoryProvider);
        co_return co_await repository->getReturnsPage(query.page, query.search, query.stage);
    });

const FutureProviderFamily<MerchantReturnRow, QString> merchantReturnDetailProvider(
    [](Ref& ref, const QString& returnId) -> QCoro::Task<MerchantReturnRow> {
        const auto repository = ref.watch(merchantPortalRepositoryProvider);
        co_return co_await repository->getReturnDetail(returnId);
    });

}  // namespace tarvo
