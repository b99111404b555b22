/*
 * Builds the sign-in page once, in the constructor, and afterwards only changes what is shown,
 * enabled or written on it. Three watched providers (active brand, remembered company, sign-in
 * state) lead to refresh(), which sets visibility and the busy state and ends in retranslateUi()
 * for the texts that depend on the brand. The submit button and the Return key in the password
 * field both start login(), a coroutine that checks the fields, looks the company up when needed
 * and hands over to the auth controller. A failed look-up shows as a snackbar, a failed sign-in in
 * errorBox_ through the watched state.
 */
#include "features/auth/presentation/screens/login_screen.h"

#include "core/config/backend_mode_config.h"
#include "core/config/public_site.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/presentation/auth_slots.h"
#include "core/providers/brand_providers.h"
#include "core/providers/mobile_tenant_controller.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/preferences/theme_mode_menu.h"
#include "features/auth/presentation/account_fields.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/screens/login_field_rules.h"
#include "features/auth/presentation/widgets/company_code_preview.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The first width that counts as wide: a page of 900 gets the side panel, one of 899 the strip.
constexpr int loginWideFrom = 900;
// The two caps limit the content, not the page. A page 700 wide is narrow, so its content stops at
// 480 and sits centred; a page 1400 wide stops at 1020.
constexpr int loginWideMaxWidth = 1020;
constexpr int loginNarrowMaxWidth = 480;
// Shares of the wide row: 5 of 11 parts go to the brand panel and 6 to the form.
constexpr int loginPanelShares = 5;
constexpr int loginFormShares = 6;
constexpr int loginPanelLogoSize = 118;
constexpr int loginStripLogoSize = 40;
constexpr int loginCompanyLogoSize = 58;
constexpr int loginCompanyCardMaxWidth = 420;
constexpr qreal loginCardRadius = 12;

// The colour is fixed, so the panel stays dark in the light theme too; that is what lets
// loginWhiteText() use plain white on it.
FilledBox* loginDarkPanel() {
    return new FilledBox([] { return FilledBox::Look{AppPalette::night800, 0, loginCardRadius}; });
}

// The theme is read inside the callback and not once beforehand, so each call of it gives the
// colours of the theme then in force.
FilledBox* loginCard() {
    return new FilledBox([] {
        const AppThemeData& theme = themeInForce();
        return FilledBox::Look{theme.scheme.surface, theme.divider, loginCardRadius};
    });
}

// Gives back the label it was handed, so that calls can be nested inside bindText() and the layout
// builders. The style sheet sets the colour alone: a font rule there would win over the setFont()
// below and undo the size and weight.
QLabel* loginWhiteText(QLabel* label, qreal pointSize, bool bold) {
    label->setWordWrap(true);
    label->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::white)));
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Phone numbers and e-mail addresses read from left to right in Arabic as well. A direction set on
// the widget itself is no longer inherited from its parent, so switching the page to right-to-left
// leaves this field as it is.
QLineEdit* loginField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

// The variant's title and subtitle; this build is the full one.
QString loginTitle() { return trText(u"دخول حسابك"_s, u"Sign In to Your Workspace"_s); }
QString loginSubtitle() {
    return trText(u"ادخل بحساب الشركة وهيفتحلك الشغل اللي يخصك على طول."_s,
                  u"Use your company credentials to access your role-specific logistics workspace automatically."_s);
}

}  // namespace

// The builders fill the widget pointers, which have no initial value, and refresh() and
// resizeEvent() use them unchecked. Each builder therefore has to run before the first watch() and
// before the closing refresh(); a new widget used in refresh() must be created up here as well.
LoginScreen::LoginScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"login-screen"_s);
    QWidget* appBar = buildAppBar();
    brandPanel_ = buildBrandPanel();
    brandStrip_ = buildBrandStrip();
    QWidget* form = buildForm();

    // Strip and panel are both placed in the layout for good; resizeEvent() shows one of them and
    // hides the other. content_ is kept because its maximum width changes at the same moment.
    content_ = Column{brandStrip_, Row{Flex{loginPanelShares, brandPanel_}, Flex{loginFormShares, form}}}
                   .spacing(AppSpace::s16)
                   .build();
    auto* scroll = new AppPageBody(Center{content_}.padding(AppSpace::s16).build(), AppPageBody::fullWidth);

    watch(activeBrandProvider, [this](const std::optional<BrandConfig>& brand) {
        activeBrand_ = brand;
        refresh();
    });
    // Just the brand of the selection is kept. Whether remembered_ holds a value decides between
    // the company card and the code field in refresh(), and whether login() needs a look-up.
    watch(mobileTenantSelectionProvider, [this](const std::optional<MobileTenantSelection>& selection) {
        remembered_ = selection ? std::optional(selection->brand) : std::nullopt;
        refresh();
    });
    // The state passed in is ignored because refresh() reads the provider itself, which lets the
    // other callers use it without having a state at hand.
    watch(authControllerProvider, [this](const AuthControllerState&) { refresh(); });

    Column{appBar, Flex{1, scroll}}.attachTo(this);
    refresh();
}

