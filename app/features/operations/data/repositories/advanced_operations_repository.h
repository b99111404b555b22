#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class LaravelFinanceApi;
class LaravelOperationsApi;
class LaravelShipmentApi;
struct CompanyExpenseForm;
struct CustomerDeliveryRequest;
struct CustomerFeedback;
struct DeliveryAttemptForm;
struct DispatchTargetForm;
struct ManifestScope;
struct ManifestTransportDetails;
struct ReturnInspection;
struct ReturnReceipt;
struct SupportInteractionForm;

// The operations centre's backend, also reached by the money, administration and public screens: the
// warehouse receipt, dispatch targets and manifests, returns, customer service, delayed shipments and
// route plans, the ledger and the audit operations. It holds no state and builds a new wrapper over
// the process's REST client for every call; a caller keeps the object while its tasks run.
//
// Lists are the answer's "data" array (or the bare answer when it is one), its objects only, in the
// backend's order; an answer of any other shape is an empty list. Each reads one first page only.
// Failures are the REST client's BackendApiException, which nothing here catches, and the TypeError
// of a count or id of the wrong kind. Ids travel as one path segment each. No request carries an
// Idempotency-Key but the company expense, with the form's own key.
class AdvancedOperationsRepository {
public:
    using Clock = std::function<QDateTime()>;

    // `now` dates the delayed-shipments read.
    explicit AdvancedOperationsRepository(Clock now = &QDateTime::currentDateTime);

    // Warehouse: POST /api/v1/shipments/scan-by-code {"tracking_number" trimmed, "scan_type":
    // "receive_pickup", "hub_id" when given, "notes" trimmed when not blank}; the answer's object.
    QCoro::Task<Json> receiveShipmentFromMerchant(QString trackingNumber, std::optional<qint64> hubId = std::nullopt,
                                                  std::optional<QString> notes = std::nullopt) const;

    // Dispatch.
    // GET /api/v1/shipments with statuses in_warehouse, processing, rescheduled and 150 a page.
    QCoro::Task<QList<Json>> getDispatchCandidateShipments() const;
    // GET /api/v1/manifests, 100 a page.
    QCoro::Task<QList<Json>> getDispatchManifests() const;
    // GET /api/v1/dispatch-targets, 100 a page.
    QCoro::Task<QList<Json>> getDispatchTargets() const;
    // POST /api/v1/dispatch-targets; the saved target's id, "" when the answer names none.
    QCoro::Task<QString> upsertDispatchTarget(DispatchTargetForm target) const;
    // POST /api/v1/manifests {"target_id", "shipment_ids" in order, "notes" trimmed when not blank}; the
    // new manifest's id, "" when the answer names none.
    QCoro::Task<QString> createDispatchManifest(QString targetId, QStringList shipmentIds, QString notes) const;
    // POST /api/v1/manifests/{id}/cancel {"reason"}: the trimmed reason, a fixed one when it is blank.
    QCoro::Task<void> cancelDispatchManifest(QString manifestId, QString reason) const;
    // POST /api/v1/manifests/{id}/receive with the desk's fixed note.
    QCoro::Task<void> receiveDispatchManifest(QString manifestId) const;
    // PATCH /api/v1/manifests/{id}/external.
    QCoro::Task<void> updateDispatchManifestExternalDetails(QString manifestId, ManifestTransportDetails details) const;
    // GET /api/v1/manifests/{id}: the branches at its two ends.
    QCoro::Task<ManifestScope> fetchManifestScope(QString manifestId) const;
    // {"ready": runsheets "created", "active": runsheets "active"}, each GET /api/v1/runsheets with
    // "status" and 50 a page, one after the other, rows in dispatchSheetRow's form.
    QCoro::Task<Json> fetchDispatchRunsheets() const;

    // Returns.
    // GET /api/v1/returns, 120 a page.
    QCoro::Task<QList<Json>> getReturns() const;
    // POST /api/v1/returns/{id}/inspect; the answer is not read.
    QCoro::Task<void> inspectReturn(ReturnInspection inspection) const;
    // POST /api/v1/returns/receive; the new return's "id", else its "return_id", else "".
    QCoro::Task<QString> receiveReturnByTrackingNumber(ReturnReceipt receipt) const;
    // POST /api/v1/return-sheets {"merchant_id", "return_ids" in order, "notes" trimmed when not blank};
    // the new sheet's id, "" when the answer names none.
    QCoro::Task<QString> createMerchantReturnSheet(QString merchantId, QStringList returnIds,
                                                   std::optional<QString> notes) const;

