#pragma once

#include "core/services/retry_key.h"
#include "framework/view/view.h"

#include <QtCore/QDate>
#include <functional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AccountingDateButton;
class AppButton;
class ProviderContainer;

// The form of a company expense: amount, category ("تشغيل" to begin with), description, payment method
// and the day it was paid. The amount is read as a typed sum of money; a non-positive or unreadable
// amount, or a blank description, is refused before any request. Saving the same expense again keeps the
// idempotency key of the attempt before, so the backend records it once; a changed field makes a new
// key. "حفظ" is busy while the expense is recorded; a failure keeps the dialog and what was typed. Its
// texts are Arabic in both languages, except the amount's label.
class ExpenseForm : public View {
    Q_OBJECT
public:
    ExpenseForm(ProviderContainer& container, std::function<QDate()> today = &QDate::currentDate,
                QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();

    ProviderContainer& container_;
    RetryKey key_;
    QDate expenseDate_;
    QLineEdit* amount_;
    QLineEdit* category_;
    QPlainTextEdit* description_;
    QLineEdit* paymentMethod_;
    AccountingDateButton* date_;
    AppButton* cancel_;
    AppButton* save_;
};

// Shows the expense dialog; true once an expense was recorded and the success shown.
QCoro::Task<bool> showExpenseDialog(QWidget* context, ProviderContainer& container,
                                    std::function<QDate()> today = &QDate::currentDate);

}  // namespace tarvo
