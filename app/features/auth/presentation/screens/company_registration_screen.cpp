/*
 * Shows the company sign-up form and, after registering, either goes to the dashboard or shows a
 * page with the new company code. The country and currency rules live in region_; the combo boxes
 * are refreshed from it after each choice. Submitting validates the form, sends it, stores the
 * chosen region and tries to sign the new owner in when the answer carries a token. If that
 * sign-in does not happen, the success page is shown instead, so the code is not lost. Much of
 * this runs across awaits during which the page may be closed.
 */
#include "features/auth/presentation/screens/company_registration_screen.h"

#include "core/config/public_site.h"
#include "core/localization/app_currency_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/supported_country.h"
#include "core/localization/supported_currency.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/providers/mobile_tenant_controller.h"
#include "core/providers/brand_providers.h"
#include "core/providers/regional_settings_notifier.h"
#include "core/providers/regional_settings_provider.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/egypt_governorates.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/phone_number.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/account_fields.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "framework/async/launch.h"
#include "framework/platform/link_opener_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

#include <stdexcept>
#include <utility>

namespace tarvo {

namespace {

// The page body is given this width plus an s24 padding on both sides, so that the card itself can
// reach the full 640.
constexpr int registrationCardMaxWidth = 640;
constexpr int registrationLogoSize = 42;
// The card's inner widths from which country and currency, then administrator name and e-mail, pair up.
constexpr int regionPairFromWidth = 430;
constexpr int ownerPairFromWidth = 460;

// The text is trimmed before the test, so a field holding just spaces counts as empty.
QString registrationRequired(const QLineEdit* field) {
    return field->text().trimmed().isEmpty() ? trText(u"هذا الحقل مطلوب"_s, u"This field is required"_s) : QString();
}

// A key that is absent or holds no usable text gives an empty text, which the callers take as a
// sign to try the next place.
QString registrationText(const Json& object, const char* key) {
    return anyTextField(presentField(object, key)).value_or(QString()).trimmed();
}

}  // namespace

LaravelCompanyRegistrationScreen::LaravelCompanyRegistrationScreen(QWidget* parent)
    : ConsumerView(parent), pages_(new QStackedWidget) {
    setObjectName(u"company-registration-screen"_s);
    // The order fixes the page numbers: the form is 0 and shown first, the success page is 1,
    // which showCreated() relies on.
    pages_->addWidget(buildForm());
    pages_->addWidget(buildSuccessView());
    auto* card = new AppSectionCard(pages_);
    // As wide as the page allows up to its limit, centred.
    auto* scroll = new AppPageBody(Column{card, Stretch{}}.build(), registrationCardMaxWidth + 2 * AppSpace::s24);
    scroll->setContentPadding(QMargins(AppSpace::s24, AppSpace::s24, AppSpace::s24, AppSpace::s24));
    auto* back = withKey(new AppBackButton([this] { goToLogin(); }, bilingual(u"العودة لتسجيل الدخول"_s, u"Back to Sign In"_s)),
                         u"new-company-back"_s);
    auto* title = bindText(new QLabel, u"إنشاء حساب شركة جديد"_s, u"Register New Company"_s);
    Column{Row{back, Flex{1, title}, new LanguageSwitcherButton}
               .spacing(AppSpace::s8)
               .padding(AppSpace::s16, AppSpace::s8),
           Flex{1, scroll}}
        .attachTo(this);
    // Has to come after the layout is attached: it finds the governorate and city rows by name
    // among this widget's descendants, and needs the combo boxes that buildForm() created.
    refreshRegion();
    retranslateUi();
}

QWidget* LaravelCompanyRegistrationScreen::buildForm() {
    companyName_ = withKey(new QLineEdit, u"new-company-name"_s);
    country_ = withKey(new QComboBox, u"new-company-country"_s);
    // Items are added without text, carrying the code as data; retranslateUi() fills in the names.
    // It pairs items and countries by position, so the combo box must keep the order of
    // supportedCountries().
    for (const SupportedCountry& country : supportedCountries()) country_->addItem(QString(), country.code);
    currency_ = withKey(new QComboBox, u"new-company-currency"_s);
    for (const SupportedCurrency& currency : supportedCurrencies()) currency_->addItem(QString(), currency.code);
    governorate_ = withKey(new QComboBox, u"new-company-governorate"_s);
    // The data is the Arabic name, and registerCompany() sends it as the city, so the value sent
    // does not change with the interface language.
    for (const EgyptGovernorate& governorate : egyptGovernorates())
        governorate_->addItem(QString(), governorate.nameAr);
    city_ = withKey(new QLineEdit, u"new-company-city"_s);
    subdomain_ = withKey(new QLineEdit, u"new-company-subdomain"_s);
    subdomain_->setLayoutDirection(Qt::LeftToRight);
    subdomain_->setPlaceholderText(u"my-company"_s);
    expectedAddress_ = plainLabel(QString(), u"new-company-expected-url"_s);
    expectedAddress_->setLayoutDirection(Qt::LeftToRight);
    owner_ = withKey(new QLineEdit, u"new-company-owner"_s);
    email_ = withKey(new QLineEdit, u"new-company-email"_s);
    email_->setLayoutDirection(Qt::LeftToRight);
    phone_ = withKey(new QLineEdit, u"new-company-phone"_s);
    phone_->setLayoutDirection(Qt::LeftToRight);
    password_ = passwordField(u"new-company-password"_s);
    eye_ = passwordRevealButton(password_, u"new-company-password-visibility"_s);
    companyNameError_ = fieldErrorLine(u"new-company-name-error"_s);
    subdomainError_ = fieldErrorLine(u"new-company-subdomain-error"_s);
    ownerError_ = fieldErrorLine(u"new-company-owner-error"_s);
    emailError_ = fieldErrorLine(u"new-company-email-error"_s);
    phoneError_ = fieldErrorLine(u"new-company-phone-error"_s);
    passwordError_ = fieldErrorLine(u"new-company-password-error"_s);
    error_ = fieldErrorLine(u"new-company-error"_s);
    submit_ = withKey(
        new AppButton(
            QString(), [this] { launch(registerCompany(), "Registering the company"); }, AppButtonVariant::primary),
        u"new-company-submit"_s);
    submit_->setExpand(true);
    bindText(submit_, u"إنشاء حساب الشركة"_s, u"Create Company Workspace"_s);

    // activated fires when the user picks an item, not when code sets the index, so the refresh
    // below cannot set off this handler again.
    connect(country_, &QComboBox::activated, this, [this] {
        region_.chooseCountry(country_->currentData().toString());
        refreshRegion();
    });
    // The chosen currency goes through region_, which decides whether it counts as picked by hand
    // and should survive a change of country.
    connect(currency_, &QComboBox::activated, this, [this] {
        region_.chooseCurrency(currency_->currentData().toString());
        refreshRegion();
    });
    // Each keystroke updates the expected address, which retranslateUi() composes along with the
    // other texts.
    connect(subdomain_, &QLineEdit::textChanged, this, [this] { retranslateUi(); });

    auto* headline = bindText(new QLabel, u"ابدأ شركتك على ترفو"_s, u"Launch Your Company on Tarvo"_s);
    auto* intro = bindText(
        new QLabel, u"اكتب بيانات الشركة والمسؤول، وإحنا نجهز لوحة التحكم ورابط شركتك وتطبيقات فريقك."_s,
        u"Enter your company and administrator details to provision your control center, custom subdomain, and operational apps."_s);
    intro->setWordWrap(true);
    auto* subdomainHint = bindText(new QLabel, u"سيبه فاضي وإحنا نعمله لوحدنا."_s,
                                   u"Leave blank to generate a subdomain automatically."_s);
    auto* passwordHint = bindText(new QLabel, u"8 حروف أو أرقام على الأقل"_s, u"At least 8 characters"_s);
    auto* domain = plainLabel(u"."_s + PublicSite::companyBaseDomain(), u"new-company-base-domain"_s);
    // Fields without a check of their own get a blank label as their error line. The governorate
    // and city rows carry the names refreshRegion() searches for, so a renamed key here would
    // leave both rows showing.
    return Column{
        Align{Qt::AlignLeading, new BrandLogo(registrationLogoSize)},
        headline,
        intro,
        FormField{
            .control = companyName_, .label = bilingual(u"اسم الشركة"_s, u"Company Name"_s), .error = companyNameError_}
            .layout(),
        new RowWhenWide(
            regionPairFromWidth, AppSpace::s12,
            {FormField{.control = country_, .label = bilingual(u"الدولة"_s, u"Country"_s), .error = new QLabel}
                 .layout()
                 .build(),
             FormField{
                 .control = currency_, .label = bilingual(u"العملة"_s, u"Operating Currency"_s), .error = new QLabel}
                 .layout()
                 .build()}),
        Key{u"new-company-governorate-row"_s,
            FormField{.control = governorate_,
                      .label = bilingual(u"المحافظة / المقر الرئيسي"_s, u"Governorate / HQ"_s),
                      .error = new QLabel}
                .layout()},
        Key{u"new-company-city-row"_s,
            FormField{
                .control = city_, .label = bilingual(u"المدينة / المنطقة"_s, u"City / Region"_s), .error = new QLabel}
                .layout()},
        Column{bindLabel(new QLabel, subdomain_, u"رابط الشركة (اختياري)"_s, u"Company Subdomain (Optional)"_s),
               subdomainHint, Row{Flex{1, subdomain_}, domain}, subdomainError_, expectedAddress_}
            .spacing(AppSpace::s4),
        new RowWhenWide(ownerPairFromWidth, AppSpace::s12,
                        {FormField{.control = owner_,
                                   .label = bilingual(u"اسم المدير المسؤول"_s, u"Administrator Full Name"_s),
                                   .error = ownerError_}
                             .layout()
                             .build(),
                         FormField{.control = email_,
                                   .label = bilingual(u"البريد الإلكتروني"_s, u"Work Email Address"_s),
                                   .error = emailError_}
                             .layout()
                             .build()}),
        FormField{.control = phone_, .label = bilingual(u"رقم الهاتف"_s, u"Phone Number"_s), .error = phoneError_}
            .layout(),
        FormField{.control = password_,
                  .label = bilingual(u"كلمة المرور"_s, u"Password"_s),
                  .error = passwordError_,
                  .shown = Column{passwordHint, Row{Flex{1, password_}, eye_}}.spacing(AppSpace::s4)}
            .layout(),
        error_,
        submit_}
        .spacing(AppSpace::s16)
        .build();
}

// Builds the page with an empty code and address; showCreated() fills them in before the page is
// brought forward.
QWidget* LaravelCompanyRegistrationScreen::buildSuccessView() {
    createdCode_ = plainLabel(QString(), u"new-company-code"_s);
    createdCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    createdCode_->setLayoutDirection(Qt::LeftToRight);
    QFont large = createdCode_->font();
    // The code is meant to be read and copied by people, so it is drawn at twice the usual size,
    // for example 20 points instead of 10, with extra space between the letters.
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    large.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    createdCode_->setFont(large);
    auto* copy = withKey(new AppIconButton(AppGlyph::document, QString(),
                                           [this] {
                                               // The label is read at the moment of the click, so
                                               // this copies the code that showCreated() put there
                                               // later.
                                               QGuiApplication::clipboard()->setText(createdCode_->text());
                                               AppSnackbars::success(
                                                   this, trText(u"تم نسخ كود الشركة"_s, u"Company code copied"_s));
                                           }),
                         u"new-company-copy-code"_s);
    bindToolTip(copy, u"نسخ كود الشركة"_s, u"Copy company code"_s);
    publicUrl_ = plainLabel(QString(), u"new-company-public-url"_s);
    publicUrl_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    publicUrl_->setLayoutDirection(Qt::LeftToRight);
    auto* openPortal = withKey(new AppButton(
                                   QString(), [this] { openCompanyPortal(); }, AppButtonVariant::tertiary),
                               u"new-company-open-portal"_s);
    bindText(openPortal, u"فتح بوابة الشركة"_s, u"Open Company Portal"_s);
    // Kept as a member so that the caption, the address and the button can be hidden together when
    // the backend names no address.
    publicUrlRow_ = Column{bindText(new QLabel, u"رابط بوابة شركتك:"_s, u"Your dedicated company portal URL:"_s),
                           publicUrl_, Align{Qt::AlignLeading, openPortal}}
                        .spacing(AppSpace::s4)
                        .build();
    auto* signIn = withKey(new AppButton(
                               QString(), [this] { goToLogin(); }, AppButtonVariant::primary),
                           u"new-company-sign-in"_s);
    signIn->setExpand(true);
    bindText(signIn, u"تسجيل الدخول"_s, u"Sign In"_s);
    return withKey(Column{bindText(new QLabel, u"تم تفعيل حساب شركتك بنجاح"_s, u"Your company workspace is ready"_s),
                          bindText(new QLabel, u"احفظ كود الشركة، هتدخل بيه انت وفريقك:"_s,
                                   u"Save your company code so you and your team can sign in:"_s),
                          Row{Flex{1, createdCode_}, copy}, publicUrlRow_, signIn}
                       .spacing(AppSpace::s16)
                       .build(),
                   u"new-company-success"_s);
}

// Copies region_ into the widgets and never the other way round, so it can be called after any
// change to the region.
void LaravelCompanyRegistrationScreen::refreshRegion() {
    // findData gives -1 for a code that is not in the list, and the combo box then shows no
    // selection.
    country_->setCurrentIndex(country_->findData(region_.countryCode()));
    currency_->setCurrentIndex(currency_->findData(region_.currencyCode()));
    // Exactly one of the two place rows applies: the governorate list for Egypt, the free city
    // text elsewhere. registerCompany() makes the same test when it picks the value to send, so
    // the two must change together.
    const bool egypt = region_.countryCode() == u"EG";
    if (QWidget* row = findChild<QWidget*>(u"new-company-governorate-row"_s)) row->setVisible(egypt);
    if (QWidget* row = findChild<QWidget*>(u"new-company-city-row"_s)) row->setVisible(!egypt);
    // The new country also brings its own sample city and phone number, which are set there.
    retranslateUi();
}

// Sets the texts that depend on both the language and the form's state; those bound with bindText
// or bilingual are not handled here. It also runs on region changes and subdomain typing, so it
// must not alter what the user entered.
void LaravelCompanyRegistrationScreen::retranslateUi() {
    // trText returns one of its two arguments according to the language, so passing the language
    // codes themselves reveals which one is in use.
    const bool english = trText(u"ar"_s, u"en"_s) == u"en";
    for (int i = 0; i < country_->count(); ++i) {
        const SupportedCountry& country = supportedCountries().at(i);
        country_->setItemText(i, english ? country.nameEn : country.nameAr);
    }
    for (int i = 0; i < currency_->count(); ++i) {
        const SupportedCurrency& currency = supportedCurrencies().at(i);
        // The code follows the name in brackets, so the entry for EGP ends in "(EGP)" in either
        // language.
        currency_->setItemText(i, (english ? currency.nameEn : currency.nameAr) + u" ("_s + currency.code + u")"_s);
    }
    for (int i = 0; i < governorate_->count(); ++i) {
        const EgyptGovernorate& governorate = egyptGovernorates().at(i);
        governorate_->setItemText(i, english ? governorate.nameEn : governorate.nameAr);
    }
    // For a country that is not in the list, the placeholders of the previous one stay.
    if (const SupportedCountry* country = findSupportedCountry(region_.countryCode())) {
        city_->setPlaceholderText(english ? country->cityEn : country->cityAr);
        phone_->setPlaceholderText(country->samplePhone);
    }
    // Trimmed and lower-cased just as registerCompany() does it: " My-Shop " is shown and sent as
    // "my-shop". The preview would otherwise promise a different address.
    const QString subdomain = subdomain_->text().trimmed().toLower();
    // With a blank subdomain there is nothing to preview, since the name is then left to the
    // backend.
    expectedAddress_->setVisible(!subdomain.isEmpty());
    expectedAddress_->setText(trText(u"الرابط هيبقى: https://"_s, u"Expected URL: https://"_s) + subdomain + u"."_s +
                              PublicSite::companyBaseDomain());
}

// Runs all the checks without stopping at the first failure, so each wrong field gets its message
// in one go. The verdict is then read from the error lines themselves, which relies on
// showFieldError() hiding a line that has no message.
bool LaravelCompanyRegistrationScreen::validate() {
    const QString email = email_->text().trimmed();
    const QString phone = phone_->text().trimmed();
    showFieldError(companyNameError_, registrationRequired(companyName_));
    showFieldError(subdomainError_, companySubdomainError(subdomain_->text()));
    showFieldError(ownerError_, registrationRequired(owner_));
    showFieldError(emailError_, email.contains(u'@') && email.contains(u'.')
                                    ? QString()
                                    : trText(u"الإيميل مش مظبوط"_s, u"Enter a valid email address"_s));
    // A blank number gets the "required" message; the format message is kept for a number that was
    // typed but does not pass.
    showFieldError(phoneError_,
                   phone.isEmpty() ? registrationRequired(phone_)
                   : isValidInternationalPhone(phone)
                       ? QString()
                       : trText(u"رقم الموبايل مش مظبوط"_s, u"Enter a valid phone number (7–15 digits)"_s));
    showFieldError(passwordError_, password_->text().size() < minimumPasswordLength
                                       ? trText(u"كلمة المرور لازم تكون 8 حروف على الأقل"_s,
                                                u"Password must be at least 8 characters"_s)
                                       : QString());
    // isHidden() reports the line's own hidden flag, whereas isVisible() would also be false when
    // a parent is not on screen and would let errors through. A field with a new check needs its
    // line added to this list.
    for (const QLabel* line :
         {companyNameError_, subdomainError_, ownerError_, emailError_, phoneError_, passwordError_})
        if (!line->isHidden()) return false;
    return true;
}

// Collects the form into the request and shows a failure under it. What follows a successful
// answer happens in registerAndSignIn(), inside the same runChange, so an exception thrown there
// also ends up as this form's error.
QCoro::Task<> LaravelCompanyRegistrationScreen::registerCompany() {
    // The loading test comes first, so a second click during a request neither sends again nor
    // changes the messages on screen.
    if (submit_->isLoading() || !validate()) co_return;
    showFieldError(error_, QString());

    const bool egypt = region_.countryCode() == u"EG";
    // Takes the value from the row that is visible for this country; text left in the hidden one
    // is ignored.
    const QString city = (egypt ? governorate_->currentData().toString() : city_->text()).trimmed();
    const QString subdomain = subdomain_->text().trimmed().toLower();
    // Lower-cased once and used twice: in the request and in the automatic sign-in, so both name
    // the same account.
    const QString email = email_->text().trimmed().toLower();
    Json body = {{"companyName", companyName_->text().trimmed()}};
    // A blank subdomain is left out rather than sent as an empty text, which leaves the choice to
    // the backend.
    if (!subdomain.isEmpty()) body["companySlug"] = subdomain;
    body["fullName"] = owner_->text().trimmed();
    body["email"] = email;
    body["phone"] = phone_->text().trimmed();
    body["password"] = password_->text();
    // The form has a single password field with a reveal button, so the confirmation repeats the
    // same text.
    body["passwordConfirmation"] = password_->text();
    body["countryCode"] = region_.countryCode();
    body["currencyCode"] = region_.currencyCode();
    if (!city.isEmpty()) body["city"] = city;
    body["device_name"] = "tarvo-app-signup";

    // Passing submit_ as the busy control puts the button in its loading state, which the test at
    // the top depends on. The body is moved into the call, so it must not be read afterwards.
    const ChangeOutcome<> change = co_await runChange(this, {.busy = submit_, .callerShowsFailure = true},
                                                      [&] { return registerAndSignIn(std::move(body), email); });
    if (change.failed()) showFieldError(error_, companyRegistrationErrorMessage(change.error()));
}

// The page may close at any await: what follows one reads the page only while it stands.
QCoro::Task<> LaravelCompanyRegistrationScreen::registerAndSignIn(Json body, QString email) {
    // Turns null once the page is destroyed, which a plain this would not show after an await.
    QPointer self(this);
    const Json answer = co_await read(authRepositoryProvider)->registerCompany(std::move(body));
    // The page closed while the backend was working: nothing is stored and no sign-in is tried.
    if (!self) co_return;
    // The company object is optional; an empty one stands in for it, so the look-ups below need no
    // separate case.
    const Json* nested = objectField(answer, "company");
    const Json company = nested ? *nested : Json::object();
    // The top-level field wins and the nested company is the fallback. With no "companyCode" but a
    // company whose "code" is "AB12", the result is "AB12".
    QString code = registrationText(answer, "companyCode");
    if (code.isEmpty()) code = registrationText(company, "code");
    QString id = registrationText(answer, "companyId");
    if (id.isEmpty()) id = registrationText(company, "id");
    // Without a code there is nothing to sign in with or to show. The exception is no backend
    // error, so the user gets the general "Unable to complete" message.
    if (code.isEmpty()) throw std::runtime_error("The registration answer names no company code.");
    // Stored before the sign-in is tried, so the region is kept whether or not that succeeds. The
    // upper-casing applies to the stored key; the sign-in and the success page get the code as the
    // backend wrote it.
    persistRegion(code.toUpper(), id);
    // Kept only for the automatic sign-in below.
    QString password = password_->text();
    // Empties the visible field as soon as the copy is taken, so the password does not stay in the
    // form behind the success page.
    password_->clear();
    // The address may appear under three names, tried in this order; if none has it, the success
    // page hides that part.
    QString publicUrl = registrationText(answer, "publicUrl");
    if (publicUrl.isEmpty()) publicUrl = registrationText(answer, "public_url");
    if (publicUrl.isEmpty()) publicUrl = registrationText(company, "public_url");
    bool signedIn = false;
    // The token is just tested for presence and its value is not used here; the owner signs in
    // with code, e-mail and password. An answer without one leads straight to the success page.
    if (!registrationText(answer, "token").isEmpty())
        signedIn = co_await signInNewOwner(code, email, std::exchange(password, QString()));
    // Matters when no sign-in was tried: the exchange above has otherwise emptied this copy
    // already.
    password.clear();
    // signedIn is also false when the page closed during the sign-in, so the pointer has to be
    // tested before the page is touched.
    if (self && !signedIn) showCreated(code, publicUrl);
}

void LaravelCompanyRegistrationScreen::persistRegion(const QString& companyCode, const QString& companyId) {
    // Makes the chosen currency take effect in the running app at once; the calls below record it
    // in the regional settings.
    AppCurrencyRegistry::update({region_.countryCode(), region_.currencyCode()});
    RegionalSettingsNotifier& settings = read(regionalSettingsProvider.notifier());
    // The code is the preferred key and the id is added when it differs. Code "AB12" with id "7"
    // is stored under both; an id equal to the code is not written twice.
    const QString key = companyCode.isEmpty() ? companyId : companyCode;
    settings.setCompanyRegion(key, region_.countryCode(), region_.currencyCode());
    if (!companyId.isEmpty() && companyId != key)
        settings.setCompanyRegion(companyId, region_.countryCode(), region_.currencyCode());
    // This entry names no company and is written whichever keys were used above.
    settings.setCompanyRegion(QString(), region_.countryCode(), region_.currencyCode());
}

// Gives true when the owner is signed in and the dashboard was opened. A false covers both a
// failed sign-in and a closed page, and the caller then falls back to the success page if there is
// still one to show.
QCoro::Task<bool> LaravelCompanyRegistrationScreen::signInNewOwner(QString companyCode, QString email,
                                                                   QString password) {
    QPointer self(this);
    try {
        co_await read(mobileTenantSelectionProvider.notifier()).selectCompanyByCode(companyCode);
    } catch (...) {
        // Remembering the company is a convenience; the sign-in goes on without it.
    }
    // Reached after a failed selection as well, because the exception is swallowed above; the page
    // may have closed in either case, and read() below needs it.
    if (!self) co_return false;
    // The controller reports a failure in its outcome instead of throwing, so no try is needed
    // here. The exchange hands the password over and leaves this frame's copy empty.
    const ActionOutcome<> outcome =
        co_await read(authControllerProvider.notifier()).signIn(companyCode, email, std::exchange(password, QString()));
    // The sign-in error is not shown: the company already exists, and the success page offers the
    // way to sign in by hand.
    if (!self || !outcome) co_return false;
    // Leaving for the dashboard can take this page down, so nothing after this line may use the
    // page without testing it.
    read(routerProvider)->go(dashboardRoute());
    co_return true;
}

void LaravelCompanyRegistrationScreen::showCreated(const QString& companyCode, const QString& publicUrl) {
    createdCode_->setText(companyCode);
    publicUrl_->setText(publicUrl);
    // Hides the caption and the portal button along with the address, so there is no button
    // without an address to open.
    publicUrlRow_->setVisible(!publicUrl.isEmpty());
    pages_->setCurrentIndex(1);
}

void LaravelCompanyRegistrationScreen::openCompanyPortal() {
    // The address comes from the backend's answer: only a web address goes to the browser.
    const QUrl address(publicUrl_->text().trimmed(), QUrl::StrictMode);
    const bool web = address.isValid() && (address.scheme() == u"https" || address.scheme() == u"http");
    // The test short-circuits, so an address that is not a web one never reaches the link opener.
    // A refused address and a browser that would not open give the same message.
    if (!web || !platformRegistrar().linkOpener().openUrl(address))
        AppSnackbars::error(this, trText(u"مش قادرين نفتح رابط البوابة"_s, u"Could not open the portal address"_s));
}

// Serves both the back button of the form and the sign-in button of the success page.
void LaravelCompanyRegistrationScreen::goToLogin() { read(routerProvider)->go(loginRoute()); }

}  // namespace tarvo
