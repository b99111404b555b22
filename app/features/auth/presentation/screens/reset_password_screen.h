#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;

// The page a password-recovery link opens: signed out it says the link no longer works; signed in it
// takes a new password twice. The REST backend sets no password from a link, so saving ends with the
// recovery-link message and the user stays signed in and on the page.
class ResetPasswordScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ResetPasswordScreen(QWidget* parent = nullptr);

private:
    QWidget* buildExpiredLinkView();
    QWidget* buildForm();
    QCoro::Task<> savePassword();
    void refresh();

    QWidget* expiredLink_;
    QWidget* form_;
    QLineEdit* password_;
    QLineEdit* confirmation_;
    QLabel* passwordError_;
    QLabel* confirmationError_;
    QLabel* error_;
    AppButton* save_;
};

}  // namespace tarvo
