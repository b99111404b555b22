/*
 * Builds the operations centre's read providers on one shared repository provider. Plain lists go
 * through listOf, which turns a repository member function into a provider body; the runsheets
 * page, the flow summary and the profit summary have bodies of their own because they parse the
 * answer or pass arguments. Each body watches advancedOperationsRepositoryProvider, so a change of
 * the signed-in user replaces the repository and thereby restarts the reads. No body catches an
 * exception, so a failed read ends its task with that exception.
 */
#include "features/operations/presentation/providers/advanced_operations_providers.h"

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"

namespace tarvo {

namespace {

using Repository = std::shared_ptr<const AdvancedOperationsRepository>;
using ListRead = QCoro::Task<QList<Json>> (AdvancedOperationsRepository::*)() const;

// A list that reads again whenever the repository is made anew.
FutureProvider<QList<Json>>::Create listOf(ListRead read) {
    // Only the member pointer is stored when the provider is constructed; no repository is touched
    // until the body runs with a Ref.
    return [read](Ref& ref) -> QCoro::Task<QList<Json>> {
        // The shared pointer is a local of the coroutine, so the repository stays alive until the
        // read ends even if the provider has replaced it meanwhile.
        const Repository repository = ref.watch(advancedOperationsRepositoryProvider);
        // shared_ptr has no ->* operator, hence the dereference first; the inner parentheses are
        // needed because a call binds tighter than .*
        co_return co_await ((*repository).*read)();
    };
}

}  // namespace

const Provider<Repository> advancedOperationsRepositoryProvider([](Ref& ref) {
    // The id itself is not used: watching it is what ties the repository's lifetime to one user.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const AdvancedOperationsRepository>();
});

const FutureProvider<QList<Json>> dispatchTargetsProvider(listOf(&AdvancedOperationsRepository::getDispatchTargets));
const FutureProvider<QList<Json>> dispatchManifestsProvider(
    listOf(&AdvancedOperationsRepository::getDispatchManifests));
const FutureProvider<QList<Json>> dispatchCandidateShipmentsProvider(
    listOf(&AdvancedOperationsRepository::getDispatchCandidateShipments));

const FutureProvider<DispatchRunsheetsPage> dispatchRunsheetsProvider(
    [](Ref& ref) -> QCoro::Task<DispatchRunsheetsPage> {
        const Repository repository = ref.watch(advancedOperationsRepositoryProvider);
        co_return DispatchRunsheetsPage::fromJson(co_await repository->fetchDispatchRunsheets());
    });

const FutureProvider<QList<Json>> returnsProvider(listOf(&AdvancedOperationsRepository::getReturns));

const FutureProvider<QList<Json>> customerRequestsProvider(listOf(&AdvancedOperationsRepository::getCustomerRequests));
const FutureProvider<QList<Json>> supportTicketsProvider(listOf(&AdvancedOperationsRepository::getSupportTickets));
const FutureProvider<QList<Json>> supportInteractionsProvider(
    listOf(&AdvancedOperationsRepository::getSupportInteractions));

const FutureProvider<QList<Json>> delayedShipmentsProvider(listOf(&AdvancedOperationsRepository::getDelayedShipments));
const FutureProvider<QList<Json>> deliveryAttemptsProvider(listOf(&AdvancedOperationsRepository::getDeliveryAttempts));
const FutureProvider<QList<Json>> routePlansProvider(listOf(&AdvancedOperationsRepository::getRoutePlans));

const FutureProvider<Json> operationsFlowSummaryProvider([](Ref& ref) -> QCoro::Task<Json> {
    // Every dependency is taken before the first wait.
    const Repository repository = ref.watch(advancedOperationsRepositoryProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    std::optional<QString> companyId;
    // Without a profile, or for a platform owner, companyId stays empty; an admin whose profile
    // carries company "c1" asks for "c1".
    if (profile && profile->role != UserRole::platformOwner) companyId = profile->companyId;
    co_return co_await repository->getOperationsFlowSummary(companyId);
});

const FutureProvider<QList<Json>> ledgerEntriesProvider(listOf(&AdvancedOperationsRepository::getLedgerEntries));
const FutureProvider<QList<Json>> companyExpensesProvider(listOf(&AdvancedOperationsRepository::getCompanyExpenses));
const FutureProvider<QList<Json>> dailyClosingsProvider(listOf(&AdvancedOperationsRepository::getDailyClosings));
const FutureProvider<QList<Json>> courierCashReceiptsProvider(
    listOf(&AdvancedOperationsRepository::getCourierCashReceipts));

const FutureProviderFamily<Json, ProfitSummaryRange> profitSummaryProvider(
    [](Ref& ref, const ProfitSummaryRange& range) -> QCoro::Task<Json> {
        // Equal ranges are one key of the family: two screens asking for 1 to 31 March share one
        // read, while 1 to 30 March is another.
        const Repository repository = ref.watch(advancedOperationsRepositoryProvider);
        co_return co_await repository->getProfitSummary(range.start, range.end);
    });

const FutureProvider<QList<Json>> userAccessLogsProvider(listOf(&AdvancedOperationsRepository::getUserAccessLogs));
const FutureProvider<QList<Json>> auditLogsProvider(listOf(&AdvancedOperationsRepository::getAuditLogs));
const FutureProvider<QList<Json>> rolePermissionsProvider(listOf(&AdvancedOperationsRepository::getRolePermissions));

}  // namespace tarvo
