#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;

// "/admin/merchant-settlement": finance picks a merchant and a period (this month up to now to begin
// with), reviews the backend's figures for them and closes the account: a settlement statement when the
// company owes the merchant or nothing, the merchant's debt payment when the merchant owes; below, the
// merchant's statements with their payouts.
class MerchantSettlementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantSettlementScreen(std::function<QDateTime()> now = &QDateTime::currentDateTime,
                                      QWidget* parent = nullptr);

    const std::optional<QString>& merchantId() const { return merchantId_; }
    QDateTime periodStart() const { return start_; }
    QDateTime periodEnd() const { return end_; }

    QCoro::Task<> confirmSettlement(double netPayout);
    QCoro::Task<> settleDebt(double amountDue);

private:
    QWidget* periodCard();
    void showMerchants();
    void showReview();

    std::function<QDateTime()> now_;
    std::optional<QString> merchantId_;
    QDateTime start_;
    QDateTime end_;
    RebuiltRegion* picker_;
    RebuiltRegion* review_;
};

}  // namespace tarvo
