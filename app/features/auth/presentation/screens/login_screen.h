#pragma once

#include "core/models/brand_config.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>
#include <optional>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class AppIconButton;
class CompanyCodePreview;

// The page at "/login": the company by its code (or the company remembered on this device), then a
// mobile number or e-mail and a password. A code typed here is confirmed, and remembered, before the
// sign-in; the route guard takes the user on once signed in, so the page itself never navigates then.
// Wide (900 or more) it stands beside the brand panel, narrow under the brand strip.
class LoginScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildAppBar();
    QWidget* buildBrandPanel();
    QWidget* buildBrandStrip();
    QWidget* buildForm();
    QWidget* buildSelectedCompanyCard();
    QCoro::Task<> login();
    void changeCompany();
    void requestPasswordReset();
    void refresh();
    // A sign-in runs, from the company-code look-up to the controller's answer.
    bool isBusy() const;

    bool lookingUpCompany_ = false;
    std::optional<BrandConfig> activeBrand_;
    std::optional<BrandConfig> remembered_;

    QLabel* appBarTitle_;
    QWidget* brandPanel_;
    QWidget* brandStrip_;
    QLabel* stripName_;
    QWidget* content_;
    QWidget* selectedCompanyCard_;
    QLabel* selectedCompanyName_;
    QLabel* selectedCompanyCode_;
    CompanyCodePreview* preview_;
    QWidget* codeRow_;
    QLineEdit* codeField_;
    QLineEdit* identifierField_;
    QLabel* identifierError_;
    QLineEdit* passwordField_;
    QLabel* passwordError_;
    AppIconButton* eyeButton_;
    AppButton* recoverButton_;
    QLabel* errorBox_;
    AppButton* signInButton_;
    AppButton* registerButton_;
};

}  // namespace tarvo
