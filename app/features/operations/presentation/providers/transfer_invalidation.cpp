/*
 * Marks cached branch and shipment data stale after a transfer manifest changed. Branch-wide
 * providers are dropped whole, hub entries by hub id and the manifest's items by manifest id.
 * Shipments come last, because there the choice is between the named entries and the general
 * refresh step handed in by the caller.
 */
#include "features/operations/presentation/providers/transfer_invalidation.h"

#include "core/providers/refresh_counters.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/branches/presentation/providers/branch_reports_providers.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "framework/state/provider_container.h"

#include <QtCore/QList>

namespace tarvo {

namespace {

// Keeps the first occurrence of each value and the order: {3, 5, 3} gives {3, 5}. Each value is
// searched for in the kept list, which suits the short lists passed here.
template <typename T>
QList<T> distinct(const QList<T>& values) {
    QList<T> kept;
    for (const T& value : values)
        if (!kept.contains(value)) kept.append(value);
    return kept;
}

}  // namespace

void invalidateTransferScopes(ProviderContainer& container, const std::function<void()>& refreshShipmentDetails,
                              const QString& manifestId, std::optional<qint64> originHubId,
                              std::optional<qint64> targetHubId,
                              const std::optional<QStringList>& affectedShipmentIds) {
    QList<qint64> hubIds;
    // A hub that is not given is skipped. With origin 4 and target 4 the list is {4, 4}, which
    // `distinct` below cuts to one round of invalidations; with neither hub the loop below does
    // nothing.
    for (const std::optional<qint64>& hubId : {originHubId, targetHubId})
        if (hubId) hubIds.append(*hubId);

    container.invalidate(branchTransfersProvider);
    container.invalidate(branchShipmentsProvider);
    container.invalidate(branchWarehouseShipmentsProvider);
    for (const qint64 hubId : distinct(hubIds)) {
        container.invalidate(branchWarehouseSummaryProvider(hubId));
        container.invalidate(branchOverviewStatsProvider(hubId));
        container.invalidate(branchReportsSnapshotProvider(hubId));
    }
    if (!manifestId.isEmpty()) container.invalidate(branchManifestItemsProvider(manifestId));

    QStringList shipmentIds;
    if (affectedShipmentIds)
        for (const QString& id : *affectedShipmentIds)
            if (!id.isEmpty()) shipmentIds.append(id);
    shipmentIds = distinct(shipmentIds);
    // No list, an empty list and a list holding only empty ids all arrive here with nothing to
    // name, so the general refresh runs instead of the per-shipment one, never both.
    if (shipmentIds.isEmpty()) {
        refreshShipmentDetails();
        return;
    }
    for (const QString& id : shipmentIds) {
        container.invalidate(shipmentDetailProvider(id));
        container.invalidate(shipmentBranchStateProvider(id));
    }
}

// The returned step keeps a reference to the container, so it must not outlive it. The notifier is
// looked up at each run, not when the step is made.
std::function<void()> shipmentDetailRefreshStep(ProviderContainer& container) {
    return [&container] { container.read(shipmentDetailRefreshProvider.notifier()).bump(); };
}

}  // namespace tarvo
