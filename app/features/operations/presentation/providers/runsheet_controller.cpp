/*
 * Runs the runsheet actions and refreshes the views they affect. Each action hands runAction a
 * coroutine that takes the repository, awaits the backend call and then invalidates providers, so
 * a call that throws skips the refreshes after it. Dispatch changes end with
 * notifyOperationalMutation, returns and closing with notifyFinancialMutation. createRunsheet
 * stands apart: it makes two backend calls, refreshes some lists even when the second fails, and
 * throws instead of returning an outcome.
 */
#include "features/operations/presentation/providers/runsheet_controller.h"

#include "core/providers/refresh_counters.h"
#include "core/utils/state_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/branch_runsheet_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/operations/data/models/runsheets/runsheet_texts.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"

#include <exception>

namespace tarvo {

const NotifierProvider<RunsheetController> runsheetControllerProvider;

// Read, not watched: an action needs the repository of the moment and must not make the controller
// depend on it. Callers keep the pointer in a local, so it survives their wait even if the user
// changes.
std::shared_ptr<const RunsheetRepository> RunsheetController::repository() {
    return ref().read(runsheetRepositoryProvider);
}

// Drops only the entries of this runsheet; the details and shipments of other runsheets stay as
// they are.
void RunsheetController::refreshRunsheet(qint64 runsheetId) {
    ref().invalidate(runsheetDetailsProvider(runsheetId));
    ref().invalidate(runsheetShipmentsProvider(runsheetId));
}

// For changes to what a courier carries: besides the runsheet itself, the shipment table and the
// courier's active shipments show the moved shipments.
void RunsheetController::refreshDispatch(qint64 runsheetId) {
    ref().invalidate(activeRunsheetsProvider);
    refreshRunsheet(runsheetId);
    ref().invalidate(shipmentTableControllerProvider);
    ref().invalidate(courierActiveShipmentsProvider);
}

// For changes to a runsheet's return and cash handling. Shipment tables are left alone here; the
// runsheet must drop out of or come back into the two lists.
void RunsheetController::refreshAccounting(qint64 runsheetId) {
    ref().invalidate(activeRunsheetsProvider);
    ref().invalidate(returnsReceivingRunsheetsProvider);
    refreshRunsheet(runsheetId);
}

// Needs the hub, which only createRunsheet is given; the other actions know just the runsheet id.
void RunsheetController::refreshBranchRunsheets(qint64 hubId) {
    ref().invalidate(branchRunsheetListProvider(hubId));
    ref().invalidate(branchRunsheetSummaryProvider(hubId));
}

// Creates the runsheet first and then appends the shipments, because the append needs the new id.
// Callers get the plain id or an exception, unlike the other actions, whose failures come back in
// the outcome.
QCoro::Task<qint64> RunsheetController::createRunsheet(QString courierId, qint64 hubId, QStringList shipmentIds,
                                                       double expectedTotal) {
    auto body = [=, this]() -> QCoro::Task<qint64> {
        const std::optional<AuthUser> user = ref().read(currentUserProvider);
        // Thrown before any request, so nothing has been created when no user is signed in.
        if (!user) throw StateError(u"User not logged in"_s);
        const auto runsheets = repository();
        const Runsheet created = co_await runsheets->createRunsheet(courierId, user->id, hubId, expectedTotal);
        const QString note = runsheetAppendNote(created.id);
        // The failure is kept rather than let through at once, so that the lists can be refreshed
        // before it is rethrown. If runsheet 41 is created and its append fails, the active list
        // and the hub's lists are invalidated and the caller gets the append's exception, not 41.
        std::exception_ptr appendFailure;
        try {
            co_await runsheets->appendShipmentsToRunsheet(created.id, shipmentIds, note);
        } catch (...) {
            appendFailure = std::current_exception();
        }
        if (appendFailure) {
            // The runsheet exists, empty: the lists that show it must not hide it.
            ref().invalidate(activeRunsheetsProvider);
            refreshBranchRunsheets(hubId);
            std::rethrow_exception(appendFailure);
        }
        // Reached only when both calls succeeded; from here the shipments are on the runsheet, so
        // the shipment views, the branch figures and the day's counter follow too.
        refreshDispatch(created.id);
        refreshBranchRunsheets(hubId);
        ref().invalidate(branchOverviewStatsProvider(hubId));
        notifyOperationalMutation(ref());
        co_return created.id;
    };
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<ActionOutcome<qint64>> running = runAction(std::move(body));
    // A QCoro task can be moved but not copied, hence the move into the wait.
    const ActionOutcome<qint64> outcome = co_await std::move(running);
    // runAction has already turned the exception into an outcome; it is thrown again here for the
    // caller. value() may be read only after this check.
    if (!outcome) std::rethrow_exception(outcome.error());
    co_return outcome.value();
}

// Activation leaves the list of shipments as it is but still refreshes as a dispatch change, since
// the courier's active shipments are among the views invalidated.
QCoro::Task<ActionOutcome<>> RunsheetController::activateRunsheet(qint64 runsheetId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->activateRunsheet(runsheetId);
        refreshDispatch(runsheetId);
        notifyOperationalMutation(ref());
    });
}

