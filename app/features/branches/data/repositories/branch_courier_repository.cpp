/*
 * Lists a branch's couriers and adds open-work counts to those in operation. fetchBranchCouriers
 * reads the memberships, seeds a table with one entry per operating courier, lets two helpers fill
 * it in turn, and copies the entries back onto the items. The helpers swallow their own failures,
 * so only the membership read and its parsing can fail the list. The remaining methods pass
 * straight to a BranchMutationRepository made for the call.
 */
#include "features/branches/data/repositories/branch_courier_repository.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

using Workloads = QHash<QString, CourierWorkloadSummary>;

// A row without a profile is no courier, but a profile of another kind throws and fails the list.
// The role is trimmed yet compared by case: " courier " passes, "Courier" does not.
bool isCourierRow(const Json& row) {
    const Json* profile = presentField(row, "profiles");
    if (!profile) return false;
    if (!profile->is_object()) throw TypeError(u"\"profiles\" must be an object"_s);
    return anyTextField(presentField(*profile, "role")).value_or(QString()).trimmed() == u"courier"_s;
}

// The table and the ids are references held across the request, so the caller must keep both alive
// and await this to its end.
QCoro::Task<void> addOperationsSummary(Workloads& workloads, const QStringList& courierIds) {
    try {
        for (const Json& row : co_await LaravelCourierApi(LaravelScope::backend()).opsSummaryRows(courierIds)) {
            const QString courierId = idField(row, "courier_id");
            const auto summary = workloads.find(courierId);
            // Looks up without inserting: a courier who was not seeded is skipped and gets no
            // entry. In a row that matches, a missing count reads as 0.
            if (summary == workloads.end()) continue;
            summary->activeCount =
                optionalTruncatedField(presentField(row, "active_count"), "active_count").value_or(0);
            summary->custodyCount =
                optionalTruncatedField(presentField(row, "custody_count"), "custody_count").value_or(0);
        }
    } catch (...) {
        // The counts read so far stand; the list shows without the rest.
    }
}

QCoro::Task<void> addOpenRunsheets(Workloads& workloads, qint64 branchId) {
    try {
        const Json filters{{"hub_id", QString::number(branchId)}, {"per_page", "500"}};
        const Json page = co_await LaravelOperationsApi(LaravelScope::backend()).runsheets(filters);
        for (const Json& row : objectListUpTo(page, askedRows(filters))) {
            const Json* status = presentField(row, "status");
            const Json* courier = presentField(row, "courier_id");
            // A runsheet whose status or courier is missing or not text is passed over, so one odd
            // row does not stop the counting of those after it.
            if (!status || !status->is_string() || !courier || !courier->is_string()) continue;
            // Only these two states count as open: of a courier's three runsheets "created",
            // "active" and one in another state, two are counted.
            if (status->get<QString>() != u"created"_s && status->get<QString>() != u"active"_s) continue;
            if (const auto summary = workloads.find(courier->get<QString>()); summary != workloads.end())
                ++summary->activeRunsheets;
        }
    } catch (...) {
    }
}

}  // namespace

QCoro::Task<QList<BranchCourierItem>> BranchCourierRepository::fetchBranchCouriers(qint64 branchId) const {
    const Json filters{{"branch_id", QString::number(branchId)}, {"is_active", "1"}, {"per_page", "500"}};
    const QList<Json> rows = co_await LaravelOperationsApi(LaravelScope::backend()).memberships(filters);
    // One moment serves both the parsing and the operational test below, so a membership ending
    // meanwhile is not judged in two ways.
    const QDateTime now = QDateTime::currentDateTime();
    QList<BranchCourierItem> items;
    for (const Json& row : rows)
        if (isCourierRow(row)) items << BranchCourierItem::fromMembershipJson(row, now);
    // Distinct ids, as one courier can appear in several rows: operating rows for A, B and A give
    // A, B, and A is asked for once.
    QStringList operating;
    for (const BranchCourierItem& item : items)
        if (item.isOperationalActive(now) && !operating.contains(item.profileId)) operating << item.profileId;
    // With nobody in operation neither workload request is sent, and the items keep their initial
    // workload.
    if (operating.isEmpty()) co_return items;

    Workloads workloads;
    // Seeding must come before the two helpers, which update only the entries they find; without
    // it every count would be lost.
    for (const QString& id : operating) workloads.insert(id, {});
    co_await addOperationsSummary(workloads, operating);
    co_await addOpenRunsheets(workloads, branchId);
    // Matched by profile id, so several rows of one courier show the same workload. An id outside
    // the table gets a default summary.
    for (BranchCourierItem& item : items) item.workload = workloads.value(item.profileId);
    co_return items;
}

QCoro::Task<ActiveWorkload> BranchCourierRepository::fetchActiveWorkload(QString profileId) const {
    return BranchMutationRepository().fetchActiveWorkload(std::move(profileId));
}

QCoro::Task<MoveBranchResult> BranchCourierRepository::moveCourierBranch(QString profileId,
                                                                         std::optional<QString> reason,
                                                                         qint64 targetBranchId) const {
    return BranchMutationRepository().moveProfileBranch(std::move(profileId), std::move(reason), targetBranchId);
}

// The help branch goes where the mutation repository expects its hub id. The dates are passed on
// unchecked, and as both have the same type their order here matters.
QCoro::Task<HelpGrantResult> BranchCourierRepository::grantCourierHelp(QDateTime end, qint64 helpBranchId,
                                                                       QString profileId,
                                                                       std::optional<QString> reason,
                                                                       QDateTime start) const {
    return BranchMutationRepository().grantBranchHelp(std::move(end), helpBranchId, std::move(profileId),
                                                      std::move(reason), std::move(start));
}

}  // namespace tarvo
