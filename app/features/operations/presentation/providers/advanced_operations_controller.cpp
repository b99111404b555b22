/*
 * Carries out the write actions of the operations centre and marks the affected providers stale.
 * Each action wraps its work in runAction: it awaits one repository call and only then invalidates
 * what that call may have changed, so a call that throws leaves the cached data alone. Actions
 * that return an id or a count hand it on after the invalidation. The controller keeps no data of
 * its own; screens see a change through the providers. A new action has to name each provider it
 * affects, as nothing derives that list.
 */
#include "features/operations/presentation/providers/advanced_operations_controller.h"

#include "core/providers/refresh_counters.h"
#include "features/operations/data/models/dispatch/manifest_scope.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/presentation/providers/transfer_invalidation.h"

namespace tarvo {

const NotifierProvider<AdvancedOperationsController> advancedOperationsControllerProvider;

// Looked up for each call and not stored. In the calls below the returned shared_ptr is a
// temporary that lives until the awaited expression ends, so the repository cannot go away while
// its request is running.
std::shared_ptr<const AdvancedOperationsRepository> AdvancedOperationsController::repository() {
    return ref().read(advancedOperationsRepositoryProvider);
}

// Dispatch.

void AdvancedOperationsController::refreshManifestLists() {
    // Both lists change together: a shipment put on a manifest or released from one also affects
    // which shipments are candidates.
    ref().invalidate(dispatchManifestsProvider);
    ref().invalidate(dispatchCandidateShipmentsProvider);
}

// Marks stale the data of the two branches a manifest links. The action result does not name them,
// so they are fetched first, in a second request. It runs after the change has succeeded, and for
// that reason lets no exception out: one that escaped would make a completed action look failed.
QCoro::Task<void> AdvancedOperationsController::refreshManifestBranches(QString manifestId) {
    // Taken before the wait, so the code after it works on the container and no longer needs the
    // controller.
    ProviderContainer& container = ref().container();
    try {
        ManifestScope scope;
        // Without an id there is no manifest to read: the request would reach the manifest list instead.
        if (!manifestId.isEmpty()) scope = co_await repository()->fetchManifestScope(manifestId);
        // Runs with the default branch ids when the manifest id is empty, and is skipped
        // altogether when the fetch throws.
        invalidateTransferScopes(container, shipmentDetailRefreshStep(container), manifestId, scope.originHubId,
                                 scope.targetHubId);
    } catch (...) {
        // The change itself went through; the branch pages show it when they next load.
    }
}

QCoro::Task<ActionOutcome<QString>> AdvancedOperationsController::createDispatchManifest(QString targetId,
                                                                                        QStringList shipmentIds,
                                                                                        QString notes) {
    // The surrounding function is no coroutine and its parameters end when it returns the task,
    // hence the capture by value. The copies live in the lambda object and not in the coroutine
    // frame, so runAction has to keep that object until the task is done.
    return runAction([=, this]() -> QCoro::Task<QString> {
        const QString id = co_await repository()->createDispatchManifest(targetId, shipmentIds, notes);
        // The lists are marked before the second request, so they do not wait for it or depend on
        // its result.
        refreshManifestLists();
        co_await refreshManifestBranches(id);
        co_return id;
    });
}

// The same order as for creating: change, lists, then branches. The manifest id is already known
// here, so nothing has to come back from the repository.
QCoro::Task<ActionOutcome<>> AdvancedOperationsController::cancelDispatchManifest(QString manifestId, QString reason) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->cancelDispatchManifest(manifestId, reason);
        refreshManifestLists();
        co_await refreshManifestBranches(manifestId);
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::receiveDispatchManifest(QString manifestId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->receiveDispatchManifest(manifestId);
        refreshManifestLists();
        co_await refreshManifestBranches(manifestId);
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::updateDispatchManifestExternalDetails(
    QString manifestId, ManifestTransportDetails details) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->updateDispatchManifestExternalDetails(manifestId, details);
        // Only the lists are refreshed. Unlike creating, cancelling and receiving, this leaves the
        // branches' data alone and needs no second request.
        refreshManifestLists();
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::upsertDispatchTarget(DispatchTargetForm target) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->upsertDispatchTarget(target);
        ref().invalidate(dispatchTargetsProvider);
    });
}

// Returns.

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::inspectReturn(ReturnInspection inspection) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->inspectReturn(inspection);
        ref().invalidate(returnsProvider);
        notifyOperationalMutation(ref());
        ref().invalidate(ledgerEntriesProvider);
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::receiveReturn(ReturnReceipt receipt) {
    return runAction([=, this]() -> QCoro::Task<void> {
        // The return is found by its tracking number, which has to be in the receipt; no return id
        // is passed.
        co_await repository()->receiveReturnByTrackingNumber(receipt);
        ref().invalidate(returnsProvider);
        notifyOperationalMutation(ref());
    });
}

QCoro::Task<ActionOutcome<QString>> AdvancedOperationsController::createMerchantReturnSheet(
    QString merchantId, QStringList returnIds, std::optional<QString> notes) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        const QString id = co_await repository()->createMerchantReturnSheet(merchantId, returnIds, notes);
        // Marked stale before the id is handed back, so a caller that goes on to the new sheet
        // does not rely on the old returns list.
        ref().invalidate(returnsProvider);
        notifyOperationalMutation(ref());
        co_return id;
    });
}

