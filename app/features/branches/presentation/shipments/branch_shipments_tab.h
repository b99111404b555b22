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
class WidthClassWatcher;

// The branch workspace's shipments tab: the branch's custody, incoming and outgoing queues with a
// search, 20 to a page; rows from a list width of 1100, cards below. Each shipment opens its details,
// and a user who can manage the branch assigns or takes off its courier through the guarded calls,
// after which the current page reloads. Arabic in both languages but for the cards' amount line.
class BranchShipmentsTab : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int rowsFromWidth = 1100;

    BranchShipmentsTab(const Hub& hub, const BranchAccessDecision& decision, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    const BranchShipmentsQuery& shownQuery() const { return shown_; }
    // Whether the list shows rows (wide) rather than cards.
    bool showsRows() const;

private:
    BranchShipmentsQuery currentQuery() const;
    void showQuery();
    void showPage();
    void select(BranchShipmentQueue queue);
    void reload();
    bool canManage() const;
    QCoro::Task<> assignCourier(BranchShipmentItem shipment, QPointer<QWidget> shown);
    QCoro::Task<> unassignCourier(BranchShipmentItem shipment, QPointer<QWidget> shown);

    qint64 hubId_;
    BranchAccessStatus access_;
    std::optional<UserProfile> profile_;
    BranchShipmentQueue queue_ = BranchShipmentQueue::custody;
    int page_ = 1;
    BranchShipmentsQuery shown_;
    bool hasShown_ = false;
    std::optional<BranchPageResult<BranchShipmentItem>> lastPage_;
    RebuiltRegion* lastList_ = nullptr;
    QLineEdit* search_;
    QList<std::pair<BranchShipmentQueue, AppButton*>> chips_;
    TintedNotice* banner_;
    RebuiltRegion* results_;
    WidthClassWatcher* width_;
};

}  // namespace tarvo
