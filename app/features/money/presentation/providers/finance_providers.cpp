/*
 * Supplies the money views with their data and decides by role what may be fetched before a
 * request is made. Apart from the settlement preview, each loader goes through startMoneyRead,
 * then either returns an empty default model or calls the repository. Watching the refresh
 * counters and, through the repository provider, the signed-in user's id ties loaded pages to
 * both. A refused read looks the same as an empty one, so a view that must tell them apart needs
 * the role predicates defined here.
 */
#include "features/money/presentation/providers/finance_providers.h"

#include "core/providers/refresh_counters.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/money/data/repositories/finance_repository.h"

#include <algorithm>
#include <span>

namespace tarvo {

namespace {

// No profile means no role, so the answer is false for every list.
bool roleIn(const std::optional<UserProfile>& profile, std::span<const UserRole> roles) {
    return profile && std::find(roles.begin(), roles.end(), profile->role) != roles.end();
}

// The same test as the repository's putFilter: an empty filter would not be sent, so it must not
// count as a scope.
bool namesScope(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// What every money read starts with: the refresh counter, the repository of the signed-in user and the
// profile, which decides what the user may read.
struct MoneyRead {
    std::shared_ptr<const FinanceRepository> repository;
    std::optional<UserProfile> profile;
};

QCoro::Task<MoneyRead> startMoneyRead(Ref& ref) {
    // The counter, the repository and the profile are all watched before the coroutine can first
    // suspend, so a change during the wait for the profile is already subscribed to.
    ref.watch(financeRefreshProvider);
    MoneyRead read{ref.watch(financeRepositoryProvider), std::nullopt};
    read.profile = co_await ref.watch(userProfileProvider.future());
    co_return read;
}

// Governs both custody and runsheet settlements. Hub managers are listed here but not in
// overviewReaders, so they read the courier pages and get an empty overview.
constexpr UserRole custodyReaders[] = {UserRole::platformOwner, UserRole::admin, UserRole::finance, UserRole::operation,
                                       UserRole::hubManager};
// The only one of the three lists with merchants; merchantInvoicesPageProvider then ties them to
// their own id.
constexpr UserRole invoiceReaders[] = {UserRole::platformOwner, UserRole::admin,           UserRole::finance,
                                       UserRole::operation,     UserRole::customerService, UserRole::merchant};
constexpr UserRole overviewReaders[] = {UserRole::platformOwner, UserRole::admin, UserRole::finance,
                                        UserRole::operation};

}  // namespace

// Couriers are not in the list, so this is false for a courier as well as for no profile.
bool readsCourierMoney(const std::optional<UserProfile>& profile) { return roleIn(profile, custodyReaders); }

// False while the profile is loading or has no value, so a view does not announce a refusal too
// early. A settled answer of no profile does count as barred.
bool barredFromCourierMoney(const AsyncValue<std::optional<UserProfile>>& profile) {
    return profile.hasValue() && !profile.isLoading() && !readsCourierMoney(profile.value());
}
bool readsFinanceOverview(const std::optional<UserProfile>& profile) { return roleIn(profile, overviewReaders); }

const Provider<std::shared_ptr<const FinanceRepository>> financeRepositoryProvider([](Ref& ref) {
    // The id itself is not used. Watching it replaces the repository when the user changes, and
    // the loaders that watch this provider follow.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const FinanceRepository>();
});

const FutureProviderFamily<RunsheetSettlementPreview, qint64> runsheetSettlementPreviewProvider(
    [](Ref& ref, const qint64& runsheetId) -> QCoro::Task<RunsheetSettlementPreview> {
        // This loader does not wait for the profile, so it watches the counter and the repository
        // itself instead of calling startMoneyRead.
        ref.watch(financeRefreshProvider);
        const auto repository = ref.watch(financeRepositoryProvider);
        co_return co_await repository->settlementPreview(runsheetId);
    });

const FutureProviderFamily<CourierCustodyPage, int> courierCustodyPageProvider(
    [](Ref& ref, const int& page) -> QCoro::Task<CourierCustodyPage> {
        // Ties the page to a second counter, besides the finance one that startMoneyRead watches.
        ref.watch(todayRefreshProvider);
        const MoneyRead read = co_await startMoneyRead(ref);
        if (!readsCourierMoney(read.profile)) co_return CourierCustodyPage{};
        co_return co_await read.repository->custodyPage(page);
    });

const FutureProviderFamily<RunsheetSettlementPage, RunsheetSettlementPageKey> runsheetSettlementPageProvider(
    [](Ref& ref, const RunsheetSettlementPageKey& key) -> QCoro::Task<RunsheetSettlementPage> {
        ref.watch(todayRefreshProvider);
        const MoneyRead read = co_await startMoneyRead(ref);
        if (!readsCourierMoney(read.profile)) co_return RunsheetSettlementPage{};
        co_return co_await read.repository->settlementPage(key.page, key.state);
    });

const FutureProviderFamily<MerchantInvoicesPage, MerchantInvoicesPageKey> merchantInvoicesPageProvider(
    [](Ref& ref, const MerchantInvoicesPageKey& key) -> QCoro::Task<MerchantInvoicesPage> {
        const MoneyRead read = co_await startMoneyRead(ref);
        if (!roleIn(read.profile, invoiceReaders)) co_return MerchantInvoicesPage{};
        // The profile can be dereferenced because roleIn is false without one. A merchant "A"
        // whose key names "B" still reads the invoices of "A"; other roles keep the key's filter.
        const std::optional<QString> merchantId =
            read.profile->role == UserRole::merchant ? std::optional(read.profile->id) : key.merchantId;
        co_return co_await read.repository->invoicesPage(merchantId, key.page, key.state);
    });

const FutureProviderFamily<MerchantInvoiceDetail, MerchantInvoiceDetailKey> merchantInvoiceDetailProvider(
    [](Ref& ref, const MerchantInvoiceDetailKey& key) -> QCoro::Task<MerchantInvoiceDetail> {
        const MoneyRead read = co_await startMoneyRead(ref);
        if (!read.profile) co_return MerchantInvoiceDetail{};
        co_return co_await read.repository->invoiceDetail(key.invoiceId, key.page);
    });

const FutureProviderFamily<FinanceTransactionsPage, FinanceTransactionsPageKey> financeTransactionsPageProvider(
    [](Ref& ref, const FinanceTransactionsPageKey& key) -> QCoro::Task<FinanceTransactionsPage> {
        const MoneyRead read = co_await startMoneyRead(ref);
        if (!read.profile) co_return FinanceTransactionsPage{};
        // Narrowing works on a copy, because the key identifies the cached page and has to stay as
        // it was asked.
        FinanceTransactionsPageKey scope = key;
        // A merchant or courier is held to their own id whatever the key says, while the other
        // filters stay. Other roles must name a courier, a merchant or a shipment: a key with only
        // the type "deposit" gives the empty page without a request.
        if (read.profile->role == UserRole::merchant) {
            scope.merchantId = read.profile->id;
        } else if (read.profile->role == UserRole::courier) {
            scope.courierId = read.profile->id;
        } else if (!namesScope(scope.courierId) && !namesScope(scope.merchantId) && !namesScope(scope.shipmentId)) {
            co_return FinanceTransactionsPage{};  // the unscoped list is too long to show
        }
        co_return co_await read.repository->transactionsPage(scope.courierId, scope.merchantId, scope.page,
                                                             scope.shipmentId, scope.type);
    });

const FutureProvider<FinanceOverview> financeOverviewProvider([](Ref& ref) -> QCoro::Task<FinanceOverview> {
    ref.watch(todayRefreshProvider);
    const MoneyRead read = co_await startMoneyRead(ref);
    // An empty overview is returned without a request, so its figures do not mean that the backend
    // reported none.
    if (!readsFinanceOverview(read.profile)) co_return FinanceOverview{};
    co_return co_await read.repository->overview();
});

}  // namespace tarvo
