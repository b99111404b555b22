/*
 * Replaces the branch and shipment providers with stubs that note each build in a log and return
 * an empty result, so a test can compare what an invalidation rebuilt with what it expected. A
 * test puts the overrides into its container, watches the entries, invalidates something and then
 * reads the sorted log. Log and subscriptions live in the object, so it has to outlast the checks
 * made with it. The stubs and the list of expected lines share the same "<view> <key>" wording,
 * and a changed view name must be changed in both.
 */
#pragma once

#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/branches/presentation/providers/branch_reports_providers.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "framework/state/provider_container.h"
#include "framework/state/provider_subscription.h"

#include <QtCore/QStringList>
#include <memory>
#include <vector>

namespace tarvo {

// The branch views a transfer refreshes and the shipment views beside them, each entry logging
// "<view> <key>" whenever it is built, so a test sees which entries an invalidation read again.
class BranchViewBuilds {
public:
    std::vector<ProviderOverride> overrides() {
        // Each stub copies this shared pointer rather than `this`, so the log stays alive as long
        // as a container still holds an override.
        const auto log = built_;
        return {
            branchShipmentsProvider.overrideWith(
                [log](Ref&, const BranchShipmentsQuery& q) -> QCoro::Task<BranchPageResult<BranchShipmentItem>> {
                    // The line is written before the result is returned and nothing is awaited, so
                    // a build is in the log as soon as the stub has run. Only the hub of the query
                    // goes into the line.
                    log->append(u"shipments %1"_s.arg(q.hubId));
                    co_return BranchPageResult<BranchShipmentItem>::empty();
                }),
            branchTransfersProvider.overrideWith(
                [log](Ref&, const BranchTransfersQuery& q) -> QCoro::Task<BranchPageResult<BranchTransferManifest>> {
                    log->append(u"transfers %1"_s.arg(q.hubId));
                    co_return BranchPageResult<BranchTransferManifest>::empty();
                }),
            branchManifestItemsProvider.overrideWith(
                [log](Ref&, const QString& id) -> QCoro::Task<QList<BranchTransferItem>> {
                    log->append(u"items "_s + id);
                    co_return QList<BranchTransferItem>();
                }),
            branchWarehouseShipmentsProvider.overrideWith(
                [log](Ref&,
                      const BranchWarehouseQuery& q) -> QCoro::Task<BranchPageResult<BranchWarehouseShipmentItem>> {
                    log->append(u"warehouse %1"_s.arg(q.hubId));
                    co_return BranchPageResult<BranchWarehouseShipmentItem>::empty();
                }),
            branchWarehouseSummaryProvider.overrideWith(
                [log](Ref&, const qint64& hub) -> QCoro::Task<BranchWarehouseSummary> {
                    log->append(u"summary %1"_s.arg(hub));
                    co_return BranchWarehouseSummary{};
                }),
            branchOverviewStatsProvider.overrideWith([log](Ref&, const qint64& hub) -> QCoro::Task<BranchOverviewData> {
                log->append(u"overview %1"_s.arg(hub));
                co_return BranchOverviewData{};
            }),
            branchReportsSnapshotProvider.overrideWith(
                [log](Ref&, const qint64& hub) -> QCoro::Task<BranchReportsSnapshotData> {
                    log->append(u"reports %1"_s.arg(hub));
                    co_return BranchReportsSnapshotData{};
                }),
            shipmentDetailProvider.overrideWith([log](Ref&, const QString& id) -> QCoro::Task<std::optional<Shipment>> {
                log->append(u"detail "_s + id);
                co_return std::nullopt;
            }),
            shipmentBranchStateProvider.overrideWith(
                [log](Ref&, const QString& id) -> QCoro::Task<std::optional<ShipmentBranchState>> {
                    log->append(u"branch state "_s + id);
                    co_return std::nullopt;
                }),
        };
    }

    // Watches the entries of hubs 3, 7 and 9, manifests m1 and m2 and shipment s1, so that an
    // invalidation reads them again at once; then forgets the builds so far.
    void watchEveryView(ProviderContainer& container) {
        // Six views for each of three hubs plus the four entries below make 22 watched entries.
        // The hub numbers must match those in pagesAndHubs, which lists the paged views of the
        // same three.
        for (const qint64 hub : {3, 7, 9}) {
            keep(container, branchShipmentsProvider(BranchShipmentsQuery{.hubId = hub}));
            keep(container, branchTransfersProvider(BranchTransfersQuery{.hubId = hub}));
            keep(container, branchWarehouseShipmentsProvider(BranchWarehouseQuery{.hubId = hub}));
            keep(container, branchWarehouseSummaryProvider(hub));
            keep(container, branchOverviewStatsProvider(hub));
            keep(container, branchReportsSnapshotProvider(hub));
        }
        keep(container, branchManifestItemsProvider(u"m1"_s));
        keep(container, branchManifestItemsProvider(u"m2"_s));
        keep(container, shipmentDetailProvider(u"s1"_s));
        keep(container, shipmentBranchStateProvider(u"s1"_s));
        // Watching builds the entries for the first time; without this clear those first builds
        // would be counted as rebuilds.
        built_->clear();
    }

    // What was built since watchEveryView, sorted.
    QStringList rebuilt() const {
        // Sorts a copy, so the log keeps its build order and can go on growing. Duplicates stay:
        // an entry built twice gives two equal lines.
        QStringList sorted = *built_;
        sorted.sort();
        return sorted;
    }
    // Drops the lines but keeps the subscriptions, so a second invalidation can be checked without
    // watching again.
    void forget() { built_->clear(); }

    // The hub-keyed views rebuilt for these hubs and every page of the three paged views.
    static QStringList pagesAndHubs(const QList<qint64>& hubs) {
        // For hubs {3, 7} this gives nine paged lines and six counted ones, 15 in all. They come
        // in loop order, not sorted, so a caller has to sort them before comparing with rebuilt().
        QStringList views;
        for (const qint64 hub : {3, 7, 9})
            for (const char* paged : {"shipments", "transfers", "warehouse"}) views << u"%1 %2"_s.arg(paged).arg(hub);
        for (const qint64 hub : hubs)
            for (const char* counted : {"overview", "reports", "summary"}) views << u"%1 %2"_s.arg(counted).arg(hub);
        return views;
    }

private:
    template <typename P>
    void keep(ProviderContainer& container, const P& provider) {
        // The listener does nothing; the subscription is stored because it is what keeps the entry
        // watched after this call returns.
        subscriptions_.push_back(container.watch(provider, [](const auto&) {}));
    }

    std::shared_ptr<QStringList> built_ = std::make_shared<QStringList>();
    std::vector<ProviderSubscription> subscriptions_;
};

}  // namespace tarvo
