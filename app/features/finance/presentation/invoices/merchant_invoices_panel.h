#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// Where a merchant settlement statement stands: released, confirmed by the merchant, or waiting for the
// merchant's confirmation.
enum class StatementPayoutState { released, confirmed, awaitingConfirmation };
StatementPayoutState statementPayoutState(const Json& statement);

// One merchant's settlement statements on the merchant settlement page, from the company's invoice
// list: each with its payout state, its PDF and spreadsheet exports and, until its payout is released,
// the release with notes. The release buttons rest while any wallet change runs; each export is busy
// while its own read and file run.
class MerchantInvoicesPanel : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantInvoicesPanel(QString merchantId, QWidget* parent = nullptr);

    QCoro::Task<> releasePayout(Json statement);

private:
    QWidget* statementCard(const Json& statement);
    void setReleasesEnabled(bool enabled);

    QString merchantId_;
    RebuiltRegion* statements_;
    QList<AppButton*> releases_;
    bool walletBusy_ = false;
};

}  // namespace tarvo
