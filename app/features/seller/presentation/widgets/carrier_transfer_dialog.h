#pragma once

#include "core/services/retry_key.h"
#include "features/seller/data/models/seller_carrier.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the transfer dialog: the amount received (digits, Arabic-Indic digits, "." and ","
// only; pre-filled with the balance the carrier holds), a note, and the failure line. Record sends the
// transfer and closes the dialog with the amount; a failure keeps what was typed, and pressing Record
// again with the same amount and note keeps the first attempt's idempotency key.
class CarrierTransferForm : public View {
    Q_OBJECT
public:
    CarrierTransferForm(ProviderContainer& container, SellerCarrier carrier, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();
    void setBusy(bool busy);
    void showError(const QString& message);

    ProviderContainer& container_;
    SellerCarrier carrier_;
    RetryKey key_;
    QLineEdit* amount_;
    QLineEdit* note_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* record_;
    bool busy_ = false;
};

// Shows the transfer dialog over `context`; once a transfer is recorded the report reads again and,
// while `context` is shown, a snackbar names the amount and the carrier.
QCoro::Task<> showTransferDialog(QWidget* context, ProviderContainer& container, SellerCarrier carrier);

}  // namespace tarvo
