#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

// The public support ticket at "/complaint": the tracking number, the recipient phone's last four digits
// (Arabic-Indic and Persian digits accepted and sent as ASCII), a subject and a description, checked
// only on sending and posted straight to the public complaints endpoint. A sent ticket shows its short
// reference and empties the subject and the description; one ticket is in flight at a time.
class ComplaintPortalScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ComplaintPortalScreen(QWidget* parent = nullptr);

    QCoro::Task<> submitComplaint();

private:
    bool validate();

    QLineEdit* tracking_;
    QLineEdit* digits_;
    QLineEdit* subject_;
    QPlainTextEdit* description_;
    QLabel* trackingError_;
    QLabel* digitsError_;
    QLabel* subjectError_;
    QLabel* descriptionError_;
    AppButton* submit_;
    bool sending_ = false;
};

}  // namespace tarvo
