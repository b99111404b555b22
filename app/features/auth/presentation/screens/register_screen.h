#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;

// "/register": a merchant or a courier creates an account inside the company of a code. One sign-up
// runs at a time. When the backend signs the new account in, the route guard takes it home; when it
// does not, the page says the account exists and asks to sign in.
class RegisterScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit RegisterScreen(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> registerAccount();
    void refresh();
    QString selectedRole() const;

    bool submitting_ = false;
    QLineEdit* companyCode_;
    QComboBox* role_;
    QLineEdit* fullName_;
    QLineEdit* phone_;
    QLineEdit* email_;
    QLineEdit* password_;
    QLineEdit* storeName_;
    QWidget* storeNameRow_;
    QLabel* companyCodeError_;
    QLabel* fullNameError_;
    QLabel* phoneError_;
    QLabel* emailError_;
    QLabel* passwordError_;
    QLabel* storeNameError_;
    QLabel* error_;
    AppButton* create_;
    AppButton* signIn_;
};

}  // namespace tarvo
