/*
 * Builds the sign-up form and sends it to the auth controller. The constructor creates the widgets
 * and watches the sign-in state, the remembered company and the country; refresh() then keeps the
 * store name row, the busy state and the error line up to date. registerAccount() runs the rules
 * of register_form_rules over the raw texts, shows their messages and calls signUp() only when
 * there are none. Its progress comes back through submitting_, and a failure through the
 * controller's watched state.
 */
#include "features/auth/presentation/screens/register_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/supported_country.h"
#include "core/providers/brand_providers.h"
#include "core/providers/mobile_tenant_controller.h"
#include "core/providers/region_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/auth/presentation/account_fields.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/screens/register_form_rules.h"
#include "features/auth/presentation/widgets/company_code_preview.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Limits the card alone; the scrolling page around it takes the full width and centres the card.
constexpr int registerCardMaxWidth = 520;

// The flag is for phone and e-mail, which read from left to right in both languages. Names and
// store names leave it off and follow the direction of the page.
QLineEdit* registerField(const QString& key, bool leftToRight = false) {
    auto* field = withKey(new QLineEdit, key);
    if (leftToRight) field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

}  // namespace

// The inputs and error lines exist from the initialiser list on, so the body can wire and lay them
// out in any order. create_, signIn_ and storeNameRow_ are made in the body and are used unchecked
// by refresh(), which must therefore not run before all three are set.
RegisterScreen::RegisterScreen(QWidget* parent)
    : ConsumerView(parent),
      companyCode_(companyCodeField(u"register-company-code"_s, this)),
      role_(withKey(new QComboBox, u"register-role"_s)),
      fullName_(registerField(u"register-full-name"_s)),
      phone_(registerField(u"register-phone"_s, true)),
      email_(registerField(u"register-email"_s, true)),
      password_(passwordField(u"register-password"_s)),
      storeName_(registerField(u"register-store-name"_s)),
      companyCodeError_(fieldErrorLine(u"register-company-code-error"_s)),
      fullNameError_(fieldErrorLine(u"register-full-name-error"_s)),
      phoneError_(fieldErrorLine(u"register-phone-error"_s)),
      emailError_(fieldErrorLine(u"register-email-error"_s)),
      passwordError_(fieldErrorLine(u"register-password-error"_s)),
      storeNameError_(fieldErrorLine(u"register-store-name-error"_s)),
      error_(fieldErrorLine(u"register-error"_s)) {
    setObjectName(u"register-screen"_s);
    // The visible text is left empty for retranslateUi(), which fills it by position: merchant has
    // to stay at index 0 and courier at 1. The data string is what the rules and the sign-up
    // receive.
    role_->addItem(QString(), u"merchant"_s);
    role_->addItem(QString(), u"courier"_s);
    // Connected after the items are added on purpose. The first item put into an empty combo box
    // moves the index from -1 to 0 and emits this signal, and refresh() would then reach widgets
    // that are not built yet.
    connect(role_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    bindText(companyCode_, u"مثال: TARVO"_s, u"e.g. TARVO"_s);
    create_ = withKey(new AppButton(
                          QString(), [this] { launch(registerAccount(), "Signing up"); }, AppButtonVariant::primary),
                      u"register-submit"_s);
    bindText(create_, u"إنشاء الحساب"_s, u"Create Account"_s);
    signIn_ = withKey(new AppButton(
                          QString(), [this] { read(routerProvider)->go(loginRoute()); }, AppButtonVariant::tertiary),
                      u"register-sign-in"_s);
    bindText(signIn_, u"تسجيل الدخول"_s, u"Sign In"_s);
    error_->setAlignment(Qt::AlignCenter);

    // The path is captured by value: the button's action runs long after this call's arguments are
    // gone.
    const auto link = [this](const QString& key, const QString& path, const QString& ar, const QString& en) {
        auto* button =
            withKey(new AppButton(
                        QString(), [this, path] { read(routerProvider)->go(path); }, AppButtonVariant::tertiary),
                    key);
        bindText(button, ar, en);
        return button;
    };
    auto* intro = bindText(new QLabel, u"سجل حسابك على شركتك بكود الشركة."_s,
                           u"Register your account under your carrier workspace using the company code."_s);
    intro->setAlignment(Qt::AlignCenter);
    intro->setWordWrap(true);
    auto* emailHint = bindText(new QLabel, u"مش عندك إيميل؟ سيبها فاضية، وهتدخل برقم موبايلك وكلمة السر."_s,
                               u"No email? Leave it empty and sign in with your mobile number and password."_s);
    emailHint->setWordWrap(true);
    // Built into a widget instead of being passed on as a layout, so that refresh() can hide the
    // label, the field and its error line together for couriers.
    storeNameRow_ = FormField{.control = storeName_,
                              .label = bilingual(u"اسم المتجر أو العلامة التجارية"_s, u"Store / Brand Name"_s),
                              .error = storeNameError_}
                        .layout()
                        .build();

    // The preview sits right under the code field it is constructed on. The role row is given a
    // blank label as its error line, because the rules have no message for the role: the box
    // always offers one of two valid choices.
    auto* form =
        Column{
            intro,
            Space{AppSpace::s4},
            FormField{.control = companyCode_,
                      .label = bilingual(u"كود الشركة"_s, u"Company Code"_s),
                      .error = companyCodeError_}
                .layout(),
            new CompanyCodePreview(companyCode_, nullptr, false),
            FormField{.control = role_, .label = bilingual(u"الصلاحية"_s, u"Role"_s), .error = new QLabel}.layout(),
            FormField{
                .control = fullName_, .label = bilingual(u"الاسم الكامل"_s, u"Full Name"_s), .error = fullNameError_}
                .layout(),
            FormField{.control = phone_, .label = bilingual(u"رقم الهاتف"_s, u"Phone Number"_s), .error = phoneError_}
                .layout(),
            Column{FormField{.control = email_,
                             .label = bilingual(u"الإيميل (اختياري)"_s, u"Email (optional)"_s),
                             .error = emailError_}
                       .layout(),
                   emailHint},
            FormField{
                .control = password_, .label = bilingual(u"كلمة المرور"_s, u"Password"_s), .error = passwordError_}
                .layout(),
            storeNameRow_,
            Space{AppSpace::s8},
            error_,
            create_,
            signIn_,
            Center{Row{link(u"register-privacy"_s, privacyRoute(), u"سياسة الخصوصية"_s, u"Privacy Policy"_s),
                       link(u"register-terms"_s, termsRoute(), u"الشروط"_s, u"Terms"_s)}
                       .spacing(AppSpace::s4)}}
            .spacing(AppSpace::s16)
            .build();
    auto* card = new AppSectionCard(form);
    card->setMaximumWidth(registerCardMaxWidth);
    auto* scroll = new AppPageBody(Center{card}.padding(AppSpace::s24).build(), AppPageBody::fullWidth);

    // Sign-in state and remembered company affect visibility, the busy state or the code field, so
    // they need the full refresh(). The country changes nothing but the sample phone number, for
    // which retranslateUi() is enough.
    watch(authControllerProvider, [this](const AuthControllerState&) { refresh(); });
    watch(mobileTenantSelectionProvider, [this](const std::optional<MobileTenantSelection>&) { refresh(); });
    watch(appCountryProvider, [this](const SupportedCountry&) { retranslateUi(); });
    auto* title = bindText(new QLabel, u"إنشاء حساب"_s, u"Register Account"_s);
    Column{Row{Flex{1, title}, new LanguageSwitcherButton, Space{AppSpace::s8}}.padding(AppSpace::s16, AppSpace::s8),
           Flex{1, scroll}}
        .attachTo(this);
    // Gives the page its first complete state, including the names of the two roles, which are
    // still blank at this point.
    refresh();
}

// Reads the data stored with the item and not its visible text, so the comparison with "merchant"
// holds in either language.
QString RegisterScreen::selectedRole() const { return role_->currentData().toString(); }

// Safe to repeat, as it sets each value from the current state. It is called when the role
// changes, when a watched provider changes, and when submitting_ rises or falls.
void RegisterScreen::refresh() {
    // A code the user typed is never replaced; an emptied field takes the remembered company's again.
    const std::optional<MobileTenantSelection>& remembered = read(mobileTenantSelectionProvider);
    if (remembered && companyCode_->text().isEmpty()) companyCode_->setText(remembered->brand.code);
    storeNameRow_->setVisible(selectedRole() == u"merchant");
    const AuthControllerState& auth = read(authControllerProvider);
    // Either source is enough to block the form: submitting_ follows the sign-up started on this
    // page, while isLoading() reflects whatever the shared controller is doing.
    const bool busy = submitting_ || auth.isLoading();
    create_->setLoading(busy);
    signIn_->setEnabled(!busy);
    // An empty text takes away the message of an earlier failure once the controller no longer
    // reports one.
    showFieldError(error_, auth.hasError() ? friendlyErrorMessage(auth.error()) : QString());
    retranslateUi();
}

// Covers the texts without a binding: the two role names, matched by the order in which the
// constructor added them, and the phone sample of the current country.
void RegisterScreen::retranslateUi() {
    role_->setItemText(0, trText(u"تاجر"_s, u"Merchant"_s));
    role_->setItemText(1, trText(u"مندوب"_s, u"Courier"_s));
    phone_->setPlaceholderText(read(appCountryProvider).samplePhone);
}

// Validates, then sends. Nothing is sent while any field has a message, and a second call during a
// running sign-up returns at once.
QCoro::Task<> RegisterScreen::registerAccount() {
    if (submitting_) co_return;
    // Read once and used for the check, the store name and the request, so all three agree even if
    // the box is changed while the request runs.
    const QString role = selectedRole();
    // The braces fill RegisterFormValues by position, and all its members are strings: two swapped
    // arguments would compile and put messages under the wrong fields. The texts go in untrimmed
    // because the rules trim where they need to.
    const RegisterFormErrors errors = registerFormErrors({companyCode_->text(), role, fullName_->text(), phone_->text(),
                                                          email_->text(), password_->text(), storeName_->text()});
    // All six lines are written on each attempt, before the return below; an empty message clears
    // a field that has been corrected since.
    showFieldError(companyCodeError_, errors.companyCode);
    showFieldError(fullNameError_, errors.fullName);
    showFieldError(phoneError_, errors.phone);
    showFieldError(emailError_, errors.email);
    showFieldError(passwordError_, errors.password);
    showFieldError(storeNameError_, errors.storeName);
    if (errors.any()) co_return;

    // Couriers send no store name at all, not an empty one. This also drops text typed as a
    // merchant before the role was switched, which survives in the hidden field.
    const std::optional<QString> storeName =
        role == u"merchant" ? std::optional(storeName_->text().trimmed()) : std::nullopt;
    AuthController& auth = read(authControllerProvider.notifier());
    // A failure shows in the form, from the controller's state.
    const ChangeOutcome<bool> change = co_await runChange(
        this,
        {.setBusy =
             [this](bool busy) {
                 // The flag has to change before refresh(), which reads it to set the button's
                 // loading state. registerAccount() uses the same flag to turn away a second call.
                 submitting_ = busy;
                 refresh();
             },
         .callerShowsFailure = true},
        [&] {
            // The values are trimmed again because the rules judged trimmed copies and did not
            // hand them back; the password goes as typed, matching its untrimmed length check. The
            // order differs from the form's: e-mail comes before the full name, and phone after
            // the password. What the lambda captures by reference lives in the coroutine's frame,
            // which lasts through the wait.
            return auth.signUp(companyCode_->text().trimmed(), email_->text().trimmed(), fullName_->text().trimmed(),
                               password_->text(), phone_->text().trimmed(), role, storeName);
        });
    // Created but not signed in: the account must sign in by itself.
    if (change.succeeded() && !change.value())
        AppSnackbars::success(this, trText(u"الحساب اتعمل. ادخل بيه من شاشة الدخول."_s,
                                           u"Your account was created. Please sign in with it."_s));
}

}  // namespace tarvo
