#pragma once

#include "core/services/retry_key.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// What a merchant's debt settlement records: whose, for which period and how much.
struct MerchantDebt {
    QString merchantId;
    double amountDue = 0;
    QDateTime periodStart;
    QDateTime periodEnd;
};

// The form that records a merchant's payment of a debt. After the first confirmation the notes can no
// longer change, so every confirmation from it sends the same body under the same idempotency key. Both
// buttons rest while a confirmation runs; a failure keeps the dialog open for another try. An amount due
// of 0 or less confirms nothing.
class SettleMerchantDebtForm : public View {
    Q_OBJECT
public:
    SettleMerchantDebtForm(MerchantDebt debt, ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> submit();
    void setSubmitting(bool submitting);

    MerchantDebt debt_;
    ProviderContainer& container_;
    RetryKey key_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* confirm_;
    bool submitting_ = false;
    bool locked_ = false;
};

// Shows the debt settlement over the page; true once it was recorded and the success shown. A press
// beside the card does not close it.
QCoro::Task<bool> showSettleMerchantDebtDialog(QWidget* context, MerchantDebt debt, ProviderContainer& container);

}  // namespace tarvo
