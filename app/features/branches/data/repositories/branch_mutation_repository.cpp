/*
 * Sends courier and staff changes to the backend and reads the lists that prepare them. Courier
 * changes run through guardedCourierChange, which turns a failure into an outcome that is not ok.
 * Staff changes run through sendStaffChange, which rethrows a failure as a branch failure, and,
 * where they return a result, through readStaffChangeResult. Both wrappers take the request as a
 * callable that owns copies of its arguments, because the task can outlive the call that started
 * it. The reads use neither wrapper, so their failures reach the caller as they are.
 */
#include "features/branches/data/repositories/branch_mutation_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/error_text_form.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/models/branch_server_exception.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/branches/data/models/legacy_usage_entry.h"
#include "features/branches/data/models/staff_scope_report_entry.h"
#include "features/branches/data/repositories/branch_error_codes.h"

#include <functional>

namespace tarvo {

namespace {

// Gives a new client object for each request, so no client is kept between the steps of a task.
LaravelOperationsApi operationsApi() { return LaravelOperationsApi(LaravelScope::backend()); }

// Trims as well as tests: "  late " gives "late", while "   " and an absent text both give none.
std::optional<QString> blankToNull(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text->trimmed();
}

// No assignment mode is given here, as a failed change has none to report.
CourierGuardOutcome failedCourierChange(const QString& shipmentId, const std::exception_ptr& failure) {
    return {shipmentId, false, branchErrorCode(failure), branchUserMessage(failure)};
}

// A courier change's outcome from its answer; the mode must be text or absent (an absent one reads as
// `absentMode`, which no mode is named).
CourierGuardOutcome acceptedCourierChange(const QString& shipmentId, const Json& answer, const QString& absentMode) {
    // A null mode counts as absent and takes `absentMode`; a mode of another type throws, which
    // guardedCourierChange turns into a failed outcome.
    const Json* mode = presentField(answer, "assignment_mode");
    const std::optional<QString> modeText = mode ? optionalTextField(mode, "assignment_mode") : absentMode;
    return {shipmentId, true, {}, {}, courierAssignmentModeFromServer(modeText)};
}

// The parameters are values because they must live in the coroutine's frame: references could
// dangle once the request suspends. `send` is called inside the try, so a throw while the request
// is being built is caught like one from the answer.
QCoro::Task<CourierGuardOutcome> guardedCourierChange(QString shipmentId, QString absentMode,
                                                      std::function<QCoro::Task<Json>()> send) {
    std::exception_ptr failure;
    try {
        const Json answer = co_await send();
        // Reading the answer belongs to the guarded part too, so an accepted request with an
        // unreadable mode still gives an outcome that is not ok instead of an exception.
        co_return acceptedCourierChange(shipmentId, answer, absentMode);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failedCourierChange(shipmentId, failure);
}

// A failure that is already a branch failure keeps its code, message and details instead of being
// classified again. It is returned by value, so a subclass would come back as the base type;
// readStaffChangeResult throws its own type only after sendStaffChange has finished, so that one
// does not pass through here.
BranchServerException branchFailureOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BranchServerException& branchError) {
        return branchError;
    } catch (...) {
        return BranchServerException(branchErrorCode(failure), branchUserMessage(failure), errorTextForm(failure));
    }
}

// The answer of a staff change's request; any failure of it becomes the branch failure it stands for.
QCoro::Task<Json> sendStaffChange(std::function<QCoro::Task<Json>()> send) {
    std::exception_ptr failure;
    try {
        co_return co_await send();
    } catch (...) {
        failure = std::current_exception();
    }
    throw branchFailureOf(failure);
}

// The change went through; a result that cannot be read still fails it, as "unknown".
template <typename Result>
Result readStaffChangeResult(const Json& result, Result (*read)(const Json&)) {
    try {
        return read(result);
    } catch (...) {
        // The code is fixed and not taken from branchErrorCode: the text of a reading error could
        // contain a fragment such as "not_found" and pass for a refusal by the backend. That text
        // is kept only as the details.
        throw BranchResultUnreadable(u"unknown"_s, branchCodeMessage(u"unknown"_s),
                                     errorTextForm(std::current_exception()));
    }
}

// The answer's value under `key`, or the fallback when it is absent or null.
Json answerValueOr(const Json& answer, const char* key, Json fallback) {
    const Json* value = presentField(answer, key);
    // Only a missing value takes the fallback. A value of the wrong type is handed on, and the
    // reader of the result decides whether it will do.
    return value ? *value : std::move(fallback);
}

// Without a usable reason the key is left out of the body altogether, not sent as null.
void putReason(Json& body, const std::optional<QString>& reason) {
    if (const std::optional<QString> given = blankToNull(reason)) body["reason"] = *given;
}

// Counts rows whose status equals one of the two names exactly, case included. Statuses "created",
// "closed" and "active" counted for "created" and "active" give 2.
qint64 countWithStatus(const QList<Json>& rows, const QString& first, const QString& second) {
    qint64 count = 0;
    for (const Json& row : rows) {
        const Json* status = presentField(row, "status");
        // The type is tested before the text is taken, so a row with a numeric status is passed
        // over and does not fail the count.
        if (status && status->is_string() && (status->get<QString>() == first || status->get<QString>() == second))
            ++count;
    }
    return count;
}

// Not a coroutine, so its reference parameters need to live only until it returns: the lambda and
// guardedCourierChange hold copies. Single and bulk assignment share it, and an answer without a
// mode reads as "assigned".
QCoro::Task<CourierGuardOutcome> assignOneCourier(const QString& courierId, const QString& shipmentId,
                                                  const std::optional<QString>& overrideReason) {
    const std::optional<QString> reason = blankToNull(overrideReason);
    return guardedCourierChange(shipmentId, u"assigned"_s, [shipmentId, courierId, reason] {
        return operationsApi().shipmentAssignCourier(shipmentId, courierId, reason);
    });
}

// Free of the repository object, which a caller may drop while the run goes on.
QCoro::Task<CourierBulkOutcome> assignCouriersInTurn(QString courierId, std::optional<QString> overrideReason,
                                                     QStringList shipmentIds) {
    CourierBulkOutcome bulk;
    bulk.outcomes.reserve(shipmentIds.size());
    // Gives one outcome per id in the order of the ids, and an id listed twice is sent twice. With
    // three ids and the second refused, the outcomes are ok, not ok, ok. The loop needs no try,
    // since assignOneCourier's task already turns failures into outcomes.
    for (const QString& shipmentId : shipmentIds)
        bulk.outcomes << co_await assignOneCourier(courierId, shipmentId, overrideReason);
    co_return bulk;
}

}  // namespace

