#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;

// A shop's request to join the tenant as a merchant: six fields checked on sending, then a received
// view. A failure stays inside as a message (the backend's phone error first, a rate limit next) and
// the typed values stay.
class JoinMerchantForm : public ConsumerView {
    Q_OBJECT
public:
    JoinMerchantForm(QString host, QString displayName, QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* sendButton() const { return send_; }
    bool isDone() const { return done_; }

private:
    QCoro::Task<> submit();
    void setSubmitting(bool submitting);

    QString host_;
    QString displayName_;
    QLineEdit* name_;
    QLineEdit* phone_;
    QLineEdit* store_;
    QLineEdit* city_;
    QLineEdit* email_;
    QPlainTextEdit* notes_;
    QLabel* nameError_;
    QLabel* phoneError_;
    QLabel* emailError_;
    QLabel* failure_;
    QStackedWidget* pages_;
    AppButton* cancel_;
    AppButton* send_;
    bool submitting_ = false;
    bool done_ = false;
};

QCoro::Task<> openJoinMerchantDialog(QWidget* context, QString host, QString displayName);

}  // namespace tarvo
