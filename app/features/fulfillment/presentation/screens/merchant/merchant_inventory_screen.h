#pragma once

#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_product_card.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

namespace tarvo {

class LazyList;

// The merchant's products with their stock ("/merchant/fulfillment/products", inside the shell): the
// products list decides first (its loading and error views, the empty view when there is none), then the
// stock list; each product shows the units available and those orders hold, summed over its stock rows.
// The add button stays disabled: this edition creates nothing.
class MerchantInventoryScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantInventoryScreen(QWidget* parent = nullptr);

    // The lines shown, in the products' order, with the stock as last loaded.
    const QList<MerchantProductLine>& lines() const { return lines_.items(); }
    LazyList* list() const { return list_; }

private:
    void showLines();

    QList<FulfillmentProduct> products_;
    FulfillmentStockTotals stock_;
    LazyListItems<MerchantProductLine> lines_{[](const MerchantProductLine& line) { return line.product.id; }};
    LazyList* list_;
};

}  // namespace tarvo
