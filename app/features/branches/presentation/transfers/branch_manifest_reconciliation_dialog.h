#pragma once

#include "features/branches/data/models/branch_shipment_models.h"
#include "features/branches/presentation/transfers/manifest_reconciliation_draft.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class LazyList;

// The receipt of an open incoming manifest item by item: each shipment marked received, missing or
// damaged (the last two with a reason of at least 4 characters), an optional note for the receipt, and
// one reconciled receive. Choices and notes are kept by shipment id for the dialog's life, also across a
// reload of the items, and a failed receive keeps them. It refreshes nothing itself. Items stand on a
// lazy list. Arabic in both languages.
class BranchManifestReconciliationDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchManifestReconciliationDialog(BranchTransferManifest manifest, QWidget* parent = nullptr);

    // Opens it over `context`. A press outside does nothing; Escape acts as its close button. While the
    // receive runs, nothing closes it and every control is disabled. The counts of a successful
    // receive; nothing when it was closed without one.
    static QCoro::Task<std::optional<ManifestReconciliationResult>> show(QWidget* context,
                                                                         BranchTransferManifest manifest);

    QList<QWidget*> actions() const;
    LazyList* itemList() const { return list_; }
    const ManifestReconciliationDraft& draft() const { return draft_; }

private:
    QCoro::Task<> submit();
    void choose(const QString& shipmentId, const QString& outcome);
    void setSubmitting(bool submitting);

    BranchTransferManifest manifest_;
    ManifestReconciliationDraft draft_;
    std::optional<QList<BranchTransferItem>> loaded_;  // only while the list is shown without an error
    LazyListItems<BranchTransferItem> items_{[](const BranchTransferItem& item) { return item.shipmentId; }};
    LazyList* list_;
    QPlainTextEdit* notes_;
    AppButton* back_;
    AppButton* confirm_;
};

}  // namespace tarvo
