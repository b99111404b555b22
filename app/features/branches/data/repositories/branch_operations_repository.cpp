/*
 * Builds the branch workspace's pages of shipments and transfer manifests, and sends the cancel
 * and reconcile actions. The page methods assemble a query with the helpers, shipmentPage or
 * transferPage sends it, and branchRowsPage turns the answer into a typed page. The incoming lists
 * first look up the branch's dispatch targets, since their manifests are found by target and not
 * by hub. Transfer pages then send one more request per row for its counts, which the caller can
 * cut short.
 */
#include "features/branches/data/repositories/branch_operations_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/branch_page_reading.h"

namespace tarvo {

namespace {

LaravelOperationsApi branchOperationsApi() { return LaravelOperationsApi(LaravelScope::backend()); }

// The page number is the one asked for, not one read from the answer. Seven rows without a usable
// total give a total of 7.
template <typename T, typename Read>
BranchPageResult<T> branchRowsPage(const Json& answer, qint64 page, Read read) {
    BranchPageResult<T> result;
    for (const Json* row : objectRows(answer)) result.items << read(*row);
    result.total = branchMetaTotal(answer).value_or(result.items.size());
    result.page = page;
    return result;
}

// Drops only an empty search, so callers must trim it first; untrimmed blanks would be sent. The
// query is a value, so the caller's own stays unchanged.
Json shipmentQuery(Json query, const QString& search, qint64 page) {
    if (!search.isEmpty()) query["search"] = search;
    query["page"] = QString::number(page);
    query["per_page"] = "20";
    return query;
}

// The base of both the custody and the outgoing list, so a change here alters both.
Json custodyQuery(qint64 hubId) {
    return Json{{"current_hub_id", QString::number(hubId)}, {"statuses", branchCustodyStatuses()}};
}

QCoro::Task<BranchPageResult<BranchShipmentItem>> shipmentPage(Json query, qint64 page) {
    const Json answer = co_await LaravelShipmentApi(LaravelScope::backend()).fetchPage(query);
    co_return branchRowsPage<BranchShipmentItem>(answer, page,
                                                 [](const Json& row) { return BranchShipmentItem::fromJson(row); });
}

QCoro::Task<QStringList> branchTargetIds(qint64 hubId) {
    co_return branchDispatchTargetIds(co_await branchOperationsApi().dispatchTargets(), hubId);
}

// The callers always put the key in the body: blank notes travel as null, unlike a blank search,
// which is left out.
Json notesOrNull(const std::optional<QString>& notes) {
    const QString trimmed = notes.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? Json(nullptr) : Json(trimmed);
}

// The reconciliation counts of each manifest, one request after another; a failure keeps the row.
QCoro::Task<QList<BranchTransferManifest>> withReconciliationCounts(
    QList<BranchTransferManifest> manifests, BranchOperationsRepository::KeepReading keepReading) {
    // The list is a value in this coroutine's frame, so the reference to the current row stays
    // valid across the await.
    for (BranchTransferManifest& manifest : manifests) {
        // Asked before each request: a no prevents the next one but does not break off one already
        // running.
        if (keepReading && !keepReading()) break;
        // The try is inside the loop, so a failure costs one row its counts and the next row is
        // still read.
        try {
            const Json counts = co_await branchOperationsApi().manifestReconciliation(manifest.id);
            const auto count = [&counts](const char* key) {
                return optionalTruncatedField(presentField(counts, key), key).value_or(0);
            };
            // All three counts are read before the row is replaced, so one that cannot be read
            // leaves no half-merged row.
            manifest = manifest.withCounts(count("received_count"), count("missing_count"), count("damaged_count"));
        } catch (...) {
        }
    }
    co_return manifests;
}

QCoro::Task<BranchPageResult<BranchTransferManifest>> transferPage(
    Json query, qint64 page, BranchOperationsRepository::KeepReading keepReading) {
    const Json answer = co_await branchOperationsApi().manifests(query);
    BranchPageResult<BranchTransferManifest> result = branchRowsPage<BranchTransferManifest>(
        answer, page, [](const Json& row) { return BranchTransferManifest::fromJson(row); });
    // Only the items are replaced; the total and page number stay as listed. A full page of 20
    // rows takes up to 21 requests here, the list and one per row.
    result.items = co_await withReconciliationCounts(std::move(result.items), std::move(keepReading));
    co_return result;
}

// Statuses are joined, so "created" and "in_transit" become "created,in_transit", and an empty
// list is still sent as empty text. The search goes out as "manifest_number", not as "search".
Json transferQuery(Json query, const QStringList& statuses, const QString& search, qint64 page) {
    query["statuses"] = statuses.join(u',');
    if (!search.isEmpty()) query["manifest_number"] = search;
    query["page"] = QString::number(page);
    query["per_page"] = "20";
    return query;
}

}  // namespace

QCoro::Task<BranchPageResult<BranchShipmentItem>> BranchOperationsRepository::fetchCustodyShipments(
    qint64 hubId, qint64 page, QString search) const {
    co_return co_await shipmentPage(shipmentQuery(custodyQuery(hubId), search.trimmed(), page), page);
}

QCoro::Task<BranchPageResult<BranchShipmentItem>> BranchOperationsRepository::fetchOutgoingShipments(
    qint64 hubId, qint64 page, QString search) const {
    Json query = custodyQuery(hubId);
    query["dispatch_target_type"] = "branch";
    query["has_handover_manifest"] = "1";
    co_return co_await shipmentPage(shipmentQuery(std::move(query), search.trimmed(), page), page);
}

// The lookups of targets and manifests run again for every page. Search and page number apply only
// to the last request, the one for shipments.
QCoro::Task<BranchPageResult<BranchShipmentItem>> BranchOperationsRepository::fetchIncomingShipments(
    qint64 hubId, qint64 page, QString search) const {
    const QStringList targetIds = co_await branchTargetIds(hubId);
    if (targetIds.isEmpty()) co_return BranchPageResult<BranchShipmentItem>::empty();
    const Json manifests = co_await branchOperationsApi().manifests(
        Json{{"target_ids", targetIds.join(u',')}, {"statuses", "created,in_transit"}});
    QStringList manifestIds;
    for (const Json* row : objectRows(manifests)) manifestIds << idField(*row, "id");
    // The manifest ids are the only thing tying the last request to this branch, so it is not sent
    // without them.
    if (manifestIds.isEmpty()) co_return BranchPageResult<BranchShipmentItem>::empty();
    co_return co_await shipmentPage(shipmentQuery(Json{{"handover_manifest_ids", manifestIds}}, search.trimmed(), page),
                                    page);
}

QCoro::Task<BranchPageResult<BranchTransferManifest>> BranchOperationsRepository::fetchIncomingTransfers(
    qint64 hubId, qint64 page, QString search, QStringList statuses, KeepReading keepReading) const {
    const QStringList targetIds = co_await branchTargetIds(hubId);
    // The target ids are what ties the manifest request to this branch, so it is not sent with an
    // empty list.
    if (targetIds.isEmpty()) co_return BranchPageResult<BranchTransferManifest>::empty();
    const Json query = transferQuery(Json{{"target_ids", targetIds.join(u',')}}, statuses, search.trimmed(), page);
    co_return co_await transferPage(query, page, std::move(keepReading));
}

// Needs no target lookup, because the origin hub is named directly; the target type keeps
// manifests for other kinds of target out.
QCoro::Task<BranchPageResult<BranchTransferManifest>> BranchOperationsRepository::fetchOutgoingTransfers(
    qint64 hubId, qint64 page, QString search, QStringList statuses, KeepReading keepReading) const {
    const Json query = transferQuery(Json{{"origin_hub_id", QString::number(hubId)}, {"target_type", "branch"}},
                                     statuses, search.trimmed(), page);
    co_return co_await transferPage(query, page, std::move(keepReading));
}

QCoro::Task<QList<BranchTransferItem>> BranchOperationsRepository::fetchManifestItems(QString manifestId) const {
    const Json manifest = co_await branchOperationsApi().manifest(manifestId);
    QList<BranchTransferItem> items;
    if (const Json* rows = presentField(manifest, "items"); rows && rows->is_array())
        for (const Json& row : *rows) items << BranchTransferItem::fromJson(row);
    co_return items;
}

QCoro::Task<void> BranchOperationsRepository::cancelDispatchManifest(QString manifestId,
                                                                     std::optional<QString> notes) const {
    (void)co_await branchOperationsApi().manifestAction(manifestId, u"cancel"_s, Json{{"notes", notesOrNull(notes)}});
}

QCoro::Task<ManifestReconciliationResult> BranchOperationsRepository::receiveDispatchManifestReconciled(
    QString manifestId, QList<ManifestItemReconciliation> items, std::optional<QString> notes) const {
    // Starting from an explicit array makes an empty list of items travel as [] and not as null.
    Json rows = Json::array();
    for (const ManifestItemReconciliation& item : items) rows.push_back(item.toJson());
    const Json answer = co_await branchOperationsApi().manifestAction(
        manifestId, u"reconcile"_s, Json{{"items", std::move(rows)}, {"notes", notesOrNull(notes)}});
    co_return ManifestReconciliationResult::fromJson(answer);
}

}  // namespace tarvo
