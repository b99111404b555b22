/*
 * Counts a branch's manifests, runsheets, shipments and members over REST and gathers the numbers
 * into a snapshot of now or a set for a period. Each public count builds its filters or hands over
 * to the workspace or warehouse repository; the helpers add the page size, send the request and
 * read the total. The two gathering methods start their counts before awaiting the first, so the
 * requests overlap, and a failed count becomes a value in its own field. Called directly, a count
 * throws its failure to whoever awaits it.
 */
#include "features/branches/data/repositories/branch_reports_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/iso_date_time.h"
#include "features/branches/data/models/branch_overview_data.h"
#include "features/branches/data/models/branch_page_reading.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

LaravelOperationsApi reportsOperationsApi() { return LaravelOperationsApi(LaravelScope::backend()); }

// Converting first makes the text independent of the zone the instant came in: 02:00 at UTC+3 goes
// out as 23:00 of the day before.
QString instantText(const QDateTime& instant) { return isoDateTimeText(instant.toUTC()); }

// Takes the filters by value, since the coroutine may outlive the caller's own object. One row per
// page is enough because the number wanted is the answer's total: with 37 matches and a total of
// 37, the single row does not matter. Without a total, the rows of that one page are counted
// instead.
QCoro::Task<qint64> countManifests(Json query) {
    query["per_page"] = "1";
    co_return branchPageTotal(co_await reportsOperationsApi().manifests(query));
}

QCoro::Task<qint64> countRunsheets(Json query) {
    query["per_page"] = "1";
    co_return branchPageTotal(co_await reportsOperationsApi().runsheets(query));
}

// Manifests addressed to the branch's own targets, read for this count alone.
QCoro::Task<qint64> countIncomingManifests(qint64 hubId, Json filters) {
    // Manifests are filtered by target and not by hub here, so the branch is first turned into its
    // target ids. Each incoming count does this lookup itself and depends on no other task.
    const QStringList targetIds = branchDispatchTargetIds(co_await reportsOperationsApi().dispatchTargets(), hubId);
    if (targetIds.isEmpty()) co_return 0;
    Json query{{"target_ids", targetIds.join(u',')}};
    query.update(filters);
    co_return co_await countManifests(std::move(query));
}

// Outgoing manifests from the coverage start at the earliest; nothing to count sends nothing.
QCoro::Task<qint64> countOutgoingManifests(qint64 hubId, std::optional<QString> status, const char* fromKey,
                                           const char* toKey, BranchReportsDateRange range) {
    const QDateTime start = effectiveOutgoingStartUtc(range.startUtc);
    // An empty or reversed range ends here: with an effective start on day 10 and an end on day 5,
    // or both at the same instant, the count is 0.
    if (!(start < range.endUtc)) co_return 0;
    Json query{{"origin_hub_id", QString::number(hubId)}};
    if (status) query["status"] = *status;
    query[fromKey] = instantText(start);
    query[toKey] = instantText(range.endUtc);
    co_return co_await countManifests(std::move(query));
}

// A failed count: refused when its text form carries a refusal marker, else failed.
MetricResult<qint64> unloadedMetric(const std::exception_ptr& failure) {
    if (hasMetricRefusalMarker(failure)) return MetricPermissionDenied{};
    return MetricFailure{};
}

}  // namespace

// Awaiting the count is what brings its failure out, so a task that failed before this call is
// still caught. A success leaves through the co_return in the try block, and the last line runs
// only after a failure.
QCoro::Task<MetricResult<qint64>> safeMetricFetch(QCoro::Task<qint64> count) {
    std::exception_ptr failure;
    try {
        co_return MetricSuccess<qint64>{co_await std::move(count)};
    } catch (...) {
        failure = std::current_exception();
    }
    co_return unloadedMetric(failure);
}

QCoro::Task<BranchReportsSnapshotData> BranchReportsRepository::fetchSnapshot(qint64 hubId) const {
    // Every task starts at once; they are joined in the fixed order of the fields.
    auto members = workspace_.fetchBranchMemberStats(hubId);
    auto custody = safeMetricFetch(fetchOperationalCustodyCount(hubId));
    auto workload = safeMetricFetch(fetchWarehouseWorkload(hubId));
    auto runsheets = safeMetricFetch(fetchActiveRunsheetsCount(hubId));
    auto incoming = safeMetricFetch(fetchIncomingTransfersCount(hubId));
    auto outgoing = safeMetricFetch(fetchOutgoingTransfersCount(hubId));
    BranchReportsSnapshotData snapshot;
    try {
        // Member statistics carry two counts, so they cannot pass through safeMetricFetch, which
        // takes a task of one number. If this await throws, neither field has been set yet and the
        // handler fills both.
        const BranchMemberStats stats = co_await std::move(members);
        snapshot.activeCouriers = MetricSuccess<qint64>{stats.couriers.total};
        snapshot.activeOperationsStaff = MetricSuccess<qint64>{stats.staff.total};
    } catch (...) {
        // Both counts share the one request, so they fail together.
        snapshot.activeCouriers = snapshot.activeOperationsStaff = unloadedMetric(std::current_exception());
    }
    snapshot.branchCustody = co_await std::move(custody);
    snapshot.warehouseWorkload = co_await std::move(workload);
    snapshot.activeRunsheets = co_await std::move(runsheets);
    snapshot.incomingTransfersOpen = co_await std::move(incoming);
    snapshot.outgoingTransfersOpen = co_await std::move(outgoing);
    co_return snapshot;
}

