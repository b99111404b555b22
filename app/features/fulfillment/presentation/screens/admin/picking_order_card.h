#pragma once

#include "features/fulfillment/data/models/fulfillment_order.h"
#include "framework/view/view.h"

#include <QtCore/QHash>

namespace tarvo {

class AppButton;
class FilledBox;
class RebuiltRegion;
class ThemedText;

// One order on the picking and packing page, outlined in blue while it is picked and in purple once
// packed: the customer with the step's chip, the city and the number of lines, a line per item with its
// product's name (or "منتج مش موجود") and quantity, and the next step's button, which stays disabled.
class PickingOrderCard : public View {
    Q_OBJECT
public:
    explicit PickingOrderCard(QWidget* parent = nullptr);

    // `productNames` holds the name of each listed product by id.
    void setOrder(const FulfillmentOrder& order, const QHash<QString, QString>& productNames);

protected:
    // The order's texts drawn again in the new language.
    void retranslateUi() override;

private:
    QWidget* drawItems(const QHash<QString, QString>& productNames) const;
    quint32 tone() const;
    void applyNextLook();

    FulfillmentOrder order_;
    QHash<QString, QString> productNames_;
    FilledBox* frame_;
    ThemedText* title_;
    ThemedText* step_;
    ThemedText* line_;
    RebuiltRegion* items_;
    AppButton* next_;
};

}  // namespace tarvo
