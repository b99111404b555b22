/*
 * Tells a signed-in user that the account does not fit this app variant and offers two ways to
 * sign out. The constructor builds the page, and retranslateUi() fills the explanation from
 * detailsForVariant() for the variant in AppEnvironment. Both buttons run handleSignOut(), which
 * waits for the auth controller and then opens the sign-in page. The watched controller state
 * blocks both buttons while it is loading.
 */
#include "features/auth/presentation/screens/variant_access_denied_screen.h"

#include "core/config/app_environment.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/auth/presentation/access_denied_illustration.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int mismatchCardMaxWidth = 460;
constexpr int mismatchLogoSize = 72;

}  // namespace

VariantAccessDeniedScreen::VariantAccessDeniedScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"variant-access-denied-screen"_s);
    // The two buttons differ only in look and wording; both launch the same coroutine, so a change
    // to the sign-out steps belongs in handleSignOut().
    signOut_ = withKey(new AppButton(
                           QString(), [this] { launch(handleSignOut(), "Signing out"); }, AppButtonVariant::tertiary),
                       u"variant-denied-sign-out"_s);
    bindText(signOut_, u"تسجيل الخروج"_s, u"Sign Out"_s);
    switchAccount_ =
        withKey(new AppButton(
                    QString(), [this] { launch(handleSignOut(), "Signing out"); }, AppButtonVariant::primary),
                u"variant-denied-switch-account"_s);
    switchAccount_->setExpand(true);
    bindText(switchAccount_, u"استخدام حساب آخر"_s, u"Switch Account"_s);
    auto* title = bindText(new QLabel, u"الحساب غير مناسب لهذا التطبيق"_s, u"Account Role Mismatch"_s);
    // Created without text because its wording depends on the variant as well as the language;
    // retranslateUi() sets it, while the title is bound to a fixed pair of texts.
    details_ = new QLabel;
    details_->setObjectName(u"variant-denied-details"_s);
    for (QLabel* label : {title, details_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    auto* card = new AppSectionCard(Column{Center{new BrandLogo(mismatchLogoSize)}, Center{accessDeniedIllustration()},
                                           title, details_, switchAccount_}
                                        .spacing(AppSpace::s16)
                                        .build());
    card->setMaximumWidth(mismatchCardMaxWidth);
    // One sign-out must hold back both buttons, or the other could launch a second one meanwhile.
    // The primary button shows the progress and the small one is just disabled.
    watch(authControllerProvider, [this](const AuthControllerState& state) {
        signOut_->setEnabled(!state.isLoading());
        switchAccount_->setLoading(state.isLoading());
    });
    Column{Row{Stretch{}, new LanguageSwitcherButton, Space{AppSpace::s4}, signOut_}.padding(AppSpace::s8),
           Flex{1, Center{card}.padding(AppSpace::s24)}}
        .attachTo(this);
    // Gives the explanation its first text. It has to come after details_ is created, since
    // retranslateUi() writes to that label without a null check.
    retranslateUi();
}

// Depends on its argument and the interface language alone, so it can be called for any variant
// without a screen. The text is picked at the time of the call and must be asked for again after a
// language change.
QString VariantAccessDeniedScreen::detailsForVariant(AppVariant variant) {
    switch (variant) {
    case AppVariant::admin:
        return trText(
            u"النسخة دي للإدارة: مديري النظام والتشغيل والفروع وخدمة العملاء. لو حسابك تاجر أو مندوب افتح التطبيق بتاعه."_s,
            u"The Admin Console is restricted to administrators, operations, hub managers, and customer support. Please open the Merchant or Courier app for your account role."_s);
    case AppVariant::merchant:
        return trText(
            u"النسخة دي للتجار وفرقهم، يتابعوا فيها الشحنات والتحصيل والمخزون."_s,
            u"The Merchant App is dedicated to store owners and merchant teams managing shipments, COD payouts, and inventory."_s);
    case AppVariant::courier:
        return trText(u"النسخة دي للمناديب اللي شركة الشحن وافقت عليهم."_s,
                      u"The Courier App is dedicated to authorized field delivery couriers."_s);
    case AppVariant::employee:
        return trText(u"النسخة دي للموظفين اللي إدارة الشركة ضافتهم وفعلتهم."_s,
                      u"The Staff App is dedicated to active employees provisioned by company administration."_s);
    // These two variants have no audience text of their own and leave the switch for the general
    // advice below. Listing them instead of using a default lets a compiler warn when a new
    // variant is not handled.
    case AppVariant::full:
    case AppVariant::customer:
        break;
    }
    return trText(u"افتح التطبيق اللي يناسب حسابك أو كلم إدارة شركتك."_s,
                  u"Please open the application matching your account role or contact your company administrator."_s);
}

void VariantAccessDeniedScreen::retranslateUi() { details_->setText(detailsForVariant(AppEnvironment::variant())); }

// Navigation waits until the sign-out has finished, so the sign-in page is not requested while the
// old session is still being closed.
QCoro::Task<> VariantAccessDeniedScreen::handleSignOut() {
    // Signing out can lead to this page being removed before the await returns; the guarded
    // pointer then turns null and the navigation is skipped.
    QPointer self(this);
    co_await read(authControllerProvider.notifier()).signOut();
    if (self) read(routerProvider)->go(loginRoute());
}

}  // namespace tarvo
