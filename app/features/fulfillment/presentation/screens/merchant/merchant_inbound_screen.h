#pragma once

#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

class QStackedWidget;

namespace tarvo {

class AppEmptyView;
class LazyList;

// The merchant's inbound requests ("/merchant/fulfillment/inbound", inside the shell), one card each in
// the backend's order. The products, as last loaded (none while they load or after a failure), decide
// what the empty view offers: going to the products first, or a new request. The header's add button
// stays disabled: this edition creates nothing.
class MerchantInboundScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantInboundScreen(QWidget* parent = nullptr);

    // With no product, a snackbar says to add one first; else the inbound dialog over the products.
    void openInboundRequest();
    LazyList* list() const { return list_; }

protected:
    // The empty view in the new language.
    void retranslateUi() override;

private:
    void showRequests();
    void showEmptyOffer();

    QList<FulfillmentProduct> products_;
    LazyListItems<FulfillmentInboundRequest> requests_{[](const FulfillmentInboundRequest& r) { return r.id; }};
    LazyList* list_;
    AppEmptyView* empty_;
    QStackedWidget* shown_;
};

}  // namespace tarvo