// The ids and notes are copied into the closure, so the action does not depend on the caller's
// variables once it is running.
QCoro::Task<ActionOutcome<>> RunsheetController::appendShipmentsToRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                                           std::optional<QString> notes) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->appendShipmentsToRunsheet(runsheetId, shipmentIds, notes);
        refreshDispatch(runsheetId);
        notifyOperationalMutation(ref());
    });
}

QCoro::Task<ActionOutcome<>> RunsheetController::removeShipmentsFromRunsheet(qint64 runsheetId,
                                                                             QStringList shipmentIds,
                                                                             std::optional<QString> notes) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->removeShipmentsFromRunsheet(runsheetId, shipmentIds, notes);
        refreshDispatch(runsheetId);
        notifyOperationalMutation(ref());
    });
}

QCoro::Task<ActionOutcome<>> RunsheetController::cancelRunsheetDispatch(qint64 runsheetId, QString reason) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->cancelRunsheetDispatch(runsheetId, reason);
        refreshDispatch(runsheetId);
        notifyOperationalMutation(ref());
    });
}

// Marks one item, so the return items of mark.runsheetId are reloaded along with its details and
// shipments. It does not use refreshAccounting: the active runsheets list is left alone, while the
// courier's active shipments are invalidated.
QCoro::Task<ActionOutcome<>> RunsheetController::markReturnItem(RunsheetReturnMark mark) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->markReturnItem(mark);
        ref().invalidate(runsheetReturnItemsProvider(mark.runsheetId));
        refreshRunsheet(mark.runsheetId);
        ref().invalidate(returnsReceivingRunsheetsProvider);
        ref().invalidate(courierActiveShipmentsProvider);
        notifyFinancialMutation(ref());
    });
}

// Finishing the receiving invalidates the return items as well as the accounting views, so a
// screen open on this runsheet reads its items again.
QCoro::Task<ActionOutcome<>> RunsheetController::completeReturnsReceiving(qint64 runsheetId,
                                                                          std::optional<QString> notes) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->completeReturnsReceiving(runsheetId, notes);
        refreshAccounting(runsheetId);
        ref().invalidate(runsheetReturnItemsProvider(runsheetId));
        notifyFinancialMutation(ref());
    });
}

// Refreshes the same providers as completeReturnsReceiving; a provider added to one of the two
// probably concerns the other.
QCoro::Task<ActionOutcome<>> RunsheetController::reopenRunsheetAccounting(qint64 runsheetId, QString reason) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->reopenRunsheetAccounting(runsheetId, reason);
        refreshAccounting(runsheetId);
        ref().invalidate(runsheetReturnItemsProvider(runsheetId));
        notifyFinancialMutation(ref());
    });
}

// actualCash is passed on as given, with no check or rounding here. Unlike completing or
// reopening, closing does not invalidate the return items.
QCoro::Task<ActionOutcome<>> RunsheetController::closeRunsheet(qint64 runsheetId, std::optional<QString> notes,
                                                               double actualCash) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto runsheets = repository();
        co_await runsheets->closeRunsheet(runsheetId, notes, actualCash);
        refreshAccounting(runsheetId);
        notifyFinancialMutation(ref());
    });
}

}  // namespace tarvo
