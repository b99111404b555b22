#pragma once

#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "framework/view/view.h"

namespace tarvo {

class RebuiltRegion;

// The merchant's money from issued invoices on a dark blue card: where it stands (the pill), the net
// balance, what awaits payout, what is on its way and what the merchant owes, the last payout, and the
// ways to the statements and the wallet. From 540 pixels inside the card the three figures stand in one
// row; narrower, they stack in their compact form.
class MerchantMoneyCard : public View {
    Q_OBJECT
public:
    static constexpr int tilesInRowFrom = 540;

    explicit MerchantMoneyCard(MerchantPayoutSummary payout, QWidget* parent = nullptr);

    bool tilesInRow() const { return tilesInRow_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void arrangeTiles(bool inRow);

    MerchantPayoutSummary payout_;
    RebuiltRegion* tiles_;
    bool tilesInRow_ = false;
};

}  // namespace tarvo
