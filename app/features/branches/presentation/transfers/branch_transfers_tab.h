#pragma once

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;
class TintedNotice;

// The branch workspace's transfers tab: the manifests coming into or leaving the branch, by status
// filter and manifest-number search, 20 to a page, each a card with its details, receive and cancel.
// Every keystroke forms a new query at once; a query the tab has left is released, so its remaining
// reconciliation reads are not sent. A receive or cancel refreshes everything the transfer touched.
// Arabic in both languages.
class BranchTransfersTab : public ConsumerView {
    Q_OBJECT
public:
    BranchTransfersTab(const Hub& hub, const BranchAccessDecision& decision, QWidget* parent = nullptr);
    ~BranchTransfersTab() override;

    QLineEdit* searchField() const { return search_; }
    // The query of the list shown now.
    const BranchTransfersQuery& shownQuery() const { return shown_; }

private:
    struct LeftQuery {
        QPointer<QWidget> view;
        BranchTransfersQuery query;
    };

    BranchTransfersQuery currentQuery() const;
    void showQuery();
    void showPage(RebuiltRegion* list, const BranchPageResult<BranchTransferManifest>& page);
    void onDirectionChanged(bool incoming);
    void onStatusFilterChanged(BranchTransfersStatusFilter filter);
    void markChips();
    bool mayAct() const;
    void releaseLeftQueries();
    QCoro::Task<> handleReceive(BranchTransferManifest manifest);
    QCoro::Task<> handleCancel(BranchTransferManifest manifest, QPointer<AppButton> button);
    void invalidateTransfer(const BranchTransferManifest& manifest);

    qint64 hubId_;
    BranchAccessStatus access_;
    std::optional<UserProfile> profile_;
    bool incoming_ = true;
    BranchTransfersStatusFilter filter_ = BranchTransfersStatusFilter::active;
    int page_ = 1;
    BranchTransfersQuery shown_;
    bool hasShown_ = false;
    std::optional<BranchPageResult<BranchTransferManifest>> lastPage_;
    RebuiltRegion* lastList_ = nullptr;
    QList<LeftQuery> left_;
    QLineEdit* search_;
    QList<std::pair<bool, AppButton*>> directionChips_;
    QList<std::pair<BranchTransfersStatusFilter, AppButton*>> statusChips_;
    TintedNotice* banner_;
    RebuiltRegion* results_;
};

}  // namespace tarvo
