/*
 * Lets the user pick a company's country and currency in a dialog and hands the pair back to the
 * awaiting caller. The form keeps the chosen codes in country_ and currency_, and the drop-downs
 * merely mirror them, which lets the lists be refilled in another language without losing the
 * choice. promptCompanyRegion() puts the form and its two buttons into the dialog; Save closes it
 * with the current pair, Cancel dismisses it without one.
 */
#include "features/platform/presentation/detail/company_region_dialog.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/platform/data/models/platform_regions.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>

namespace tarvo {

// Starts from the given pair, normalised to the offered codes. The Save handler reads country_ and
// currency_ when clicked, so it returns the latest choice and not the starting one.
CompanyRegionForm::CompanyRegionForm(const QString& country, const QString& currency, QWidget* parent)
    : View(parent),
      countries_(platformSupportedCountryCodes()),
      currencies_(platformSupportedCurrencyCodes()),
      countryField_(withKey(new QComboBox, u"region-country"_s)),
      currencyField_(withKey(new QComboBox, u"region-currency"_s)),
      cancel_(withKey(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary,
                                    this),
                      u"region-cancel"_s)),
      save_(withKey(new AppButton(QString(), [this] { AppDialog::closeWith(this, CachedCompanyRegion{country_, currency_}); },
                                  AppButtonVariant::primary, this),
                    u"region-save"_s)) {
    setObjectName(u"company-region-form"_s);
    const QString askedCountry = country.trimmed().toUpper();
    // An unknown country falls back on the first offered one; value(0) gives an empty string, not
    // a crash, when the list is empty.
    country_ = countries_.contains(askedCountry) ? askedCountry : countries_.value(0);
    const QString askedCurrency = currency.trimmed().toUpper();
    const QString fallback = platformDefaultCurrencyForCountry(country_);
    // Tried in order: the asked currency, the default of the country just settled, the first
    // offered. This is why country_ has to be set before this step.
    currency_ = currencies_.contains(askedCurrency) ? askedCurrency
                : currencies_.contains(fallback)    ? fallback
                                                    : currencies_.value(0);
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    bindText(save_, u"حفظ الإعدادات"_s, u"Save Settings"_s);
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    // activated fires on a user's pick and not on setCurrentIndex(), so the index changes made in
    // chooseCountry(), chooseCurrency() and retranslateUi() do not come back here.
    connect(countryField_, &QComboBox::activated, this,
            [this](int index) { chooseCountry(countryField_->itemData(index).toString()); });
    connect(currencyField_, &QComboBox::activated, this,
            [this](int index) { chooseCurrency(currencyField_->itemData(index).toString()); });
    Column{FormField{.control = countryField_, .label = bilingual(u"الدولة"_s, u"Operating Country"_s)}.layout(),
           FormField{.control = currencyField_, .label = bilingual(u"العملة المعتمدة"_s, u"Operating Currency"_s)}.layout()}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Fills the still empty drop-downs; it selects by country_ and currency_, so both must be set
    // by now.
    retranslateUi();
}

QList<QWidget*> CompanyRegionForm::actions() const { return {cancel_, save_}; }

// Also replaces a currency picked earlier with the new country's default. When that default is not
// offered, the currency stays as it was.
void CompanyRegionForm::chooseCountry(const QString& code) {
    country_ = code;
    countryField_->setCurrentIndex(int(countries_.indexOf(code)));
    const QString currency = platformDefaultCurrencyForCountry(code);
    if (currencies_.contains(currency)) chooseCurrency(currency);
}

void CompanyRegionForm::chooseCurrency(const QString& code) {
    currency_ = code;
    currencyField_->setCurrentIndex(int(currencies_.indexOf(code)));
}

// Labels depend on the language, so both lists are emptied and refilled. Clearing drops the
// selection, which is then restored from the kept codes; the code travels as item data, so
// handlers never have to read it from a label.
void CompanyRegionForm::retranslateUi() {
    const bool english = AppLocaleRegistry::isEn();
    countryField_->clear();
    for (const QString& code : std::as_const(countries_))
        countryField_->addItem(platformCountryLabel(code, english), code);
    countryField_->setCurrentIndex(int(countries_.indexOf(country_)));
    currencyField_->clear();
    for (const QString& code : std::as_const(currencies_)) currencyField_->addItem(platformCurrencyOptionLabel(code, english), code);
    currencyField_->setCurrentIndex(int(currencies_.indexOf(currency_)));
}

QCoro::Task<std::optional<CachedCompanyRegion>> promptCompanyRegion(QWidget* context, const QString& country,
                                                              const QString& currency) {
    auto* form = new CompanyRegionForm(country, currency);
    AppDialogParts parts;
    parts.title = trText(u"الإعدادات الإقليمية والعملة"_s, u"Regional & Currency Settings"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"public"_s, [] { return AppPalette::white; });
    // The result type has to match what the Save button passes to AppDialog::closeWith().
    co_return co_await AppDialog::run<CachedCompanyRegion>(context, std::move(parts));
}

}  // namespace tarvo
