/*
 * Loads pages of a branch's shipments and transfer manifests, and translates the transfers filter
 * into keys, labels and server statuses. A page query first waits for the branch's access
 * decision, then picks the repository call by queue or direction. Both the repository and the
 * decision are watched, so a change in either loads the page again. Manifest items take a shorter
 * path, straight from the manifest id to the repository.
 */
#include "features/branches/presentation/providers/branch_operations_providers.h"

#include "core/utils/state_error.h"
#include "features/branches/data/repositories/branch_operations_repository.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

namespace {

// Takes the query by value, so its hub id and search text survive the wait for the decision.
QCoro::Task<BranchPageResult<BranchShipmentItem>> loadBranchShipments(Ref& ref, BranchShipmentsQuery query) {
    const auto repository = ref.watch(branchOperationsRepositoryProvider);
    const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(query.hubId).future());
    // Throwing puts the entry in its error state, which a screen can tell apart from a queue that
    // is really empty.
    if (!decision.isAuthorized())
        throw StateError(u"Cannot load shipments for unauthorized branch "_s + QString::number(query.hubId));
    switch (query.queue) {
    case BranchShipmentQueue::outgoing:
        co_return co_await repository->fetchOutgoingShipments(query.hubId, query.page, query.search);
    case BranchShipmentQueue::incoming:
        co_return co_await repository->fetchIncomingShipments(query.hubId, query.page, query.search);
    // Custody leaves the switch and shares the final return, so a value outside the enum also
    // loads custody and no path ends without a result.
    case BranchShipmentQueue::custody:
        break;
    }
    co_return co_await repository->fetchCustodyShipments(query.hubId, query.page, query.search);
}

// Follows the same steps as the shipments loader, with the statuses and a stop condition added for
// the repository.
QCoro::Task<BranchPageResult<BranchTransferManifest>> loadBranchTransfers(Ref& ref, BranchTransfersQuery query) {
    const auto repository = ref.watch(branchOperationsRepositoryProvider);
    const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(query.hubId).future());
    if (!decision.isAuthorized())
        throw StateError(u"Cannot load transfers for unauthorized branch "_s + QString::number(query.hubId));
    // The default filter, active, becomes "created" and "in_transit", so one chip can cover
    // several manifest statuses.
    const QStringList statuses = branchTransfersStatusFilterStatuses(query.statusFilter);
    // A superseded entry's result no longer counts, so it reads no further counts.
    BranchOperationsRepository::KeepReading keepReading = [ref] { return ref.isCurrent(); };
    // The callback is moved in both calls, but just one of them runs because co_return ends the
    // coroutine.
    if (query.incoming)
        co_return co_await repository->fetchIncomingTransfers(query.hubId, query.page, query.search, statuses,
                                                              std::move(keepReading));
    co_return co_await repository->fetchOutgoingTransfers(query.hubId, query.page, query.search, statuses,
                                                          std::move(keepReading));
}

}  // namespace

// The switch has no default, so a compiler can warn when a new filter is added without a key. The
// return after it serves values outside the enum.
QString branchTransfersStatusFilterKey(BranchTransfersStatusFilter filter) {
    switch (filter) {
    case BranchTransfersStatusFilter::active:
        return u"active"_s;
    case BranchTransfersStatusFilter::received:
        return u"received"_s;
    case BranchTransfersStatusFilter::cancelled:
        return u"cancelled"_s;
    case BranchTransfersStatusFilter::all:
        return u"all"_s;
    }
    return u"active"_s;
}

// These texts are for display; code that needs a stable name for a filter uses the key instead.
QString branchTransfersStatusFilterLabel(BranchTransfersStatusFilter filter) {
    switch (filter) {
    case BranchTransfersStatusFilter::active:
        return u"النشطة"_s;
    case BranchTransfersStatusFilter::received:
        return u"المستلمة"_s;
    case BranchTransfersStatusFilter::cancelled:
        return u"الملغاة"_s;
    case BranchTransfersStatusFilter::all:
        return u"الكل"_s;
    }
    // A value outside the enum gets an empty label, whereas its key falls back to "active".
    return QString();
}

// The strings must match the statuses stored on the manifests, since they are handed to the
// repository as they are.
QStringList branchTransfersStatusFilterStatuses(BranchTransfersStatusFilter filter) {
    switch (filter) {
    case BranchTransfersStatusFilter::active:
        return {u"created"_s, u"in_transit"_s};
    case BranchTransfersStatusFilter::received:
        return {u"received"_s};
    case BranchTransfersStatusFilter::cancelled:
        return {u"cancelled"_s};
    case BranchTransfersStatusFilter::all:
        // Spelled out in full, so a manifest with a status outside these four is not asked for by
        // "all" either. A new status has to be added here.
        return {u"created"_s, u"in_transit"_s, u"received"_s, u"cancelled"_s};
    }
    return {};
}

const Provider<std::shared_ptr<const BranchOperationsRepository>> branchOperationsRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchOperationsRepository>();
});

// This lambda is no coroutine: it copies the query into the loader and returns the loader's task.
const FutureProviderFamily<BranchPageResult<BranchShipmentItem>, BranchShipmentsQuery> branchShipmentsProvider(
    [](Ref& ref, const BranchShipmentsQuery& query) { return loadBranchShipments(ref, query); });

const FutureProviderFamily<BranchPageResult<BranchTransferManifest>, BranchTransfersQuery> branchTransfersProvider(
    [](Ref& ref, const BranchTransfersQuery& query) { return loadBranchTransfers(ref, query); });

// The manifest id is the whole key, so screens showing the same manifest share one entry.
const FutureProviderFamily<QList<BranchTransferItem>, QString> branchManifestItemsProvider(
    [](Ref& ref, const QString& manifestId) -> QCoro::Task<QList<BranchTransferItem>> {
        const auto repository = ref.watch(branchOperationsRepositoryProvider);
        co_return co_await repository->fetchManifestItems(manifestId);
    });

}  // namespace tarvo
