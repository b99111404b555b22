#pragma once

#include "core/widgets/fields/form_field.h"
#include "features/platform/data/models/platform_company_summary.h"
#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class AppIconButton;
class LogoUploadBox;

// What the company form starts from: a company to edit (none creates one) and the values read for it.
struct CompanyDialogInputs {
    std::optional<PlatformCompanySummary> company;
    std::optional<QString> slugOverride;
    std::optional<QString> customDomain;
    std::optional<QString> primaryColorOverride;
    std::optional<QString> phoneOverride;
    std::optional<QString> logoUrlOverride;
    std::optional<QString> countryCodeOverride;
    std::optional<QString> currencyCodeOverride;
};

// What a form that passed its checks gives; the administrator fields are empty when editing.
struct CompanyDialogResult {
    QString name;
    QString code;
    QString logoUrl;
    std::optional<QByteArray> logoBytes;
    std::optional<QString> logoFileName;
    QString primaryColor;
    QString phone;
    QString slug;
    std::optional<QString> customDomain;
    QString countryCode;
    QString currencyCode;
    QString adminEmail;
    QString adminPassword;
    QString adminName;
};

// The one form of a tenant company. Creating, the code follows the name (with a suffix drawn once) and
// the subdomain follows the code until either is edited by hand. Checks run only on submit.
class CompanyDialogForm : public View {
    Q_OBJECT
public:
    explicit CompanyDialogForm(CompanyDialogInputs inputs, QWidget* parent = nullptr);
    ~CompanyDialogForm() override;

    QList<QWidget*> actions() const;
    bool isEditing() const { return editing_; }
    QString suffix() const { return suffix_; }
    // The address the strip shows and the copy button copies.
    QString companyUrl() const;
    // Runs every check; closes the dialog with the result when they all pass.
    void submit();
    // Takes a picked logo file (bytes and name), emptying the logo address.
    void takeLogoFile(QByteArray bytes, QString fileName);
    void clearLogo();

    QLineEdit* nameField() const { return name_; }
    QLineEdit* codeField() const { return code_; }
    QLineEdit* subdomainField() const { return slug_; }
    QLineEdit* customDomainField() const { return customDomain_; }
    QLineEdit* logoUrlField() const { return logoUrl_; }
    QLineEdit* colorField() const { return color_; }
    QLineEdit* phoneField() const { return phone_; }
    QLineEdit* adminNameField() const { return adminName_; }
    QLineEdit* adminEmailField() const { return adminEmail_; }
    QLineEdit* adminPasswordField() const { return adminPassword_; }
    QComboBox* countryField() const { return country_; }
    QComboBox* currencyField() const { return currency_; }
    LogoUploadBox* logoBox() const { return logoBox_; }
    AppButton* submitButton() const { return submit_; }
    QString selectedCountry() const { return countryCode_; }
    QString selectedCurrency() const { return currencyCode_; }
    // The swatch of that colour is the selected one.
    bool isSwatchSelected(const QString& color) const;

protected:
    void retranslateUi() override;

private:
    class Swatch;
    class ColorSquare;
    void syncGeneratedCode();
    void followCode();
    void chooseCountry(const QString& code);
    void chooseCurrency(const QString& code);
    void fillRegionChoices();
    void redraw();
    QCoro::Task<> pickLogo();
    void copyUrl();
    QLineEdit* field(const QString& key, const QString& icon, bool leftToRight, const QString& hint = {});
    CompanyDialogResult result() const;

    CompanyDialogInputs inputs_;
    bool editing_;
    QString suffix_;
    bool codeEdited_;
    bool slugEdited_;
    QStringList countries_;
    QStringList currencies_;
    QString countryCode_;
    QString currencyCode_;
    std::optional<QByteArray> logoBytes_;
    std::optional<QString> logoFileName_;
    QLineEdit* name_;
    QLineEdit* code_ = nullptr;
    QLineEdit* logoUrl_;
    QLineEdit* slug_;
    QLineEdit* customDomain_;
    QLineEdit* color_;
    QLineEdit* phone_;
    QLineEdit* adminEmail_ = nullptr;
    QLineEdit* adminPassword_ = nullptr;
    QLineEdit* adminName_ = nullptr;
    QComboBox* country_;
    QComboBox* currency_;
    QLabel* host_;
    QWidget* strip_;
    AppIconButton* copy_;
    ColorSquare* square_;
    QList<Swatch*> swatches_;
    LogoUploadBox* logoBox_;
    AppButton* cancel_;
    AppButton* submit_;
    QList<FormField> checked_;
};

// Shows the company form and completes with its result, nothing when it was cancelled or closed.
QCoro::Task<std::optional<CompanyDialogResult>> showCompanyDialog(QWidget* context, CompanyDialogInputs inputs);

}  // namespace tarvo
