#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace tarvo {

// A branch's three shipment queues.
enum class BranchShipmentQueue { custody, incoming, outgoing };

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

// Which transfer manifests the transfers tab lists.
enum class BranchTransfersStatusFilter { active, received, cancelled, all };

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

// The branch workspace's shipment and transfer pages and a manifest's items. Their pages are not
// loaded here yet; whoever changes a transfer already invalidates them (invalidateTransferScopes).
extern const FutureProviderFamily<Json, BranchShipmentsQuery> branchShipmentsProvider;
extern const FutureProviderFamily<Json, BranchTransfersQuery> branchTransfersProvider;
// Keyed by the manifest id.
extern const FutureProviderFamily<Json, QString> branchManifestItemsProvider;

}  // namespace tarvo
