#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct ActiveWorkload;
struct BranchCandidate;
struct CourierBulkOutcome;
struct CourierGuardOutcome;
struct HelpGrantResult;
struct LegacyUsageEntry;
struct ManagerAssignResult;
struct MoveBranchResult;
struct StaffScopeReportEntry;

// The guarded branch gateway: courier assignment under the backend's branch rules, the staff changes
// and the reads that prepare them, through the process's REST client. Holds nothing; its tasks do not
// need the object, so a caller may drop it while they run.
//
// Reasons are sent trimmed and only when not blank. Answers are read from their "data" object when
// they have one. Ids that cannot be a path segment are refused before any request (a failure like any
// other).
class BranchMutationRepository {
public:
    // Courier changes never fail: a refusal or failure is an outcome that is not ok, with the branch
    // error code and user message of the failure (branchErrorCode, branchUserMessage). An answer whose
    // "assignment_mode" is neither text nor absent is a failure of that shipment.

    // POST /api/v1/shipments/{shipment}/assign-courier with "courier_id" and the override reason as
    // "reason".
    QCoro::Task<CourierGuardOutcome> assignCourierGuarded(QString courierId, QString shipmentId,
                                                          std::optional<QString> overrideReason = std::nullopt) const;
    // One assignment per id as given, each awaited before the next; a failure never stops the run. No
    // ids: no request.
    QCoro::Task<CourierBulkOutcome> assignCourierBulkGuarded(QString courierId, std::optional<QString> overrideReason,
                                                             QStringList shipmentIds) const;
    // POST /api/v1/shipments/{shipment}/unassign-courier with an empty body.
    QCoro::Task<CourierGuardOutcome> unassignCourierGuarded(QString shipmentId) const;

    // Staff changes fail only with BranchServerException: a local check before any request, any
    // failure of the request wrapped with its branch error code and message (details: its text form),
    // or BranchResultUnreadable when a 2xx answer lacks what the result checks.

    // POST /api/v1/staff/{profile}/move with "hub_id" and "reason".
    QCoro::Task<MoveBranchResult> moveProfileBranch(QString profileId, std::optional<QString> reason,
                                                    qint64 targetHubId) const;
    // POST /api/v1/hubs/{hub}/manager with "profile_id" and "reason".
    QCoro::Task<ManagerAssignResult> assignBranchManager(qint64 hubId, QString managerProfileId,
                                                         std::optional<QString> reason) const;
    // POST /api/v1/staff/{profile}/help with "hub_id", "ends_at" (ISO 8601) and "reason"; the start is
    // not sent. An end not after the start fails with "expired_helper" before any request.
    QCoro::Task<HelpGrantResult> grantBranchHelp(QDateTime end, qint64 hubId, QString profileId,
                                                 std::optional<QString> reason, QDateTime start) const;
    // POST /api/v1/staff/{profile}/scope with "scope"; the reason is not sent. A scope other than
    // "company" or "branch" fails with "invalid_branch_assignment" before any request.
    QCoro::Task<void> classifyStaffScope(QString profileId, std::optional<QString> reason, QString scope) const;

    // Reads pass the client's failures (and a row's TypeError) on unchanged.

    // The first 100 runsheets ("created" or "active") and then the first 100 shipments ("out_for_delivery"
    // or "processing") of the courier: GET /api/v1/runsheets and /api/v1/shipments with "courier_id" and
    // "per_page" 100.
    QCoro::Task<ActiveWorkload> fetchActiveWorkload(QString profileId) const;
    // GET /api/v1/staff-scope-report; the rows in the answer's order.
    QCoro::Task<QList<StaffScopeReportEntry>> fetchStaffScopeReport() const;
    // GET /api/v1/profiles with "role", "company_id" (when given and not empty), "is_active" "true" and
    // "per_page" 300; with a company, only profiles of that company or of none.
    QCoro::Task<QList<BranchCandidate>> fetchRoleDirectory(QString role, std::optional<QString> companyId) const;
    // GET /api/v1/admin/branch-telemetry; the rows in the answer's order.
    QCoro::Task<QList<LegacyUsageEntry>> fetchLegacyUsageSummary() const;
};

}  // namespace tarvo