QCoro::Task<BranchReportsHistoricalData> BranchReportsRepository::fetchHistorical(qint64 hubId,
                                                                                  BranchReportsDateRange range) const {
    // Each call gets its own copy of the range. The outgoing pair adjusts the start before sending
    // it, while the other four send the range as given.
    auto runsheetsCreated = safeMetricFetch(fetchRunsheetsCreatedCount(hubId, range));
    auto runsheetsClosed = safeMetricFetch(fetchRunsheetsClosedCount(hubId, range));
    auto incomingReceived = safeMetricFetch(fetchIncomingTransfersReceivedCount(hubId, range));
    auto incomingCreated = safeMetricFetch(fetchIncomingTransfersCreatedCount(hubId, range));
    auto outgoingCreated = safeMetricFetch(fetchOutgoingTransfersCreatedCount(hubId, range));
    auto outgoingReceived = safeMetricFetch(fetchOutgoingTransfersReceivedCount(hubId, range));
    BranchReportsHistoricalData period;
    period.runsheetsCreated = co_await std::move(runsheetsCreated);
    period.runsheetsClosed = co_await std::move(runsheetsClosed);
    period.incomingTransfersReceived = co_await std::move(incomingReceived);
    period.incomingTransfersCreated = co_await std::move(incomingCreated);
    period.outgoingTransfersCreated = co_await std::move(outgoingCreated);
    period.outgoingTransfersReceived = co_await std::move(outgoingReceived);
    co_return period;
}

QCoro::Task<qint64> BranchReportsRepository::fetchOperationalCustodyCount(qint64 hubId) const {
    return workspace_.fetchOperationalCustodyCount(hubId);
}

// The total covers the three shipment queues only: 12 in the warehouse, 5 in processing and 3
// returns give 20, whatever the incoming transfers and courier returns are. Those two are still
// requested, so a failure in either fails this count as well.
QCoro::Task<qint64> BranchReportsRepository::fetchWarehouseWorkload(qint64 hubId) const {
    co_return (co_await warehouse_.fetchWarehouseSummary(hubId)).total;
}

QCoro::Task<qint64> BranchReportsRepository::fetchActiveRunsheetsCount(qint64 hubId) const {
    return workspace_.fetchActiveRunsheetsCount(hubId);
}

QCoro::Task<qint64> BranchReportsRepository::fetchIncomingTransfersCount(qint64 hubId) const {
    return workspace_.fetchIncomingTransfersCount(hubId);
}

// The origin hub names the branch directly, so no target lookup is needed, unlike for incoming
// transfers. No dates are sent, and the coverage start plays no part in this count.
QCoro::Task<qint64> BranchReportsRepository::fetchOutgoingTransfersCount(qint64 hubId) const {
    return countManifests(
        Json{{"origin_hub_id", QString::number(hubId)}, {"target_type", "branch"}, {"statuses", "created,in_transit"}});
}

QCoro::Task<qint64> BranchReportsRepository::fetchRunsheetsCreatedCount(qint64 hubId,
                                                                        BranchReportsDateRange range) const {
    return countRunsheets(Json{{"hub_id", QString::number(hubId)},
                               {"created_from", instantText(range.startUtc)},
                               {"created_to", instantText(range.endUtc)}});
}

// Selected by closing time, so a runsheet created before the period and closed within it belongs
// here and not to the created count.
QCoro::Task<qint64> BranchReportsRepository::fetchRunsheetsClosedCount(qint64 hubId,
                                                                       BranchReportsDateRange range) const {
    return countRunsheets(Json{{"hub_id", QString::number(hubId)},
                               {"status", "closed"},
                               {"closed_from", instantText(range.startUtc)},
                               {"closed_to", instantText(range.endUtc)}});
}

QCoro::Task<qint64> BranchReportsRepository::fetchIncomingTransfersReceivedCount(qint64 hubId,
                                                                                 BranchReportsDateRange range) const {
    return countIncomingManifests(hubId, Json{{"status", "received"},
                                              {"received_from", instantText(range.startUtc)},
                                              {"received_to", instantText(range.endUtc)}});
}

QCoro::Task<qint64> BranchReportsRepository::fetchIncomingTransfersCreatedCount(qint64 hubId,
                                                                                BranchReportsDateRange range) const {
    return countIncomingManifests(
        hubId, Json{{"created_from", instantText(range.startUtc)}, {"created_to", instantText(range.endUtc)}});
}

QCoro::Task<qint64> BranchReportsRepository::fetchOutgoingTransfersCreatedCount(qint64 hubId,
                                                                                BranchReportsDateRange range) const {
    return countOutgoingManifests(hubId, std::nullopt, "created_from", "created_to", std::move(range));
}

// The coverage start limits the receipt time here, not the creation time: a manifest received
// before it is left out.
QCoro::Task<qint64> BranchReportsRepository::fetchOutgoingTransfersReceivedCount(qint64 hubId,
                                                                                 BranchReportsDateRange range) const {
    return countOutgoingManifests(hubId, u"received"_s, "received_from", "received_to", std::move(range));
}

}  // namespace tarvo
