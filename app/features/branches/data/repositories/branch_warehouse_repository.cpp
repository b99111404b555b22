/*
 * Counts and lists the shipments a branch warehouse holds, and records the intake of a shipment
 * from a merchant. The summary starts five independent counts and joins them, while the list asks
 * for one page of one queue. Both take their queue conditions from the same helper, so a counter
 * and its list select by the same rules. Intake is the one call that writes, and it checks its
 * input before sending anything.
 */
#include "features/branches/data/repositories/branch_warehouse_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/branches/data/models/branch_page_reading.h"
#include "features/branches/data/repositories/branch_workspace_repository.h"

#include <QtCore/QStringList>
#include <stdexcept>

namespace tarvo {

namespace {

LaravelShipmentApi warehouseShipmentApi() { return LaravelShipmentApi(LaravelScope::backend()); }
LaravelOperationsApi warehouseOperationsApi() { return LaravelOperationsApi(LaravelScope::backend()); }

// The statuses are set for every queue, but the transfer flag only for those that exclude active
// transfers; for the others the key is absent rather than "0".
void addQueueFilters(Json& query, BranchWarehouseQueue queue) {
    query["statuses"] = branchWarehouseQueueStatuses(queue);
    if (branchWarehouseQueueExcludesActiveTransfers(queue)) query["exclude_active_transfers"] = "1";
}

QCoro::Task<qint64> countWarehouseShipments(qint64 hubId, BranchWarehouseQueue queue) {
    Json query{{"current_hub_id", QString::number(hubId)}, {"per_page", "1"}};
    addQueueFilters(query, queue);
    // Only the answer's own total is used: without one the result is 0, even when a row came back.
    co_return branchMetaTotal(co_await warehouseShipmentApi().fetchPage(query)).value_or(0);
}

QCoro::Task<qint64> fetchWarehouseIncomingTransfersCount(qint64 hubId) {
    const QStringList targetIds = branchDispatchTargetIds(co_await warehouseOperationsApi().dispatchTargets(), hubId);
    if (targetIds.isEmpty()) co_return 0;
    const Json query{{"target_ids", targetIds.join(u',')}, {"statuses", "created,in_transit"}, {"per_page", "1"}};
    co_return branchPageTotal(co_await warehouseOperationsApi().manifests(query));
}

QCoro::Task<qint64> fetchCourierReturnsCount(qint64 hubId) {
    const Json query{{"hub_id", QString::number(hubId)}, {"status", "returns_receiving"}, {"per_page", "1"}};
    co_return branchPageTotal(co_await warehouseOperationsApi().runsheets(query));
}

}  // namespace

QCoro::Task<BranchWarehouseSummary> BranchWarehouseRepository::fetchWarehouseSummary(qint64 hubId) const {
    // Started together; each is awaited in turn, and the first failure fails the summary.
    auto inWarehouse = countWarehouseShipments(hubId, BranchWarehouseQueue::inWarehouse);
    auto processing = countWarehouseShipments(hubId, BranchWarehouseQueue::processing);
    auto returns = countWarehouseShipments(hubId, BranchWarehouseQueue::returns);
    auto incoming = fetchWarehouseIncomingTransfersCount(hubId);
    auto courierReturns = fetchCourierReturnsCount(hubId);
    BranchWarehouseSummary summary;
    // The order decides which failure the caller sees: if both the processing and the returns
    // counts fail, the processing one is thrown.
    summary.inWarehouseCount = co_await std::move(inWarehouse);
    summary.processingCount = co_await std::move(processing);
    summary.returnsCount = co_await std::move(returns);
    summary.incomingTransfersCount = co_await std::move(incoming);
    summary.courierReturnsCount = co_await std::move(courierReturns);
    // The last two counts stay out because they number manifests and runsheets, not shipments:
    // queues of 8, 4 and 2 give 14, even with 6 incoming transfers.
    summary.total = summary.inWarehouseCount + summary.processingCount + summary.returnsCount;
    co_return summary;
}

QCoro::Task<BranchPageResult<BranchWarehouseShipmentItem>> BranchWarehouseRepository::fetchWarehouseShipments(
    qint64 hubId, qint64 page, BranchWarehouseQueue queue, QString search) const {
    const QString trimmed = search.trimmed();
    Json query{{"current_hub_id", QString::number(hubId)}, {"page", QString::number(page)}, {"per_page", "20"}};
    if (!trimmed.isEmpty()) query["search"] = trimmed;
    addQueueFilters(query, queue);
    const Json answer = co_await warehouseShipmentApi().fetchPage(query);
    BranchPageResult<BranchWarehouseShipmentItem> result;
    for (const Json* row : objectRows(answer)) result.items << BranchWarehouseShipmentItem::fromJson(*row);
    // Without a total, the full pages before this one are assumed and its rows added: page 3 with
    // 7 rows gives 2 x 20 + 7 = 47. This needs pages numbered from 1 and a pageSize equal to the
    // "per_page" sent above.
    result.total = branchMetaTotal(answer).value_or((page - 1) * result.pageSize + result.items.size());
    result.page = page;
    co_return result;
}

// The notes come before the tracking number, and two plain strings passed the wrong way round
// would still compile.
QCoro::Task<Json> BranchWarehouseRepository::receiveShipmentFromMerchant(qint64 hubId, std::optional<QString> notes,
                                                                         QString trackingNumber) const {
    const QString normalized = trackingNumber.trimmed().toUpper();
    // Thrown inside a coroutine, so the caller meets it when awaiting the task, not at the call
    // itself.
    if (normalized.isEmpty()) throw std::invalid_argument("Tracking number is required");
    Json body{{"tracking_number", normalized}, {"scan_type", "receive_pickup"}, {"hub_id", hubId}};
    if (notes && !notes->trimmed().isEmpty()) body["notes"] = notes->trimmed();
    co_return co_await warehouseShipmentApi().scanByCode(std::move(body));
}

}  // namespace tarvo
