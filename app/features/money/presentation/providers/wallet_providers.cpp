/*
 * Wraps the wallet repository's reads in cached providers. Every read watches
 * walletRepositoryProvider, which in turn watches the current user id, so a change of user makes a
 * new repository and reruns the reads built on the old one. The company-wide reads first await the
 * profile through companyScope and hand its company to the repository as a filter. Nothing is
 * caught here, so a profile or repository failure becomes the error of the read itself.
 */
#include "features/money/presentation/providers/wallet_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/money/data/repositories/wallet_repository.h"

namespace tarvo {

namespace {

// The company a company-wide read filters by: the profile's, except for the platform owner, whose reads
// span every company, and when nobody is signed in.
QCoro::Task<std::optional<QString>> companyScope(Ref& ref) {
    // Watching through the caller's ref makes the profile a dependency of the calling read, which
    // therefore runs again when the profile changes.
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    // The test for a missing profile stands first because the role can be read only from a profile
    // that is there.
    if (!profile || profile->role == UserRole::platformOwner) co_return std::nullopt;
    co_return profile->companyId;
}

}  // namespace

const Provider<std::shared_ptr<const WalletRepository>> walletRepositoryProvider([](Ref& ref) {
    // The id is not used; watching it is what ties the repository's life to the signed-in user.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const WalletRepository>();
});

const FutureProvider<double> walletBalanceProvider([](Ref& ref) -> QCoro::Task<double> {
    // The shared pointer stays in the coroutine while it waits, so a repository replaced in the
    // meantime lives until this request ends.
    const auto repository = ref.watch(walletRepositoryProvider);
    co_return co_await repository->getWalletBalance();
});

const FutureProvider<QList<FinancialTransaction>> transactionsProvider(
    [](Ref& ref) -> QCoro::Task<QList<FinancialTransaction>> {
        const auto repository = ref.watch(walletRepositoryProvider);
        co_return co_await repository->getTransactions();
    });

const FutureProvider<QList<Json>> allTransactionsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    // The scope is awaited before the request is made, so no unfiltered request goes out while the
    // profile is still loading.
    const std::optional<QString> company = co_await companyScope(ref);
    const auto repository = ref.watch(walletRepositoryProvider);
    co_return co_await repository->getAllTransactions(company);
});

const FutureProvider<QList<Json>> merchantInvoicesProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const std::optional<QString> company = co_await companyScope(ref);
    const auto repository = ref.watch(walletRepositoryProvider);
    co_return co_await repository->getMerchantInvoices(company);
});

const FutureProvider<QList<Json>> merchantsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const std::optional<QString> company = co_await companyScope(ref);
    const auto repository = ref.watch(walletRepositoryProvider);
    co_return co_await repository->getMerchants(company);
});

const FutureProvider<QList<Json>> myMerchantInvoicesProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(walletRepositoryProvider);
    co_return co_await repository->getMyInvoices();
});

const FutureProvider<QList<FinancialTransaction>> adminTransactionsProvider(
    [](Ref& ref) -> QCoro::Task<QList<FinancialTransaction>> {
        const auto repository = ref.watch(walletRepositoryProvider);
        co_return co_await repository->getPendingTransactions();
    });

const FutureProviderFamily<MerchantSettlementPreview, MerchantSettlementPreviewKey> merchantSettlementPreviewProvider(
    [](Ref& ref, const MerchantSettlementPreviewKey& key) -> QCoro::Task<MerchantSettlementPreview> {
        // Each distinct key has its own cached preview. Both period ends take part in the
        // comparison, so a caller that takes periodEnd from the running clock would start a new
        // request each time.
        const auto repository = ref.watch(walletRepositoryProvider);
        co_return co_await repository->getMerchantSettlementPreview(key.merchantId, key.periodStart, key.periodEnd);
    });

}  // namespace tarvo
