#pragma once

#include "core/utils/json.h"
#include "features/auth/presentation/screens/company_registration_rules.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppIconButton;

// "/start-company": a new company registers itself with its administrator. Once the backend created it,
// its country and currency become this device's region, and the administrator is signed in at once and
// taken to "/dashboard"; without a token, or when that sign-in fails, the page shows the company code to
// keep. The typed password lives only until that sign-in has been sent.
class LaravelCompanyRegistrationScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit LaravelCompanyRegistrationScreen(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    QWidget* buildForm();
    QWidget* buildSuccessView();
    bool validate();
    QCoro::Task<> registerCompany();
    QCoro::Task<> registerAndSignIn(Json body, QString email);
    void persistRegion(const QString& companyCode, const QString& companyId);
    QCoro::Task<bool> signInNewOwner(QString companyCode, QString email, QString password);
    void showCreated(const QString& companyCode, const QString& publicUrl);
    void openCompanyPortal();
    void goToLogin();
    void refreshRegion();

    CompanyRegion region_;

    QStackedWidget* pages_;
    QLineEdit* companyName_;
    QComboBox* country_;
    QComboBox* currency_;
    QComboBox* governorate_;
    QLineEdit* city_;
    QLineEdit* subdomain_;
    QLabel* expectedAddress_;
    QLineEdit* owner_;
    QLineEdit* email_;
    QLineEdit* phone_;
    QLineEdit* password_;
    AppIconButton* eye_;
    QLabel* companyNameError_;
    QLabel* subdomainError_;
    QLabel* ownerError_;
    QLabel* emailError_;
    QLabel* phoneError_;
    QLabel* passwordError_;
    QLabel* error_;
    AppButton* submit_;
    QLabel* createdCode_;
    QLabel* publicUrl_;
    QWidget* publicUrlRow_;
};

}  // namespace tarvo
