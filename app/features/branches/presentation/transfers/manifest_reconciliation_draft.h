#pragma once

#include "features/branches/data/models/branch_shipment_models.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the user has chosen in the reconciliation dialog, by shipment id: an outcome ("received",
// "missing", "damaged"; none counts as received) and a note, both kept while the outcome changes.
struct ManifestReconciliationDraft {
    QHash<QString, QString> outcomes;
    QHash<QString, QString> notes;

    QString outcomeOf(const QString& shipmentId) const { return outcomes.value(shipmentId, u"received"_s); }
};

// The items to send in list order, each with its trimmed note when one is left (also on a received
// item); or, when a missing or damaged item has a reason shorter than 4 characters after trimming, the
// name of the first such item and nothing to send.
struct ReconciliationSubmission {
    QList<ManifestItemReconciliation> items;
    std::optional<QString> refusedItem;
};
ReconciliationSubmission reconciliationSubmission(const QList<BranchTransferItem>& items,
                                                  const ManifestReconciliationDraft& draft);

}  // namespace tarvo
