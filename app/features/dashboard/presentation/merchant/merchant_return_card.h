#pragma once

#include "core/widgets/page_frame/card_frame.h"
#include "features/dashboard/data/models/merchant_return_row.h"

namespace tarvo {

// One return of the merchant's list: the stage's icon, the waybill, the consignee and city, the stage,
// the fee and, for a partial return, the pieces that came back; the date it was opened. A tap opens
// the return.
class MerchantReturnCard : public CardFrame {
    Q_OBJECT
public:
    explicit MerchantReturnCard(MerchantReturnRow row, QWidget* parent = nullptr);

    const MerchantReturnRow& row() const { return row_; }

private:
    MerchantReturnRow row_;
};

}  // namespace tarvo
