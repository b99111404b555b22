#pragma once

#include "features/seller/data/models/seller_order_brief.h"
#include "framework/view/view.h"

#include <functional>

class QCheckBox;

namespace tarvo {

class ThemedText;

// One ready order of the handover's pick list, a row of a lazy list: its tick, the customer and the
// governorate, the waybill and the shop's order number, and the amount to collect.
class ReadyOrderTile : public View {
    Q_OBJECT
public:
    explicit ReadyOrderTile(std::function<void(const SellerOrderBrief&, bool)> onTicked, QWidget* parent = nullptr);

    void setOrder(const SellerOrderBrief& order, bool ticked);
    QCheckBox* tick() const { return tick_; }

protected:
    void retranslateUi() override;

private:
    SellerOrderBrief order_;
    bool ticked_ = false;
    std::function<void(const SellerOrderBrief&, bool)> onTicked_;
    QCheckBox* tick_;
    ThemedText* title_;
    ThemedText* reference_;
    ThemedText* amount_;
};

}  // namespace tarvo
