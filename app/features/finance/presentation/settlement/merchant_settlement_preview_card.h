#pragma once

#include "features/money/data/models/merchant_settlement_preview.h"
#include "framework/state/consumer_view.h"

#include <functional>

namespace tarvo {

class RebuiltRegion;

// The decision over a merchant's period, by the net payout: the merchant owes (red), nothing is due
// (amber) or a statement can be issued (green).
struct SettlementDecision {
    quint32 tone;
    QString icon;
    QString title;
    QString text;
};
SettlementDecision settlementDecisionFor(double netPayout);

// The backend's figures of one merchant's period on the merchant settlement page: the shipment counts,
// the decision with the delivery rate and the fees, the collection, the deductions and the net, and the
// closing action (issue the statement, or record the merchant's debt payment), which rests as a
// loading view while any wallet change runs. A period without shipments is only its empty view.
class MerchantSettlementPreviewCard : public ConsumerView {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(double netPayout)> issueStatement;
        std::function<void(double amountDue)> settleDebt;
    };

    MerchantSettlementPreviewCard(MerchantSettlementPreview preview, Actions actions, QWidget* parent = nullptr);

private:
    QWidget* closingAction(bool walletBusy);

    MerchantSettlementPreview preview_;
    Actions actions_;
    RebuiltRegion* closing_ = nullptr;
};

}  // namespace tarvo