// The title label starts empty and gets its text in retranslateUi(), since it shows the active
// brand's name; the home button has fixed wording and is bound once.
QWidget* LoginScreen::buildAppBar() {
    appBarTitle_ = plainLabel(QString(), u"login-app-bar-title"_s);
    auto* home = withKey(new AppButton(
                             QString(), [this] { read(routerProvider)->go(landingRoute()); }, AppButtonVariant::tertiary),
                         u"login-home"_s);
    bindText(home, u"الرئيسية"_s, u"Home"_s);
    return Row{Flex{1, appBarTitle_}, new LanguageSwitcherButton, new ThemeModeMenu, home}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16, AppSpace::s8)
        .build();
}

QWidget* LoginScreen::buildBrandPanel() {
    auto* panel = withKey(loginDarkPanel(), u"login-brand-panel"_s);
    auto* title = loginWhiteText(new QLabel, 22, true);
    auto* subtitle = loginWhiteText(new QLabel, 13, false);
    // The same words as loginTitle(), which the narrow strip uses; a new title has to be entered
    // in both places to keep the two layouts alike.
    bindText(title, bilingual(u"دخول حسابك"_s, u"Sign In to Your Workspace"_s));
    bindText(subtitle, [] { return loginSubtitle(); });
    // Returns the column unbuilt, so that it can be nested in the panel's column as one entry with
    // its own, tighter spacing between head and line.
    const auto bullet = [](const QString& headAr, const QString& headEn, const QString& lineAr, const QString& lineEn) {
        return Column{bindText(loginWhiteText(new QLabel, 14, true), headAr, headEn),
                      bindText(loginWhiteText(new QLabel, 12, false), lineAr, lineEn)}
            .spacing(AppSpace::s2);
    };
    Column{
        new PublicTenantLogo(std::nullopt, loginPanelLogoSize),
        title,
        subtitle,
        bullet(u"تشغيل لوجستي متكامل"_s, u"End-to-End 3PL Operations"_s, u"استلام، مخازن، فرز، توزيع، مرتجعات وتحصيل"_s,
               u"First-mile pickup, hub sorting, last-mile dispatch, returns & COD"_s),
        bullet(u"رقابة مالية دقيقة"_s, u"Automated COD & Settlements"_s,
               u"عهدة المناديب وحسابات التجار والفواتير بأكتر من عملة"_s,
               u"Courier cash custody, merchant payouts, and multi-currency invoicing"_s),
        bullet(u"متابعة المناديب أول بأول"_s, u"Live Fleet Visibility"_s, u"مكان المناديب وأداءهم وتنبيهات على طول"_s,
               u"Real-time courier tracking, SLA alerts, and proof of delivery"_s),
        Stretch{},
        bindText(loginWhiteText(new QLabel, 12, true), u"دخول آمن بكود الشركة، وكل واحد يشوف شغله بس"_s,
                 u"Secure company-scoped access with strict role isolation"_s)}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s24)
        .attachTo(panel);
    return panel;
}