QCoro::Task<CourierGuardOutcome> BranchMutationRepository::assignCourierGuarded(
    QString courierId, QString shipmentId, std::optional<QString> overrideReason) const {
    return assignOneCourier(courierId, shipmentId, overrideReason);
}

QCoro::Task<CourierBulkOutcome> BranchMutationRepository::assignCourierBulkGuarded(
    QString courierId, std::optional<QString> overrideReason, QStringList shipmentIds) const {
    return assignCouriersInTurn(std::move(courierId), std::move(overrideReason), std::move(shipmentIds));
}

// Sends no reason, and an answer without a mode reads as "unassigned", not "assigned".
QCoro::Task<CourierGuardOutcome> BranchMutationRepository::unassignCourierGuarded(QString shipmentId) const {
    return guardedCourierChange(shipmentId, u"unassigned"_s, [shipmentId] {
        return operationsApi().shipmentUnassignCourier(shipmentId, std::nullopt);
    });
}

QCoro::Task<MoveBranchResult> BranchMutationRepository::moveProfileBranch(QString profileId,
                                                                          std::optional<QString> reason,
                                                                          qint64 targetHubId) const {
    Json body{{"hub_id", targetHubId}};
    putReason(body, reason);
    const Json answer =
        co_await sendStaffChange([profileId, body] { return operationsApi().moveProfile(profileId, body); });
    // Renames the answer's membership fields to those the result reads, and fills gaps with what
    // was asked for. An answer with "id" "m1" and "branch_id" 7 but no "user_id" gives membership
    // "m1", hub 7 and the requested profile. The membership id has no such stand-by and goes on as
    // null.
    const Json result{{"profile_id", answerValueOr(answer, "user_id", profileId)},
                      {"target_hub_id", answerValueOr(answer, "branch_id", targetHubId)},
                      {"membership_id", answerValueOr(answer, "id", nullptr)}};
    co_return readStaffChangeResult(result, &MoveBranchResult::fromResultMap);
}

QCoro::Task<ManagerAssignResult> BranchMutationRepository::assignBranchManager(qint64 hubId, QString managerProfileId,
                                                                               std::optional<QString> reason) const {
    Json body{{"profile_id", managerProfileId}};
    putReason(body, reason);
    const Json answer = co_await sendStaffChange(
        [hubId, body] { return operationsApi().assignHubManager(QString::number(hubId), body); });
    // The same mapping as for a move: the requested hub and manager fill gaps, the membership id
    // does not. The hub id is text in the path above but stays a number here.
    const Json result{{"hub_id", answerValueOr(answer, "branch_id", hubId)},
                      {"manager_id", answerValueOr(answer, "user_id", managerProfileId)},
                      {"membership_id", answerValueOr(answer, "id", nullptr)}};
    co_return readStaffChangeResult(result, &ManagerAssignResult::fromResultMap);
}

