#pragma once

#include "features/fulfillment/presentation/screens/admin/admin_inventory_search.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class ExpandableRow;
class RebuiltRegion;
class ThemedText;

// One product of the warehouse inventory: its badge (orange while nothing is available, else green),
// name, merchant and SKU, and its available, reserved and total units; opened, a line per stock row
// with its bin, or a note that nothing was received yet. Made once and bound by setLine, as the lazy list
// re-uses it; the list keeps which products are open and hears of each toggle.
class AdminProductCard : public View {
    Q_OBJECT
public:
    explicit AdminProductCard(std::function<void(const QString& productId, bool expanded)> onToggled,
                              QWidget* parent = nullptr);

    void setLine(const AdminProductLine& line, bool expanded);

protected:
    // The line's texts drawn again in the new language.
    void retranslateUi() override;

private:
    QWidget* drawRows() const;

    AdminProductLine line_;
    ExpandableRow* row_;
    ThemedText* name_;
    ThemedText* subtitle_;
    ThemedText* available_;
    ThemedText* reserved_;
    ThemedText* total_;
    RebuiltRegion* rows_;
};

// The colour the product's badge takes: orange while nothing is available, else green.
quint32 adminProductTone(const FulfillmentStock& stock);

}  // namespace tarvo
