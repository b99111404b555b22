#pragma once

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
// and the day it was paid. The amount is read as people type it (Arabic-Indic digits, a comma as the
// decimal mark); a non-positive or unreadable amount, or a blank description, is refused before any
// request. It keeps one idempotency key for its life, so saving again after a failure sends the same
// key. "حفظ" is busy while the expense is recorded; a failure keeps the dialog and what was typed. Its
// texts are Arabic in both languages, except the amount's label.
class ExpenseForm : public View {
    Q_OBJECT
public:
    ExpenseForm(ProviderContainer& container, std::function<QDate()> today = &QDate::currentDate,
                QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    const QString& idempotencyKey() const { return idempotencyKey_; }

private:
    QCoro::Task<> save();

    ProviderContainer& container_;
    QString idempotencyKey_;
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
