#pragma once

#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class LazyList;
class WarehouseScanPages;

// Picking and packing ("/admin/fulfillment/picking-packing", inside the shell): the orders being picked
// or packed, filtered by a code scanned or typed in the scanner dialog (an order's id, or a product's id,
// SKU or barcode for the orders that hold it). A failed read shows its own words, with no retry; nothing
// here reloads the lists. The next step's buttons stay disabled.
class AdminPickingPackingScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminPickingPackingScreen(QWidget* parent = nullptr);
    ~AdminPickingPackingScreen() override;

    void setScanCode(const std::optional<QString>& code);
    const std::optional<QString>& scanCode() const { return scanCode_; }
    const QList<FulfillmentOrder>& shownOrders() const { return shown_.items(); }
    LazyList* list() const { return list_; }

private:
    QCoro::Task<> scan();
    void showOrders();

    QList<FulfillmentOrder> working_;
    QList<FulfillmentProduct> products_;
    QHash<QString, QString> productNames_;
    std::optional<QString> scanCode_;
    LazyListItems<FulfillmentOrder> shown_{[](const FulfillmentOrder& order) { return order.id; }};
    LazyList* list_;
    std::unique_ptr<WarehouseScanPages> pages_;
};

}  // namespace tarvo
