#pragma once

#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the payout request: the available balance and the amount, read as people type it
// (Arabic-Indic digits, a comma as the decimal mark). An empty, unreadable or non-positive amount and
// one above the balance are refused before any request; Confirm is busy while the request runs, and a
// failure keeps the dialog and the amount with the reason. Each confirmation is a new request with a
// key of its own.
class WithdrawalForm : public View {
    Q_OBJECT
public:
    WithdrawalForm(double balance, ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> confirm();

    double balance_;
    ProviderContainer& container_;
    QLineEdit* amount_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Shows the payout request over the wallet; true once a request was sent and the success shown.
QCoro::Task<bool> showWithdrawalDialog(QWidget* context, double balance, ProviderContainer& container);

}  // namespace tarvo
