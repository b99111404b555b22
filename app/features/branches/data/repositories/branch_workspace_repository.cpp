/*
 * Reads memberships, hubs and counters for the branch workspace and turns the answers into models
 * or plain numbers. The list and hub reads swallow a failure and give an empty result, whereas the
 * counters let it through so that a caller can tell it from a real 0. Most of the work is choosing
 * filters; branchPageTotal then reads the number, and other repositories use it for their own list
 * answers too.
 */
#include "features/branches/data/repositories/branch_workspace_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"
#include "features/branches/data/models/branch_overview_data.h"
#include "features/branches/data/models/branch_page_reading.h"
#include "features/branches/data/models/branch_shipment_models.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/data/repositories/branch_membership_repository.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

LaravelOperationsApi workspaceOperationsApi() { return LaravelOperationsApi(LaravelScope::backend()); }

// Text matches text only: a "company_id" sent as the number 7 does not equal "7", and a missing
// field equals nothing.
bool isTextEqualTo(const Json* value, const QString& expected) {
    return value && value->is_string() && value->get<QString>() == expected;
}

}  // namespace

qint64 branchPageTotal(const Json& answer) {
    const Json page = objectOrWhole(answer);
    // The test is whether a total exists, not its value, so a total of 0 is returned as it is and
    // the rows are not counted.
    if (const std::optional<qint64> total = branchMetaTotal(page)) return *total;
    if (const Json* rows = presentField(page, "data"); rows && rows->is_array()) return qint64(rows->size());
    return 0;
}

QCoro::Task<QList<BranchMembership>> BranchWorkspaceRepository::fetchUserMemberships(
    QString userId, std::optional<qint64> hubId) const {
    QList<BranchMembership> memberships;
    try {
        Json filters{{"user_id", userId}};
        if (hubId) filters["branch_id"] = QString::number(*hubId);
        filters["per_page"] = "500";
        for (const Json& row : co_await workspaceOperationsApi().memberships(filters))
            memberships << BranchMembership::fromJson(row);
    } catch (...) {
        // Rows already read are dropped as well: if the fourth row fails, the result is empty and
        // not the first three, so no partial list passes for a full one.
        co_return QList<BranchMembership>();
    }
    co_return memberships;
}

QCoro::Task<QList<BranchManagerParity>> BranchWorkspaceRepository::fetchManagerParity() const {
    try {
        // The temporary repository lives until the end of this full expression, which includes the
        // await.
        co_return co_await BranchMembershipRepository().fetchManagerParity();
    } catch (...) {
    }
    co_return QList<BranchManagerParity>();
}

QCoro::Task<QList<Hub>> BranchWorkspaceRepository::fetchCompanyHubs(QString companyId) const {
    const QString company = companyId.trimmed();
    if (company.isEmpty()) co_return QList<Hub>();
    QList<Hub> hubs;
    try {
        // The request carries no company, so the hubs of other companies are sorted out here.
        for (const Json& row : co_await workspaceOperationsApi().hubs())
            if (isTextEqualTo(presentField(row, "company_id"), company)) hubs << Hub::fromJson(row);
    } catch (...) {
        co_return QList<Hub>();
    }
    co_return hubs;
}

QCoro::Task<std::optional<Hub>> BranchWorkspaceRepository::fetchHubById(qint64 branchId) const {
    try {
        for (const Json& row : co_await workspaceOperationsApi().hubs())
            if (isJsonNumberEqualTo(presentField(row, "id"), branchId)) co_return Hub::fromJson(row);
    } catch (...) {
    }
    // Reached both when no row matches and after a failure, so an empty result does not prove that
    // the hub is missing.
    co_return std::nullopt;
}

QCoro::Task<qint64> BranchWorkspaceRepository::fetchIncomingTransfersCount(qint64 branchId) const {
    // The two requests run one after the other, because the second needs the target ids from the
    // first.
    const QStringList targetIds =
        branchDispatchTargetIds(co_await workspaceOperationsApi().dispatchTargets(), branchId);
    if (targetIds.isEmpty()) co_return 0;
    const Json filters{{"target_ids", targetIds.join(u',')}, {"statuses", "created,in_transit"}, {"per_page", "1"}};
    co_return branchPageTotal(co_await workspaceOperationsApi().manifests(filters));
}

QCoro::Task<qint64> BranchWorkspaceRepository::fetchActiveRunsheetsCount(qint64 branchId) const {
    const Json filters{{"hub_id", QString::number(branchId)}, {"status", "active"}, {"per_page", "1"}};
    co_return branchPageTotal(co_await workspaceOperationsApi().runsheets(filters));
}

QCoro::Task<qint64> BranchWorkspaceRepository::fetchOperationalCustodyCount(qint64 branchId) const {
    const Json filters{
        {"current_hub_id", QString::number(branchId)}, {"statuses", branchCustodyStatuses()}, {"per_page", "1"}};
    co_return branchMetaTotal(co_await LaravelShipmentApi(LaravelScope::backend()).fetchPage(filters)).value_or(0);
}

QCoro::Task<BranchMemberStats> BranchWorkspaceRepository::fetchBranchMemberStats(qint64 branchId) const {
    const Json filters{{"branch_id", QString::number(branchId)}, {"is_active", "1"}, {"per_page", "500"}};
    // Awaited on its own line so that the clock below is read after the answer has arrived. Inside
    // one call the order of the arguments is not fixed, and the time could be taken before the
    // request.
    const QList<Json> rows = co_await workspaceOperationsApi().memberships(filters);
    co_return BranchMemberStats::fromMembershipRows(rows, QDateTime::currentDateTime());
}

}  // namespace tarvo