// The narrow counterpart of the panel: the brand's name over the page title. stripName_ is left
// empty here and is written in retranslateUi() together with the app bar's title, so the two show
// the same name.
QWidget* LoginScreen::buildBrandStrip() {
    auto* strip = withKey(loginDarkPanel(), u"login-brand-strip"_s);
    stripName_ = loginWhiteText(plainLabel(QString(), u"login-brand-strip-name"_s), 16, true);
    auto* title = bindText(loginWhiteText(new QLabel, 12, false), [] { return loginTitle(); });
    Row{new PublicTenantLogo(std::nullopt, loginStripLogoSize), Flex{1, Column{stripName_, title}}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(strip);
    return strip;
}

// Both labels stay empty until retranslateUi() finds an active brand. refresh() shows the card
// only when there is such a brand, so the blank labels are not seen.
QWidget* LoginScreen::buildSelectedCompanyCard() {
    selectedCompanyName_ = plainLabel(QString(), u"login-selected-company-name"_s);
    QFont bold = selectedCompanyName_->font();
    bold.setBold(true);
    selectedCompanyName_->setFont(bold);
    selectedCompanyCode_ = plainLabel(QString(), u"login-selected-company-code"_s);
    auto* change = withKey(new AppButton(
                               QString(), [this] { changeCompany(); }, AppButtonVariant::tertiary),
                           u"login-change-company"_s);
    bindText(change, u"تغيير"_s, u"Change"_s);
    auto* card = withKey(loginCard(), u"login-selected-company"_s);
    Row{Flex{1, Column{selectedCompanyName_, selectedCompanyCode_}}, change}.padding(AppSpace::s12).attachTo(card);
    card->setMaximumWidth(loginCompanyCardMaxWidth);
    return card;
}

// Creates the fields, buttons and error lines before the layout that takes them. codeField_ has to
// come first among them, because the preview is constructed on it.
QWidget* LoginScreen::buildForm() {
    codeField_ = companyCodeField(u"login-company-code"_s, this);
    identifierField_ = loginField(u"login-identifier"_s);
    passwordField_ = passwordField(u"login-password"_s);
    // The Return key still works while the button shows its loading state, so the busy check is
    // made here too; login() repeats it for callers that do not.
    connect(passwordField_, &QLineEdit::returnPressed, this, [this] {
        if (!isBusy()) launch(login(), "Signing in");
    });
    withLeadingGlyph(codeField_, AppGlyph::business);
    withLeadingGlyph(identifierField_, AppGlyph::person);
    withLeadingGlyph(passwordField_, AppGlyph::lock);
    eyeButton_ = passwordRevealButton(passwordField_, u"login-password-visibility"_s);
    identifierError_ = fieldErrorLine(u"login-identifier-error"_s);
    passwordError_ = fieldErrorLine(u"login-password-error"_s);

    // Built into a widget of its own, unlike the identifier and password rows, so that refresh()
    // can hide label and field in one call. It has no error line: login() reports a bad code in a
    // snackbar.
    codeRow_ = FormField{.control = codeField_, .label = bilingual(u"كود الشركة"_s, u"Company Code"_s)}.layout().build();

    selectedCompanyCard_ = buildSelectedCompanyCard();
    preview_ = new CompanyCodePreview(codeField_, new QWidget, true);

    recoverButton_ = withKey(new AppButton(
                                 QString(), [this] { requestPasswordReset(); }, AppButtonVariant::tertiary),
                             u"login-recover-account"_s);
    bindText(recoverButton_, u"استعادة الحساب عبر الدعم"_s, u"Recover Account via Support"_s);
    errorBox_ = fieldErrorLine(u"login-error"_s);
    errorBox_->setAlignment(Qt::AlignCenter);
    signInButton_ = withKey(new AppButton(
                                QString(), [this] { launch(login(), "Signing in"); }, AppButtonVariant::primary),
                            u"login-submit"_s);
    signInButton_->setExpand(true);
    bindText(signInButton_, u"تسجيل الدخول"_s, u"Sign In"_s);
    registerButton_ =
        withKey(new AppButton(
                    QString(), [this] { read(routerProvider)->go(startCompanyRoute()); }, AppButtonVariant::tertiary),
                u"login-register-company"_s);
    bindText(registerButton_, u"سجل شركة جديدة"_s, u"Register a new company workspace"_s);
    // Decided once, when the page is built. refresh() later changes whether the button is enabled
    // but leaves its visibility alone.
    registerButton_->setVisible(BackendModeConfig::isLaravel());

    const auto link = [](const QString& key, const QString& ar, const QString& en, std::function<void()> action) {
        auto* button = withKey(new AppButton(QString(), std::move(action), AppButtonVariant::tertiary), key);
        bindText(button, ar, en);
        return button;
    };
    auto* heading = new QLabel;
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // Scaled from the label's own font so that the heading follows the application's text size: 10
    // points become 13.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    bindText(heading, u"بيانات الدخول"_s, u"Account Credentials"_s);

    auto* form = withKey(loginCard(), u"login-form"_s);
    // The card and the preview with its code row are all laid out here, and refresh() picks which
    // are visible. The password row keeps the bare field as its control and passes the field with
    // its eye button as the part to show.
    Column{
        selectedCompanyCard_,
        preview_,
        heading,
        bindText(new QLabel, u"اكتب بيانات حسابك وادخل"_s, u"Enter your credentials to access your workspace"_s),
        codeRow_,
        FormField{.control = identifierField_,
                  .label = bilingual(u"رقم الموبايل أو الإيميل"_s, u"Mobile number or email"_s),
                  .error = identifierError_}
            .layout(),
        FormField{.control = passwordField_,
                  .label = bilingual(u"كلمة المرور"_s, u"Password"_s),
                  .error = passwordError_,
                  .shown = LayoutItem(Row{Flex{1, passwordField_}, eyeButton_})}
            .layout(),
        Align{Qt::AlignLeading, recoverButton_},
        errorBox_,
        signInButton_,
        registerButton_,
        Center{Row{
            link(u"login-privacy"_s, u"الخصوصية"_s, u"Privacy"_s, [this] { read(routerProvider)->go(privacyRoute()); }),
            link(u"login-terms"_s, u"الشروط"_s, u"Terms"_s, [this] { read(routerProvider)->go(termsRoute()); }),
            link(u"login-smart-assistant-btn"_s, u"مساعد ترفو"_s, u"Tarvo Assistant"_s,
                 [this] { showSignedOutSupportAssistant(this); })}}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s24)
        .attachTo(form);
    return form;
}

// The company look-up runs before the controller's signIn() is called, so the controller's loading
// state cannot cover it; lookingUpCompany_ fills that gap.
bool LoginScreen::isBusy() const { return lookingUpCompany_ || read(authControllerProvider).isLoading(); }

// Brings the whole page in line with the current state and can be called at any time after
// construction, as it sets every value anew instead of toggling. Whatever changes
// lookingUpCompany_ must call it, since no provider announces that flag.
void LoginScreen::refresh() {
    const bool rememberedCompany = remembered_.has_value();
    // Pre-filled with the remembered company's code while empty.
    if (remembered_ && codeField_->text().isEmpty()) codeField_->setText(remembered_->code);
    selectedCompanyCard_->setVisible(rememberedCompany && activeBrand_);
    // With a remembered company there is no code to type, so the preview and the code row go
    // together; the field keeps its text while hidden.
    preview_->setVisible(!rememberedCompany);
    codeRow_->setVisible(!rememberedCompany);

    const AuthControllerState& auth = read(authControllerProvider);
    const bool busy = isBusy();
    signInButton_->setLoading(busy);
    recoverButton_->setEnabled(!busy);
    registerButton_->setEnabled(!busy);
    // The box is hidden as soon as the state has no error, so the text of an earlier failure may
    // stay in it unseen.
    errorBox_->setVisible(auth.hasError());
    if (auth.hasError()) errorBox_->setText(friendlyErrorMessage(auth.error()));
    // Comes last so that the brand's name and code are written from the same activeBrand_ that set
    // the visibility above.
    retranslateUi();
}

// Writes the texts that bindText() does not cover because they mix wording with data. A brand name
// of blanks counts as none: "  " is trimmed to nothing and the title falls back to the product's
// name.
void LoginScreen::retranslateUi() {
    const QString brandName = activeBrand_ ? activeBrand_->name.trimmed() : QString();
    const QString title = brandName.isEmpty() ? trText(u"ترفو"_s, u"Tarvo"_s) : brandName;
    appBarTitle_->setText(title);
    stripName_->setText(title);
    codeField_->setPlaceholderText(
        activeBrand_ && !activeBrand_->code.isEmpty() ? activeBrand_->code : trText(u"مثال: TARVO"_s, u"e.g. TARVO"_s));
    if (activeBrand_) {
        selectedCompanyName_->setText(activeBrand_->name);
        selectedCompanyCode_->setText(trText(u"كود الشركة: "_s, u"Company Code: "_s) + activeBrand_->code);
    }
    // The message is plain text once set, so it is composed again here; otherwise an error already
    // on screen would keep its old wording after a language change.
    if (read(authControllerProvider).hasError())
        errorBox_->setText(friendlyErrorMessage(read(authControllerProvider).error()));
}

// Uses the width carried by the event, which is this page's own and not the window's or the
// screen's. Panel and strip are switched from the same flag, so exactly one of them is shown after
// a resize.
void LoginScreen::resizeEvent(QResizeEvent* event) {
    const bool wide = event->size().width() >= loginWideFrom;
    brandPanel_->setVisible(wide);
    brandStrip_->setVisible(!wide);
    content_->setMaximumWidth(wide ? loginWideMaxWidth : loginNarrowMaxWidth);
    ConsumerView::resizeEvent(event);
}

// Runs in three stages: local checks, company look-up, sign-in. Any of the first two can end it
// early, and the controller is then never called. The busy flag is raised before the first wait,
// so a second press during the look-up returns at once.
QCoro::Task<> LoginScreen::login() {
    if (isBusy()) co_return;
    const std::optional<QString> identifierError = loginIdentifierError(identifierField_->text());
    const std::optional<QString> passwordError = loginPasswordError(passwordField_->text());
    // Both results are shown before the return below, so two bad fields are marked in one go. An
    // empty text clears the line left by an earlier attempt.
    showFieldError(identifierError_, identifierError.value_or(QString()));
    showFieldError(passwordError_, passwordError.value_or(QString()));
    if (identifierError || passwordError) co_return;

    // The page can be destroyed while the coroutine waits for the look-up; the guarded pointer
    // then turns null, whereas "this" would dangle.
    QPointer self(this);
    // Brings the typed code to one spelling before the look-up: " tarvo " becomes "TARVO".
    QString code = normalizeLocalizedDigits(codeField_->text()).trimmed().toUpper();
    // An empty code skips the look-up and goes to signIn() as an empty string; it is not treated
    // as an input error here.
    if (!code.isEmpty()) {
        // The remembered company wins over whatever the hidden field contains, and needs no second
        // look-up.
        if (remembered_) {
            code = remembered_->code;
        } else {
            std::optional<BrandConfig> company;
            bool failed = false;
            lookingUpCompany_ = true;
            refresh();
            try {
                company = co_await read(mobileTenantSelectionProvider.notifier()).selectCompanyByCode(code);
            } catch (...) {
                // Touches only a local, because the page may already be gone when the exception
                // arrives; members are off limits until the check of self below.
                failed = true;
            }
            if (!self) co_return;
            // Cleared before either message is shown, so that the form is usable again on both
            // failing paths as well as on success.
            lookingUpCompany_ = false;
            refresh();
            if (failed) {
                AppSnackbars::error(
                    this, trText(u"مش قادرين نتأكد من كود الشركة. اتأكد من النت وجرب تاني."_s,
                                 u"Unable to verify company code. Please check your connection and try again."_s));
                co_return;
            }
            // No exception but no company either: the look-up was answered and the code was not
            // accepted. A thrown error took the branch above, whose message points to the
            // connection instead.
            if (!company) {
                AppSnackbars::error(this, trText(u"كود الشركة غلط أو الشركة مش مفعلة"_s,
                                                 u"Invalid company code or inactive company workspace."_s));
                co_return;
            }
            // From here on the code is the one the company record carries, not the one typed.
            code = company->code;
        }
    }
    // The identifier is trimmed as it was for its check, while the password is sent exactly as
    // typed, since blanks may belong to it. Nothing after this wait uses the page, so self needs
    // no second check.
    co_await read(authControllerProvider.notifier())
        .signIn(code, identifierField_->text().trimmed(), passwordField_->text());
}

// The selection has to go before the field is emptied: refresh() writes the code back into an
// empty field for as long as remembered_ holds a company.
void LoginScreen::changeCompany() {
    read(mobileTenantSelectionProvider.notifier()).clearSelection();
    codeField_->clear();
    refresh();
}

// Sends no request and changes no state; it only tells the user which support address to write to.
void LoginScreen::requestPasswordReset() {
    AppSnackbars::info(this, trText(u"عشان ترجع حسابك ابعت لدعم ترفو على "_s + PublicSite::supportEmail() +
                                        u" وأثبت إن الحساب بتاعك."_s,
                                    u"For account recovery, please contact Tarvo Support at "_s +
                                        PublicSite::supportEmail() + u" for ownership verification."_s));
}

}  // namespace tarvo