    // Customer service.
    // GET /api/v1/customer-requests, 100 a page.
    QCoro::Task<QList<Json>> getCustomerRequests() const;
    // POST /api/v1/customer-requests/{id}/handle {"status"}.
    QCoro::Task<void> handleCustomerRequest(QString requestId, QString status) const;
    // GET /api/v1/complaints with "limit" 100: the rows of the queue. An answer without a "data" list
    // and a "meta" object fails with StateError.
    QCoro::Task<QList<Json>> getSupportTickets() const;
    // POST /api/v1/complaints/{id}/transition {"action" (ticketStatusAction), "note" trimmed when not
    // blank}; an unknown status throws std::invalid_argument before any request.
    QCoro::Task<void> updateTicketStatus(QString ticketId, QString status, std::optional<QString> note) const;
    // GET /api/v1/support-interactions with "limit" 150.
    QCoro::Task<QList<Json>> getSupportInteractions() const;
    // POST /api/v1/support-interactions.
    QCoro::Task<void> addSupportInteraction(SupportInteractionForm interaction) const;
    // Public, also signed out: POST /api/v1/public/customer-requests and /api/v1/public/feedback; the id
    // of what was created, "" when the answer names none.
    QCoro::Task<QString> createCustomerDeliveryRequest(CustomerDeliveryRequest request) const;
    QCoro::Task<QString> submitCustomerFeedback(CustomerFeedback feedback) const;

    // Delayed shipments, attempts and route plans.
    // GET /api/v1/shipments: pending_pickup, in_warehouse, processing, out_for_delivery and rescheduled
    // shipments unchanged for a day ("updated_before" one day before now, local time), oldest created
    // first, 200 a page.
    QCoro::Task<QList<Json>> getDelayedShipments() const;
    // POST /api/v1/shipments/{id}/attempts; the answer is not read.
    QCoro::Task<void> recordDeliveryAttempt(DeliveryAttemptForm attempt) const;
    // The backend keeps no attempt list: always empty, without a request.
    QCoro::Task<QList<Json>> getDeliveryAttempts() const;
    // POST /api/v1/shipments/{id}/otp: the answer's "code", else its "otp", as text; "" with neither.
    QCoro::Task<QString> createDeliveryOtp(QString shipmentId) const;
    // POST /api/v1/shipments/{id}/otp/verify with the code exactly as typed; a rejected code fails.
    QCoro::Task<void> verifyDeliveryOtp(QString shipmentId, QString code) const;
    // POST /api/v1/dispatch/auto-assign {"zone_id" when given, "limit", "route_date" "yyyy-MM-dd"}: the
    // answer's "assigned" count (a fraction dropped, 0 when absent; one of another kind throws TypeError).
    QCoro::Task<qint64> autoAssignShipments(int limit, QDate routeDate, std::optional<qint64> zoneId) const;
    // GET /api/v1/route-plans.
    QCoro::Task<QList<Json>> getRoutePlans() const;
    // POST /api/v1/route-plans/{id}/optimize: the answer's "updated" count, read as for auto-assign.
    QCoro::Task<qint64> optimizeRoutePlan(QString routePlanId) const;

    // Operations flow: GET /api/v1/operations/flow, the answer's "data" object or the answer itself. The
    // company id is not sent: the backend scopes the counts by the signed-in session.
    QCoro::Task<Json> getOperationsFlowSummary(std::optional<QString> companyId) const;

    // Ledger and accounting; dates travel as "yyyy-MM-dd".
    // GET /api/v1/accounting-ledger with "limit" 150.
    QCoro::Task<QList<Json>> getLedgerEntries() const;
    // GET /api/v1/accounting-closings with "limit" 90.
    QCoro::Task<QList<Json>> getDailyClosings() const;
    // GET /api/v1/expenses with "limit" 120.
    QCoro::Task<QList<Json>> getCompanyExpenses() const;
    // GET /api/v1/finance/profit-summary with "start_date" and "end_date": the answer's object.
    QCoro::Task<Json> getProfitSummary(QDate startDate, QDate endDate) const;
    // GET /api/v1/courier-receipts with "limit" 120; a "data" object holds no rows.
    QCoro::Task<QList<Json>> getCourierCashReceipts() const;
    // POST /api/v1/expenses with the form's idempotency key; the new expense's id, "" when none.
    QCoro::Task<QString> recordCompanyExpense(CompanyExpenseForm expense) const;
    // POST /api/v1/accounting-closings {"closing_date", "notes" as typed when not blank}; the id or "".
    QCoro::Task<QString> closeAccountingDay(QDate closingDate, QString notes) const;
    // POST /api/v1/courier-receipts {"transaction_id"}; the receipt's id or "".
    QCoro::Task<QString> createCourierCashReceipt(QString transactionId) const;

    // Administration and audit.
    // POST /api/v1/admin/users/actions {"action", "user_id", "reason" and "password" when given}. The
    // password goes in this body and nowhere else.
    QCoro::Task<void> runAdminUserAction(QString action, QString userId, std::optional<QString> newPassword,
                                         std::optional<QString> reason) const;
    // GET /api/v1/admin/audit-logs with "event" = "auth.".
    QCoro::Task<QList<Json>> getUserAccessLogs() const;
    // GET /api/v1/admin/audit-logs without query.
    QCoro::Task<QList<Json>> getAuditLogs() const;
    // GET /api/v1/role-permissions.
    QCoro::Task<QList<Json>> getRolePermissions() const;
    // PUT /api/v1/role-permissions {"role", "permission", "enabled" as a JSON boolean}.
    QCoro::Task<void> updateRolePermission(QString role, QString permission, bool enabled) const;

private:
    // A new wrapper over the process's REST client for each call.
    static LaravelOperationsApi ops();
    static LaravelShipmentApi shipments();
    static LaravelFinanceApi finance();

    Clock now_;
};

}  // namespace tarvo
