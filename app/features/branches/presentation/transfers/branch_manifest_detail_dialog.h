#pragma once

#include "features/branches/data/models/branch_shipment_models.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class LazyList;

// One transfer manifest and its shipments, read-only: the manifest as the tab holds it, then its items
// from branchManifestItemsProvider, which the dialog watches while open (a reload redraws them). Items
// stand on a lazy list that scrolls inside the dialog. Arabic in both languages.
class BranchManifestDetailDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchManifestDetailDialog(BranchTransferManifest manifest, QWidget* parent = nullptr);

    // Opens it over `context`; its close button, Escape or a press outside closes it.
    static QCoro::Task<> show(QWidget* context, BranchTransferManifest manifest);

    LazyList* itemList() const { return list_; }

private:
    BranchTransferManifest manifest_;
    LazyListItems<BranchTransferItem> items_{[](const BranchTransferItem& item) { return item.shipmentId; }};
    LazyList* list_;
};

}  // namespace tarvo
