#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_courier_predicates.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>

class QLineEdit;

namespace tarvo {

class AppButton;
class AppEmptyView;
class BranchCourierCard;
class RebuiltRegion;

// The workspace's couriers tab: the branch's couriers with counters, a local search and capacity
// filter, and each courier's options (the branch's shipments; a move or temporary help for head-office
// users). A new list makes the cards; the search and filter only show and hide them. Its texts are
// Arabic in both languages.
class BranchCouriersTab : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchCouriersTab(Hub hub, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    // The cards shown now, in the list's order.
    QList<BranchCourierCard*> shownCards() const;

private:
    void showCouriers(const QList<BranchCourierItem>& couriers);
    void select(BranchCourierFilterType filter);
    void applyFilter();
    void markChips();
    bool isHeadOffice() const;

    Hub hub_;
    QList<BranchCourierItem> couriers_;
    bool shown_ = false;
    BranchCourierFilterType filter_ = BranchCourierFilterType::all;
    RebuiltRegion* kpis_;
    QLineEdit* search_;
    QList<std::pair<BranchCourierFilterType, AppButton*>> chips_;
    QWidget* cardArea_;
    QList<BranchCourierCard*> cards_;
    AppEmptyView* empty_;
};

}  // namespace tarvo
