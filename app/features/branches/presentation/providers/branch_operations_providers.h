#pragma once

#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_shipment_models.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

namespace tarvo {

class BranchOperationsRepository;

// One page of a branch's shipment queue; equal queries share one cached page.
struct BranchShipmentsQuery {
    qint64 hubId = 0;
    BranchShipmentQueue queue = BranchShipmentQueue::custody;
    QString search;
    int page = 1;
    int pageSize = 20;

    friend bool operator==(const BranchShipmentsQuery&, const BranchShipmentsQuery&) = default;
};
inline size_t qHash(const BranchShipmentsQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.hubId, int(query.queue), query.search, query.page, query.pageSize);
}

// Which transfer manifests the transfers tab lists, in the order of its chips.
enum class BranchTransfersStatusFilter { active, received, cancelled, all };

// "active", "received", "cancelled", "all".
QString branchTransfersStatusFilterKey(BranchTransfersStatusFilter filter);
// The chip's Arabic text.
QString branchTransfersStatusFilterLabel(BranchTransfersStatusFilter filter);
// The manifest statuses the filter asks for, in their fixed order.
QStringList branchTransfersStatusFilterStatuses(BranchTransfersStatusFilter filter);

// One page of the manifests coming into (or leaving) a branch.
struct BranchTransfersQuery {
    qint64 hubId = 0;
    bool incoming = true;
    BranchTransfersStatusFilter statusFilter = BranchTransfersStatusFilter::active;
    QString search;  // matched against manifest numbers
    int page = 1;
    int pageSize = 20;

    friend bool operator==(const BranchTransfersQuery&, const BranchTransfersQuery&) = default;
};
inline size_t qHash(const BranchTransfersQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.hubId, query.incoming, int(query.statusFilter), query.search, query.page,
                      query.pageSize);
}

// The one operations repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchOperationsRepository>> branchOperationsRepositoryProvider;

// The pages of a branch's shipment queues and transfers. Each waits for the branch's access decision and
// follows it; unless authorized it fails with StateError and sends nothing. A transfers entry that is
// read again or dropped sends none of its remaining reconciliation reads.
extern const FutureProviderFamily<BranchPageResult<BranchShipmentItem>, BranchShipmentsQuery> branchShipmentsProvider;
extern const FutureProviderFamily<BranchPageResult<BranchTransferManifest>, BranchTransfersQuery>
    branchTransfersProvider;
// A manifest's items, keyed by its id; no access check of its own.
extern const FutureProviderFamily<QList<BranchTransferItem>, QString> branchManifestItemsProvider;

}  // namespace tarvo
