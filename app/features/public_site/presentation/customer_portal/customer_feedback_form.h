#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class AppCopiesSelector;

// The delivery rating of the customer portal: the shipment's number, the recipient's phone, a rating of
// 1 to 5 (5 at first) and an optional comment. Checked on sending, then as the fields change after a
// failed check; a sent rating empties the form and sets 5 again, a failed one keeps everything.
class CustomerFeedbackForm : public ConsumerView {
    Q_OBJECT
public:
    explicit CustomerFeedbackForm(QWidget* parent = nullptr);

    int rating() const { return rating_; }
    QCoro::Task<> submit();

protected:
    void retranslateUi() override;

private:
    bool validate();
    void validateWhileTyping();
    void refreshSubmit();

    QLineEdit* tracking_;
    QLineEdit* phone_;
    QPlainTextEdit* comment_;
    QLabel* trackingError_;
    QLabel* phoneError_;
    AppCopiesSelector* stars_;
    AppButton* submit_;
    int rating_ = 5;
    bool sending_ = false;
    bool checkWhileTyping_ = false;
    bool controllerBusy_ = false;
};

}  // namespace tarvo