// Customer service.

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::handleCustomerRequest(QString requestId, QString status) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->handleCustomerRequest(requestId, status);
        ref().invalidate(customerRequestsProvider);
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::updateTicketStatus(QString ticketId, QString status,
                                                                             std::optional<QString> note) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->updateTicketStatus(ticketId, status, note);
        ref().invalidate(supportTicketsProvider);
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::addSupportInteraction(SupportInteractionForm interaction) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->addSupportInteraction(interaction);
        // Tickets are refreshed along with the interactions, so a ticket list on screen does not
        // stay behind its latest interaction.
        ref().invalidate(supportInteractionsProvider);
        ref().invalidate(supportTicketsProvider);
    });
}

QCoro::Task<ActionOutcome<QString>> AdvancedOperationsController::createCustomerDeliveryRequest(
    CustomerDeliveryRequest request) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        // Passes the repository's string through and invalidates nothing, so a caller that shows
        // these requests has to refresh them itself.
        co_return co_await repository()->createCustomerDeliveryRequest(request);
    });
}

QCoro::Task<ActionOutcome<QString>> AdvancedOperationsController::submitCustomerFeedback(CustomerFeedback feedback) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        co_return co_await repository()->submitCustomerFeedback(feedback);
    });
}

// Follow-up.

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::recordDeliveryAttempt(DeliveryAttemptForm attempt) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->recordDeliveryAttempt(attempt);
        // An attempt can change whether a shipment counts as delayed, so that list goes stale
        // together with the attempts.
        ref().invalidate(deliveryAttemptsProvider);
        ref().invalidate(delayedShipmentsProvider);
        notifyOperationalMutation(ref());
    });
}

QCoro::Task<ActionOutcome<QString>> AdvancedOperationsController::createDeliveryOtp(QString shipmentId) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        co_return co_await repository()->createDeliveryOtp(shipmentId);
    });
}

// The outcome has no value, so a refused code reaches the caller as a failure only if the
// repository call throws for it. No provider is refreshed either way.
QCoro::Task<ActionOutcome<>> AdvancedOperationsController::verifyDeliveryOtp(QString shipmentId, QString code) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->verifyDeliveryOtp(shipmentId, code);
    });
}

QCoro::Task<ActionOutcome<qint64>> AdvancedOperationsController::optimizeRoutePlan(QString routePlanId) {
    return runAction([=, this]() -> QCoro::Task<qint64> {
        // Held in a local so that the route plans are already stale when the caller gets the
        // number.
        const qint64 updated = co_await repository()->optimizeRoutePlan(routePlanId);
        ref().invalidate(routePlansProvider);
        co_return updated;
    });
}

// The limit and the date are passed on without a range check here. An absent zone is passed on as
// absent, not as zone 0.
QCoro::Task<ActionOutcome<qint64>> AdvancedOperationsController::autoAssignShipments(int limit, QDate routeDate,
                                                                                    std::optional<qint64> zoneId) {
    return runAction([=, this]() -> QCoro::Task<qint64> {
        const qint64 assigned = co_await repository()->autoAssignShipments(limit, routeDate, zoneId);
        ref().invalidate(delayedShipmentsProvider);
        notifyOperationalMutation(ref());
        ref().invalidate(routePlansProvider);
        co_return assigned;
    });
}

// Accounting.

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::recordCompanyExpense(CompanyExpenseForm expense) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->recordCompanyExpense(expense);
        ref().invalidate(companyExpensesProvider);
        ref().invalidate(ledgerEntriesProvider);
        ref().invalidate(profitSummaryProvider);
        ref().invalidate(dailyClosingsProvider);
    });
}

// Refreshes the same views as an expense does, except the list of expenses.
QCoro::Task<ActionOutcome<>> AdvancedOperationsController::closeAccountingDay(QDate closingDate, QString notes) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->closeAccountingDay(closingDate, notes);
        ref().invalidate(dailyClosingsProvider);
        ref().invalidate(ledgerEntriesProvider);
        ref().invalidate(profitSummaryProvider);
    });
}

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::createCourierCashReceipt(QString transactionId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->createCourierCashReceipt(transactionId);
        ref().invalidate(courierCashReceiptsProvider);
    });
}

// Administration.

QCoro::Task<ActionOutcome<>> AdvancedOperationsController::runAdminUserAction(QString action, QString userId,
                                                                             std::optional<QString> newPassword,
                                                                             std::optional<QString> reason) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->runAdminUserAction(action, userId, newPassword, reason);
        ref().invalidate(userAccessLogsProvider);
    });
}

// Sets a single pair of role and permission. Changing several takes one call each, and each
// success marks the whole permission table stale.
QCoro::Task<ActionOutcome<>> AdvancedOperationsController::updateRolePermission(QString role, QString permission,
                                                                               bool enabled) {
    return runAction([=, this]() -> QCoro::Task<void> {
        co_await repository()->updateRolePermission(role, permission, enabled);
        ref().invalidate(rolePermissionsProvider);
    });
}

}  // namespace tarvo
