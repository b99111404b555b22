/*
 * Checks and converts the draft in one pass over the items, ending at the first one that is
 * refused.
 */
#include "features/branches/presentation/transfers/manifest_reconciliation_draft.h"

#include "features/branches/presentation/transfers/branch_transfer_texts.h"

namespace tarvo {

namespace {

constexpr qsizetype shortestItemReason = 4;

}  // namespace

ReconciliationSubmission reconciliationSubmission(const QList<BranchTransferItem>& items,
                                                  const ManifestReconciliationDraft& draft) {
    ReconciliationSubmission submission;
    for (const BranchTransferItem& item : items) {
        const QString outcome = draft.outcomeOf(item.shipmentId);
        const QString note = draft.notes.value(item.shipmentId).trimmed();
        // A missing item with the note " abc " is refused, as 3 characters remain after trimming;
        // "abcd" passes, and a received item passes with no note.
        if (outcome != u"received" && note.size() < shortestItemReason) {
            // Items accepted before the refused one are dropped, so a partial list is never
            // returned.
            submission.items.clear();
            submission.refusedItem = transferItemName(item.trackingNumber, item.shipmentId);
            return submission;
        }
        submission.items.append({item.shipmentId, outcome, note.isEmpty() ? std::nullopt : std::optional(note)});
    }
    return submission;
}

}  // namespace tarvo
