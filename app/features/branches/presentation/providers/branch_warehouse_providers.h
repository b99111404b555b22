#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace tarvo {

// The queues of a branch's warehouse, in the order the warehouse tab offers them.
enum class BranchWarehouseQueue { all, inWarehouse, processing, returns };

// One page of a branch warehouse's queue; equal over all five fields, as its hash.
struct BranchWarehouseQuery {
    qint64 hubId = 0;
    BranchWarehouseQueue queue = BranchWarehouseQueue::all;
    QString search;  // trimmed
    int page = 1;
    int pageSize = 20;

    friend bool operator==(const BranchWarehouseQuery&, const BranchWarehouseQuery&) = default;
};
inline size_t qHash(const BranchWarehouseQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.hubId, int(query.queue), query.search, query.page, query.pageSize);
}

// A branch warehouse's counters by hub id, and its shipment pages. Not loaded here yet; whoever changes
// a transfer already invalidates them (invalidateTransferScopes).
extern const FutureProviderFamily<Json, qint64> branchWarehouseSummaryProvider;
extern const FutureProviderFamily<Json, BranchWarehouseQuery> branchWarehouseShipmentsProvider;

}  // namespace tarvo
