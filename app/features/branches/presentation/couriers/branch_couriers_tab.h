#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_courier_predicates.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

class QLineEdit;

namespace tarvo {

class AppButton;
class AppEmptyView;
class BranchCourierCard;
class LazyList;
class RebuiltRegion;

// The workspace's couriers tab: the branch's couriers with counters, a local search and capacity
// filter, and each courier's options (the branch's shipments; a move or temporary help for head-office
// users). The cards stand on a lazy list: only those in view are made, and the search and filter
// change what it shows, never the cards. Its texts are Arabic in both languages.
class BranchCouriersTab : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchCouriersTab(Hub hub, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    // The cards made and in view now, in the list's order.
    QList<BranchCourierCard*> shownCards() const;
    // Every courier the search and filter keep, in the list's order.
    const QList<BranchCourierItem>& shownCouriers() const { return shown_.items(); }
    LazyList* list() const { return list_; }

private:
    void showCouriers(const QList<BranchCourierItem>& couriers);
    void select(BranchCourierFilterType filter);
    void applyFilter();
    void markChips();
    bool isHeadOffice() const;

    Hub hub_;
    QList<BranchCourierItem> couriers_;
    bool loaded_ = false;
    QDateTime loadedAt_;
    LazyListItems<BranchCourierItem> shown_{[](const BranchCourierItem& courier) { return courier.id; }};
    BranchCourierFilterType filter_ = BranchCourierFilterType::all;
    RebuiltRegion* kpis_;
    QLineEdit* search_;
    QList<std::pair<BranchCourierFilterType, AppButton*>> chips_;
    LazyList* list_;
    AppEmptyView* empty_;
};

}  // namespace tarvo
