/*
 * Lets a signed-in user choose a new password, and shows a signed-out visitor a dead-link notice
 * with a button to the sign-in page. The constructor puts both views into one card; refresh()
 * picks between them from the current user and mirrors the auth controller's loading and error
 * state. savePassword() checks the two fields, hands the password to the controller and, on
 * success, signs out and opens the sign-in page. The views must be built before refresh() runs,
 * because it uses their widgets without null checks.
 */
#include "features/auth/presentation/screens/reset_password_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/account_fields.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int resetCardMaxWidth = 420;
constexpr int resetLogoSize = 72;

// Returns the label it was given, so the call can wrap bindText() right inside a Column list. Word
// wrap lets the long sentences break within the card's limited width.
QLabel* resetCentred(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The line edits and error lines are created in the initialiser list because buildForm() only
// arranges them; it would read unset pointers if they were made later.
ResetPasswordScreen::ResetPasswordScreen(QWidget* parent)
    : ConsumerView(parent),
      password_(passwordField(u"reset-password-new"_s)),
      confirmation_(passwordField(u"reset-password-confirm"_s)),
      passwordError_(fieldErrorLine(u"reset-password-new-error"_s)),
      confirmationError_(fieldErrorLine(u"reset-password-confirm-error"_s)),
      error_(fieldErrorLine(u"reset-password-error"_s)) {
    setObjectName(u"reset-password-screen"_s);
    expiredLink_ = buildExpiredLinkView();
    form_ = buildForm();
    auto* card = new AppSectionCard(Column{expiredLink_, form_}.build());
    card->setMaximumWidth(resetCardMaxWidth);
    // The page body spans the full width, so it is the card's own 420 limit, together with Center,
    // that keeps the form narrow in a wide window.
    auto* scroll = new AppPageBody(Center{card}.padding(AppSpace::s24).build(), AppPageBody::fullWidth);

    // The session can change while the page is open, so a change of user swaps the visible view
    // without reopening the page.
    watch(currentUserProvider, [this](const std::optional<AuthUser>&) { refresh(); });
    watch(authControllerProvider, [this](const AuthControllerState&) { refresh(); });
    Column{Row{Stretch{}, new LanguageSwitcherButton}.padding(AppSpace::s16, AppSpace::s8), Flex{1, scroll}}.attachTo(
        this);
    refresh();
}

QWidget* ResetPasswordScreen::buildExpiredLinkView() {
    auto* back = withKey(new AppButton(
                             QString(), [this] { read(routerProvider)->go(loginRoute()); }, AppButtonVariant::secondary),
                         u"reset-password-back-to-login"_s);
    back->setExpand(true);
    bindText(back, u"العودة لتسجيل الدخول"_s, u"Back to Sign In"_s);
    return withKey(
        Column{
            resetCentred(bindText(new QLabel, u"رابط الاستعادة مش شغال"_s, u"Invalid Recovery Link"_s)),
            resetCentred(bindText(
                new QLabel, u"الرابط ده خلص أو اتستخدم قبل كده. اطلب رابط جديد من شاشة الدخول."_s,
                u"This recovery link has expired or has already been used. Request a new reset link from the sign-in screen."_s)),
            back}
            .spacing(AppSpace::s16)
            .build(),
        u"reset-password-expired-link"_s);
}

QWidget* ResetPasswordScreen::buildForm() {
    save_ = withKey(
        new AppButton(
            QString(), [this] { launch(savePassword(), "Saving the new password"); }, AppButtonVariant::primary),
        u"reset-password-save"_s);
    save_->setExpand(true);
    bindText(save_, u"حفظ كلمة المرور"_s, u"Save Password"_s);
    // Enter does not pass through the button, so the loading state has to be tested here; without
    // the test a second save could start while the first is still running. Only the confirmation
    // field submits on Enter.
    connect(confirmation_, &QLineEdit::returnPressed, this, [this] {
        if (!save_->isLoading()) launch(savePassword(), "Saving the new password");
    });
    error_->setAlignment(Qt::AlignCenter);
    withLeadingGlyph(password_, AppGlyph::lock);
    withLeadingGlyph(confirmation_, AppGlyph::lock);
    // Each FormField gets the line edit as its control but shows a row in which that edit shares
    // the space with its reveal button.
    return withKey(
        Column{
            Center{new BrandLogo(resetLogoSize)},
            resetCentred(bindText(new QLabel, u"اختار كلمة مرور جديدة"_s, u"Set a New Password"_s)),
            resetCentred(bindText(new QLabel, u"استخدم 8 حروف على الأقل، وخليها مختلفة عن اللي قبل كده."_s,
                                  u"Use at least 8 characters and choose a password you have not used previously."_s)),
            FormField{
                .control = password_,
                .label = bilingual(u"كلمة المرور الجديدة"_s, u"New Password"_s),
                .error = passwordError_,
                .shown = Row{Flex{1, password_}, passwordRevealButton(password_, u"reset-password-new-visibility"_s)}}
                .layout(),
            FormField{.control = confirmation_,
                      .label = bilingual(u"تأكيد كلمة المرور"_s, u"Confirm Password"_s),
                      .error = confirmationError_,
                      .shown = Row{Flex{1, confirmation_},
                                   passwordRevealButton(confirmation_, u"reset-password-confirm-visibility"_s)}}
                .layout(),
            error_, save_}
            .spacing(AppSpace::s16)
            .build(),
        u"reset-password-form"_s);
}

// Derives everything from the providers and keeps nothing of its own, so it can run at any time
// and in any order of notifications. Exactly one of the two views is left unhidden.
void ResetPasswordScreen::refresh() {
    const bool signedIn = read(currentUserProvider).has_value();
    expiredLink_->setVisible(!signedIn);
    form_->setVisible(signedIn);
    const AuthControllerState& auth = read(authControllerProvider);
    save_->setLoading(auth.isLoading());
    // An auth state without an error passes an empty text, which clears the message of an earlier
    // failed attempt.
    showFieldError(error_, auth.hasError() ? friendlyErrorMessage(auth.error()) : QString());
}

// Both checks run before the early return, so a short password and a mismatch are reported
// together. With "abc" and "abd", for instance, both lines show their message and no request is
// made.
QCoro::Task<> ResetPasswordScreen::savePassword() {
    // Taken once, so the text that was checked is the text that is sent, even if the field is
    // edited during the request.
    const QString password = password_->text();
    showFieldError(passwordError_, password.size() < minimumPasswordLength
                                       ? trText(u"كلمة المرور لازم تكون 8 حروف على الأقل"_s,
                                                u"Password must be at least 8 characters"_s)
                                       : QString());
    showFieldError(confirmationError_, confirmation_->text() != password
                                           ? trText(u"الكلمتين مش زي بعض"_s, u"Passwords do not match"_s)
                                           : QString());
    // The error lines themselves hold the result of the checks. isHidden() reads a label's own
    // flag, whereas isVisible() would also be false whenever a parent is not on screen.
    if (!passwordError_->isHidden() || !confirmationError_->isHidden()) co_return;

    // The page can be destroyed while the coroutine is suspended, so this guarded pointer is
    // tested after each await before a member is touched.
    QPointer self(this);
    const ActionOutcome<> outcome = co_await read(authControllerProvider.notifier()).updatePassword(password);
    // A failed outcome needs no message here, since refresh() shows the controller's error.
    if (!self || !outcome) co_return;
    // Ends the current session before the sign-in page opens, as the message asks the user to sign
    // in with the new password.
    co_await read(authRepositoryProvider)->signOut();
    if (!self) co_return;
    AppSnackbars::success(this, trText(u"كلمة المرور اتغيرت. ادخل بالكلمة الجديدة."_s,
                                       u"Your password has been updated. Please sign in with your new password."_s));
    read(routerProvider)->go(loginRoute());
}

}  // namespace tarvo
