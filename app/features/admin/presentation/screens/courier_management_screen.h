#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

namespace tarvo {

class AppButton;
class AppEmptyView;
class CourierCard;
class CourierJoinRequestsSection;
class LazyList;
class RebuiltRegion;

// The courier page ("/warehouse/couriers", drawn bare: it has its own header): the pending join
// requests, five headline tiles and a card per listed courier on a lazy list (couriers with a join
// request not approved are left out). The join requests are the outer load state and the couriers the
// inner one, each with its own retry; F5 or the header's menu reloads both. Admin and finance users get
// the header button that opens the delivery charge page.
class CourierManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierManagementScreen(QWidget* parent = nullptr);

    LazyList* list() const { return list_; }
    const QList<Json>& listedCouriers() const { return listed_.items(); }
    // Reloads the couriers, the join requests and the hubs.
    void refreshAll();

protected:
    void retranslateUi() override;

private:
    void showCouriers();
    QWidget* tiles() const;

    QList<Json> couriers_;
    QList<Json> requests_;
    LazyListItems<Json> listed_;
    AppButton* charges_;
    CourierJoinRequestsSection* joinRequests_;
    RebuiltRegion* tiles_;
    LazyList* list_;
    AppEmptyView* empty_;
};

}  // namespace tarvo
