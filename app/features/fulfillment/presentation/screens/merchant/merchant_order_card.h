#pragma once

#include "features/fulfillment/data/models/fulfillment_order.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppStatusChip;
class ExpandableRow;
class RebuiltRegion;
class ThemedText;

// One fulfillment order of the merchant's list: the customer, the city and the amount to collect with
// the status chip; opened, the phone, address, order time, shipment when there is one and a row per line
// with its quantity and unit price. Made once and bound by setOrder, as the lazy list re-uses it; the
// list keeps which orders are open and hears of each toggle.
class MerchantOrderCard : public View {
    Q_OBJECT
public:
    explicit MerchantOrderCard(std::function<void(const QString& orderId, bool expanded)> onToggled,
                               QWidget* parent = nullptr);

    void setOrder(const FulfillmentOrder& order, bool expanded);
    bool isExpanded() const;

protected:
    void retranslateUi() override;

private:
    QWidget* drawLines() const;

    FulfillmentOrder order_;
    ExpandableRow* row_;
    ThemedText* customer_;
    ThemedText* subtitle_;
    AppStatusChip* status_;
    ThemedText* phone_;
    ThemedText* address_;
    ThemedText* createdAt_;
    QWidget* shipmentGap_;
    ThemedText* shipment_;
    ThemedText* linesTitle_;
    RebuiltRegion* lines_;
};

}  // namespace tarvo
