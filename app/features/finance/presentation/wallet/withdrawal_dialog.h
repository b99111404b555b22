#pragma once

#include "core/services/retry_key.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the payout request: the available balance and the amount, read as a typed sum of money.
// An empty, unreadable or non-positive amount and one above the balance are refused before any request;
// Confirm is busy while the request runs, and a failure keeps the dialog and the amount with the reason.
// Confirming the same amount again keeps the key of the attempt before, so the backend records it once.
class WithdrawalForm : public View {
    Q_OBJECT
public:
    WithdrawalForm(double balance, ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> confirm();

    double balance_;
    ProviderContainer& container_;
    RetryKey key_;
    QLineEdit* amount_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Shows the payout request over the wallet; true once a request was sent and the success shown.
QCoro::Task<bool> showWithdrawalDialog(QWidget* context, double balance, ProviderContainer& container);

}  // namespace tarvo
