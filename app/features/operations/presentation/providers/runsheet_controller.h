#pragma once

#include "features/operations/data/repositories/runsheet_repository.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

// The one holder through which screens change runsheets. Each action calls the repository method of
// its name (read from runsheetRepositoryProvider at the call) and, only when that succeeded, reads
// again exactly what it made stale and tells the Today views ("today") or the money views, which tell
// the Today views too ("money"). It checks no runsheet status: the screens offer each action where it
// fits and the backend has the last word. The shared state follows whichever action finished last;
// each action returns its own outcome, and a failure leaves the error in the state until the next.
//
// "dispatch" is activeRunsheetsProvider, the runsheet's details and shipments, the shipment table and
// the courier's active list.
class RunsheetController : public Controller<> {
public:
    // Creates the runsheet, then appends the shipments with the note "تمت إضافة الشحنة إلى شيت المندوب #"
    // and the new id. On success: dispatch (for the new id), the branch's runsheet list, summary and
    // overview, today; gives the new id. Throws what failed, after setting the error state: StateError
    // "User not logged in" without a signed-in user (nothing sent), the create's or the append's
    // error. A runsheet whose append failed exists without its shipments: the runsheet lists are read
    // again, and no id is given.
    QCoro::Task<qint64> createRunsheet(QString courierId, qint64 hubId, QStringList shipmentIds, double expectedTotal);

    // dispatch, today.
    QCoro::Task<ActionOutcome<>> activateRunsheet(qint64 runsheetId);
    QCoro::Task<ActionOutcome<>> appendShipmentsToRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                           std::optional<QString> notes);
    QCoro::Task<ActionOutcome<>> removeShipmentsFromRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                             std::optional<QString> notes);
    QCoro::Task<ActionOutcome<>> cancelRunsheetDispatch(qint64 runsheetId, QString reason);

    // The runsheet's return items, details and shipments, returnsReceivingRunsheetsProvider, the
    // courier's active list, money.
    QCoro::Task<ActionOutcome<>> markReturnItem(RunsheetReturnMark mark);
    // activeRunsheetsProvider, returnsReceivingRunsheetsProvider, the runsheet's details, shipments and
    // return items, money.
    QCoro::Task<ActionOutcome<>> completeReturnsReceiving(qint64 runsheetId, std::optional<QString> notes);
    QCoro::Task<ActionOutcome<>> reopenRunsheetAccounting(qint64 runsheetId, QString reason);
    // activeRunsheetsProvider, returnsReceivingRunsheetsProvider, the runsheet's details and shipments,
    // money.
    QCoro::Task<ActionOutcome<>> closeRunsheet(qint64 runsheetId, std::optional<QString> notes, double actualCash);

private:
    std::shared_ptr<const RunsheetRepository> repository();
    void refreshDispatch(qint64 runsheetId);
    void refreshRunsheet(qint64 runsheetId);
    void refreshAccounting(qint64 runsheetId);
    void refreshBranchRunsheets(qint64 hubId);
};

extern const NotifierProvider<RunsheetController> runsheetControllerProvider;

}  // namespace tarvo
