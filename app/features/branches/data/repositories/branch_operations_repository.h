#pragma once

#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_shipment_models.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

// The branch workspace's shipment queues and transfer manifests, through the process's REST client;
// holds nothing. Pages are 20 rows; a page's total is "meta" "total" when a JSON number, else the rows
// of that page. Searches are trimmed and a blank one is not sent. A branch's own dispatch targets are
// those of type "branch" among the first 100 whose "hub_id" is its id as a number. Every failure is
// passed on, but for the reconciliation counts merged into transfer rows. Manifest ids travel as one
// path segment; "", "." and ".." are refused before any request.
class BranchOperationsRepository {
public:
    // Whether a transfer list still wants its next reconciliation read; an empty one always does.
    using KeepReading = std::function<bool()>;

    // GET /api/v1/shipments: "current_hub_id", the nine custody statuses, "search", "page", "per_page".
    QCoro::Task<BranchPageResult<BranchShipmentItem>> fetchCustodyShipments(qint64 hubId, qint64 page,
                                                                            QString search) const;
    // The custody request with "dispatch_target_type" "branch" and "has_handover_manifest" "1".
    QCoro::Task<BranchPageResult<BranchShipmentItem>> fetchOutgoingShipments(qint64 hubId, qint64 page,
                                                                             QString search) const;
    // The branch's targets, their open manifests (first page only), then the shipments handed over on
    // them; the empty page without further requests when there is no target or no open manifest.
    QCoro::Task<BranchPageResult<BranchShipmentItem>> fetchIncomingShipments(qint64 hubId, qint64 page,
                                                                             QString search) const;

    // Manifests addressed to the branch's targets (none: the empty page) or leaving the branch, in the
    // given statuses; each row then gets its reconciliation counts, one request after another. A count
    // that fails leaves that row as listed; once `keepReading` says no, the rest stay as listed.
    QCoro::Task<BranchPageResult<BranchTransferManifest>> fetchIncomingTransfers(qint64 hubId, qint64 page,
                                                                                 QString search, QStringList statuses,
                                                                                 KeepReading keepReading = {}) const;
    QCoro::Task<BranchPageResult<BranchTransferManifest>> fetchOutgoingTransfers(qint64 hubId, qint64 page,
                                                                                 QString search, QStringList statuses,
                                                                                 KeepReading keepReading = {}) const;

    // The "items" of GET /api/v1/manifests/{id}, in order; none when it is not a list. One item that does
    // not read fails the list.
    QCoro::Task<QList<BranchTransferItem>> fetchManifestItems(QString manifestId) const;
    // POST /api/v1/manifests/{id}/cancel with "notes" trimmed, or null when blank or absent.
    QCoro::Task<void> cancelDispatchManifest(QString manifestId, std::optional<QString> notes) const;
    // POST /api/v1/manifests/{id}/reconcile with the items in order and the notes as for cancel.
    QCoro::Task<ManifestReconciliationResult> receiveDispatchManifestReconciled(QString manifestId,
                                                                                QList<ManifestItemReconciliation> items,
                                                                                std::optional<QString> notes) const;
};

}  // namespace tarvo
