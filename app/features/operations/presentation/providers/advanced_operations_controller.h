#pragma once

#include "features/operations/data/models/accounting/company_expense_form.h"
#include "features/operations/data/models/dispatch/dispatch_target_form.h"
#include "features/operations/data/models/dispatch/manifest_transport_details.h"
#include "features/operations/data/models/follow_up/delivery_attempt_form.h"
#include "features/operations/data/models/returns/return_inspection.h"
#include "features/operations/data/models/returns/return_receipt.h"
#include "features/operations/data/models/service/customer_delivery_request.h"
#include "features/operations/data/models/service/customer_feedback.h"
#include "features/operations/data/models/service/support_interaction_form.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

class AdvancedOperationsRepository;

// The one holder through which the operations centre, the money and administration screens and the
// public portals change operations data. Each action runs the repository call of its name (read from
// advancedOperationsRepositoryProvider at the call) and, only when it succeeded, invalidates the lists
// it changed, in the order given below ("today" is notifyOperationalMutation). Actions never throw:
// each returns its own outcome, with the repository's result on success, and the shared state follows
// whichever action finished last.
class AdvancedOperationsController : public Controller<> {
public:
    // Dispatch. The manifest changes refresh dispatchManifestsProvider and
    // dispatchCandidateShipmentsProvider, then, except for the transport details, the branch views of
    // both ends of the manifest (a failure there leaves the change a success).
    QCoro::Task<ActionOutcome<QString>> createDispatchManifest(QString targetId, QStringList shipmentIds,
                                                               QString notes);
    QCoro::Task<ActionOutcome<>> cancelDispatchManifest(QString manifestId, QString reason);
    QCoro::Task<ActionOutcome<>> receiveDispatchManifest(QString manifestId);
    QCoro::Task<ActionOutcome<>> updateDispatchManifestExternalDetails(QString manifestId,
                                                                      ManifestTransportDetails details);
    // dispatchTargetsProvider.
    QCoro::Task<ActionOutcome<>> upsertDispatchTarget(DispatchTargetForm target);

    // Returns: returnsProvider, today; an inspection also ledgerEntriesProvider.
    QCoro::Task<ActionOutcome<>> inspectReturn(ReturnInspection inspection);
    QCoro::Task<ActionOutcome<>> receiveReturn(ReturnReceipt receipt);
    // The new sheet's id.
    QCoro::Task<ActionOutcome<QString>> createMerchantReturnSheet(QString merchantId, QStringList returnIds,
                                                                  std::optional<QString> notes);

    // Customer service: customerRequestsProvider; supportTicketsProvider; supportInteractionsProvider and
    // supportTicketsProvider.
    QCoro::Task<ActionOutcome<>> handleCustomerRequest(QString requestId, QString status);
    QCoro::Task<ActionOutcome<>> updateTicketStatus(QString ticketId, QString status, std::optional<QString> note);
    QCoro::Task<ActionOutcome<>> addSupportInteraction(SupportInteractionForm interaction);
    // The public portals' submissions refresh nothing; the id of what was created.
    QCoro::Task<ActionOutcome<QString>> createCustomerDeliveryRequest(CustomerDeliveryRequest request);
    QCoro::Task<ActionOutcome<QString>> submitCustomerFeedback(CustomerFeedback feedback);

    // Follow-up. An attempt: deliveryAttemptsProvider, delayedShipmentsProvider, today. The codes refresh
    // nothing; the issued code comes back (staff screens say that it was sent, never show it).
    QCoro::Task<ActionOutcome<>> recordDeliveryAttempt(DeliveryAttemptForm attempt);
    QCoro::Task<ActionOutcome<QString>> createDeliveryOtp(QString shipmentId);
    QCoro::Task<ActionOutcome<>> verifyDeliveryOtp(QString shipmentId, QString code);
    // The stops updated: routePlansProvider.
    QCoro::Task<ActionOutcome<qint64>> optimizeRoutePlan(QString routePlanId);
    // The shipments assigned: delayedShipmentsProvider, today, routePlansProvider.
    QCoro::Task<ActionOutcome<qint64>> autoAssignShipments(int limit, QDate routeDate, std::optional<qint64> zoneId);

    // Accounting. An expense: companyExpensesProvider, ledgerEntriesProvider, every profit summary,
    // dailyClosingsProvider. A closed day: dailyClosingsProvider, ledgerEntriesProvider, every profit
    // summary. A receipt: courierCashReceiptsProvider.
    QCoro::Task<ActionOutcome<>> recordCompanyExpense(CompanyExpenseForm expense);
    QCoro::Task<ActionOutcome<>> closeAccountingDay(QDate closingDate, QString notes);
    QCoro::Task<ActionOutcome<>> createCourierCashReceipt(QString transactionId);

    // Administration: userAccessLogsProvider; rolePermissionsProvider.
    QCoro::Task<ActionOutcome<>> runAdminUserAction(QString action, QString userId, std::optional<QString> newPassword,
                                                    std::optional<QString> reason);
    QCoro::Task<ActionOutcome<>> updateRolePermission(QString role, QString permission, bool enabled);

private:
    std::shared_ptr<const AdvancedOperationsRepository> repository();
    void refreshManifestLists();
    // The branch views of the manifest's two ends; swallows its own failures.
    QCoro::Task<void> refreshManifestBranches(QString manifestId);
};

extern const NotifierProvider<AdvancedOperationsController> advancedOperationsControllerProvider;

}  // namespace tarvo
