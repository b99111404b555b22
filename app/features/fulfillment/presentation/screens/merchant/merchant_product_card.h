#pragma once

#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "framework/view/view.h"

namespace tarvo {

class ThemedText;
class TintedIconView;

// A product and its stock summed over its rows, as the merchant's list shows it.
struct MerchantProductLine {
    FulfillmentProduct product;
    FulfillmentStock stock;

    bool operator==(const MerchantProductLine&) const = default;
};

// One product of the merchant's list: its name, SKU, the units available for sale (red below one, else
// green) and, while orders hold some of what is on hand, how many. It has no action. Made once and
// bound to a line by setLine, as the lazy list re-uses it.
class MerchantProductCard : public View {
    Q_OBJECT
public:
    explicit MerchantProductCard(QWidget* parent = nullptr);

    void setLine(const MerchantProductLine& line);

protected:
    // The chevron's direction and the line's texts in the new language.
    void retranslateUi() override;

private:
    void showLine();

    MerchantProductLine line_;
    ThemedText* name_;
    ThemedText* sku_;
    ThemedText* available_;
    ThemedText* reserved_;
    TintedIconView* chevron_;
};

}  // namespace tarvo
