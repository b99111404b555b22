#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ThemedText;

// The public request for an account's deletion review: a signed-in user asks for their own account, a
// visitor for the account of an e-mail address. Nothing is deleted here; the backend records the
// request. After a confirmation one request is sent however often the button is pressed; a failure
// keeps the fields and shows why, a success replaces the form by the submitted card for the page's life.
class AccountDeletionScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int reasonLimit = 500;

    explicit AccountDeletionScreen(QWidget* parent = nullptr);

    // Checks the e-mail (visitors), asks for confirmation, then sends.
    QCoro::Task<> confirmAndSubmit();
    // Back one page, else to the workspace (signed in) or the landing page.
    void goBackOrHome();

    bool isSubmitting() const { return submitting_; }
    bool isSubmitted() const { return submitted_; }

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> submitRequest();
    bool signedIn() const;
    void refreshAudience();
    void refreshLogo();
    void refreshState();
    void capReason();

    ThemedText* heading_;
    QWidget* logoHost_;
    AppButton* back_;
    QWidget* formCards_;
    QWidget* doneCard_;
    QWidget* accountBox_;
    QLabel* accountEmail_;
    QWidget* emailBlock_;
    QLineEdit* email_;
    QPlainTextEdit* reason_;
    QLabel* reasonCounter_;
    QLabel* message_;
    AppButton* submit_;
    ThemedText* doneText_;
    AppButton* doneBack_;
    AppButton* signIn_;
    QWidget* formCard_;
    bool submitting_ = false;
    bool confirming_ = false;
    bool submitted_ = false;
    bool emailInvalid_ = false;
    QString error_;
};

}  // namespace tarvo
