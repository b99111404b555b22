#pragma once

#include "features/public_site/data/models/customer_request_kind.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ThemedText;

// The delivery request of the customer portal: the shipment's number and the recipient's phone, a kind
// with its explanation, the day (for a new date) or the new address, and the details (required for a
// return follow-up or a complaint, else optional notes). Fields are checked on sending, then as they
// change after a failed check; a sent request empties the form, a failed one keeps it.
class CustomerRequestForm : public ConsumerView {
    Q_OBJECT
public:
    explicit CustomerRequestForm(QWidget* parent = nullptr);

    CustomerRequestKind kind() const { return kind_; }
    const std::optional<QDate>& chosenDate() const { return date_; }
    // Opens the date picker on tomorrow, from today to today plus 45 days.
    QCoro::Task<> pickDate();
    QCoro::Task<> submit();

protected:
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(CustomerRequestKind kind);
    void showKind();
    QList<QWidget*> fields() const;
    QString problemOf(const QWidget* field) const;
    QLabel* errorOf(const QWidget* field) const;
    // Shows every field's problem; true when there is none.
    bool validate();
    void validateWhileTyping(QWidget* field);
    void reset();
    void refreshSubmit();

    QLineEdit* tracking_;
    QLineEdit* phone_;
    QComboBox* kinds_;
    ThemedText* helper_;
    QLineEdit* dateField_;
    QPlainTextEdit* address_;
    QPlainTextEdit* details_;
    QLabel* trackingError_;
    QLabel* phoneError_;
    QLabel* dateError_;
    QLabel* addressError_;
    QLabel* detailsError_;
    QWidget* dateBlock_;
    QWidget* addressBlock_;
    AppButton* submit_;
    CustomerRequestKind kind_ = CustomerRequestKind::reschedule;
    std::optional<QDate> date_;
    bool sending_ = false;
    bool checkWhileTyping_ = false;
    bool controllerBusy_ = false;
};

}  // namespace tarvo
