#pragma once

#include "framework/view/view.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AccountingDateButton;
class AppButton;

// What the close-day dialog asks for: the day and the notes as typed.
struct DayClosingRequest {
    QDate closingDate;
    QString notes;
};

// The close-day form: the day (from `start`, picked between 2024-01-01 and tomorrow) and the notes.
// "تقفيل" closes the dialog with both; nothing is sent from here. Arabic in both languages.
class CloseDayForm : public View {
    Q_OBJECT
public:
    CloseDayForm(QDate start, std::function<QDate()> today, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    QDate closingDate() const { return date_; }

private:
    QDate date_;
    AccountingDateButton* day_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* close_;
};

// Asks which day to close; nothing when the dialog was dismissed.
QCoro::Task<std::optional<DayClosingRequest>> askDayClosing(QWidget* context, QDate start,
                                                            std::function<QDate()> today);

// The create-receipt form: the collection transaction's number. "إنشاء" closes the dialog with it
// trimmed, an empty one included. Arabic in both languages.
class CreateReceiptForm : public View {
    Q_OBJECT
public:
    explicit CreateReceiptForm(QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QLineEdit* transaction_;
    AppButton* cancel_;
    AppButton* create_;
};

// Asks for the transaction to issue a receipt from; nothing when the dialog was dismissed.
QCoro::Task<std::optional<QString>> askReceiptTransaction(QWidget* context);

}  // namespace tarvo
