#pragma once

#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <QtCore/QSet>

class QStackedWidget;

namespace tarvo {

class AppEmptyView;
class LazyList;

// The merchant's fulfillment orders ("/merchant/fulfillment/orders", inside the shell), one expandable
// card each in the backend's order. The products and stock rows as last loaded (none while they load or
// after a failure) give the stocked products, which decide what the empty view offers: a new order, or
// an inbound request first. The header's add button stays disabled: this edition creates nothing.
class MerchantFulfillmentOrdersScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantFulfillmentOrdersScreen(QWidget* parent = nullptr);

    // With nothing stocked, a snackbar says to receive stock first; else the order dialog over the
    // stocked products and every stock row.
    void openOrderDialog();
    const QList<FulfillmentProduct>& stocked() const { return stocked_; }
    LazyList* list() const { return list_; }

protected:
    // The empty view in the new language.
    void retranslateUi() override;

private:
    void showOrders();
    void showEmptyOffer();

    QList<FulfillmentProduct> products_;
    QList<FulfillmentInventory> stockRows_;
    QList<FulfillmentProduct> stocked_;
    QSet<QString> expanded_;
    LazyListItems<FulfillmentOrder> orders_{[](const FulfillmentOrder& order) { return order.id; }};
    LazyList* list_;
    AppEmptyView* empty_;
    QStackedWidget* shown_;
};

}  // namespace tarvo
