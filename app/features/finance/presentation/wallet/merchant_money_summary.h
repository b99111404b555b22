#pragma once

#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <functional>

namespace tarvo {

class AppButton;
class RebuiltRegion;
class ThemedText;

// The merchant's money card at the top of the balance tab: the balance (or, below zero, what the
// merchant owes), the payout request, and the payout figures of the merchant's home data with the way
// to the invoices and to the shipments still out with couriers. A failed balance and a failed summary
// each offer their own retry.
class MerchantMoneySummary : public ConsumerView {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(double balance)> requestPayout;
        std::function<void()> retryBalance;
        std::function<void()> openInvoices;
        std::function<void()> openShipments;  // none hides nothing; the tile is then plain
    };

    static constexpr int tilesRowFromWidth = 560;

    explicit MerchantMoneySummary(Actions actions, QWidget* parent = nullptr);

    void setBalance(const AsyncValue<double>& balance);
    AppButton* requestPayoutButton() const { return requestPayout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The padding and the balance's size follow the window's width class.
    void resizeEvent(QResizeEvent* event) override;

private:
    void showHomeData(const AsyncValue<MerchantPortalHomeData>& data);
    QWidget* tiles(const MerchantPortalHomeData& data);

    Actions actions_;
    AsyncValue<double> balance_;
    RebuiltRegion* label_;
    RebuiltRegion* balanceRegion_;
    RebuiltRegion* home_;
    AppButton* requestPayout_;
    ThemedText* payoutHint_;
    bool compact_ = true;
};

}  // namespace tarvo