QCoro::Task<HelpGrantResult> BranchMutationRepository::grantBranchHelp(QDateTime end, qint64 hubId, QString profileId,
                                                                       std::optional<QString> reason,
                                                                       QDateTime start) const {
    // Equal times are refused as well: a start and end both at 10:00 fail. This is the only use of
    // the start.
    if (!(end > start))
        throw BranchServerException(u"expired_helper"_s, u"المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."_s,
                                    u"grantBranchHelp: the end is not after the start"_s);
    // The same text serves as the request's end and as the fallback for "ended_at", so the result
    // then shows exactly what was sent.
    const QString endText = isoDateTimeText(end);
    Json body{{"hub_id", hubId}, {"ends_at", endText}};
    putReason(body, reason);
    const Json answer =
        co_await sendStaffChange([profileId, body] { return operationsApi().helpProfile(profileId, body); });
    // "started_at" falls back to null and not to the requested start, because the backend was
    // never told that start.
    const Json result{{"membership_id", answerValueOr(answer, "id", nullptr)},
                      {"profile_id", answerValueOr(answer, "user_id", profileId)},
                      {"hub_id", answerValueOr(answer, "branch_id", hubId)},
                      {"started_at", answerValueOr(answer, "started_at", nullptr)},
                      {"ended_at", answerValueOr(answer, "ended_at", endText)}};
    co_return readStaffChangeResult(result, &HelpGrantResult::fromResultMap);
}

QCoro::Task<void> BranchMutationRepository::classifyStaffScope(QString profileId, std::optional<QString>,
                                                               QString scope) const {
    // The comparison is exact, so "Company" or an empty scope is refused too.
    if (scope != u"company"_s && scope != u"branch"_s)
        throw BranchServerException(u"invalid_branch_assignment"_s, u"النطاق المختار غير صالح (شركة / فرع فقط)."_s,
                                    u"classifyStaffScope: scope "_s + scope);
    const Json body{{"scope", scope}};
    // The answer's content is dropped; coming back without an exception is the whole result.
    co_await sendStaffChange([profileId, body] { return operationsApi().classifyScope(profileId, body); });
}

// Both requests must succeed, as a failure of either fails the whole workload. Each count covers
// at most the 100 rows asked for, so 130 open shipments read as no more than 100.
QCoro::Task<ActiveWorkload> BranchMutationRepository::fetchActiveWorkload(QString profileId) const {
    const Json filters{{"courier_id", profileId}, {"per_page", "100"}};
    const Json runsheets = co_await operationsApi().runsheets(filters);
    const Json shipments = co_await operationsApi().shipmentsPageLike(filters);
    co_return ActiveWorkload{
        countWithStatus(objectListUpTo(runsheets, askedRows(filters)), u"created"_s, u"active"_s),
        countWithStatus(objectListUpTo(shipments, askedRows(filters)), u"out_for_delivery"_s, u"processing"_s)};
}

QCoro::Task<QList<StaffScopeReportEntry>> BranchMutationRepository::fetchStaffScopeReport() const {
    const Json report = co_await operationsApi().staffScopeReport();
    QList<StaffScopeReportEntry> entries;
    for (const Json& row : objectList(report)) entries << StaffScopeReportEntry::fromJson(row);
    co_return entries;
}

QCoro::Task<QList<BranchCandidate>> BranchMutationRepository::fetchRoleDirectory(
    QString role, std::optional<QString> companyId) const {
    // An empty id becomes none once, so the filter sent and the check on the rows below agree on
    // whether a company was given.
    const std::optional<QString> company = companyId && !companyId->isEmpty() ? companyId : std::nullopt;
    Json filters{{"role", role}};
    if (company) filters["company_id"] = *company;
    filters["is_active"] = "true";
    filters["per_page"] = "300";
    const QList<Json> rows = co_await operationsApi().profiles(filters);
    QList<BranchCandidate> candidates;
    for (const Json& row : rows) {
        BranchCandidate candidate = BranchCandidate::fromJson(row);
        // Checks the company again on the rows themselves. For company "c1", rows of "c1", of no
        // company and of "c2" leave the first two; without a company every row stays.
        if (!company || !candidate.companyId || candidate.companyId == company) candidates << std::move(candidate);
    }
    co_return candidates;
}

QCoro::Task<QList<LegacyUsageEntry>> BranchMutationRepository::fetchLegacyUsageSummary() const {
    const QList<Json> rows = co_await operationsApi().branchTelemetry();
    QList<LegacyUsageEntry> entries;
    for (const Json& row : rows) entries << LegacyUsageEntry::fromJson(row);
    co_return entries;
}

}  // namespace tarvo
