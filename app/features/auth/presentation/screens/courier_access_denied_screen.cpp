/*
 * Builds a fixed page whose only state change starts from the sign-out button. The constructor
 * creates two centred texts, the button, the card holding them and a top row with the language
 * switcher, then attaches the layout to the screen. Pressing the button starts sign-out through
 * the auth controller and hands the running task to launch; the page itself does no navigation.
 */
#include "features/auth/presentation/screens/courier_access_denied_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/auth/presentation/access_denied_illustration.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int courierOnlyCardMaxWidth = 420;

}  // namespace

CourierAccessDeniedScreen::CourierAccessDeniedScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"courier-access-denied-screen"_s);
    auto* title = bindText(new QLabel, u"تطبيق المندوب فقط"_s, u"Courier App Only"_s);
    auto* text = bindText(
        new QLabel, u"الحساب ده مش حساب مندوب. افتح تطبيق الإدارة أو ادخل بحساب مندوب."_s,
        u"This account is not registered as a courier. Open the Admin Console or sign in with an authorized courier account."_s);
    // Both texts wrap, so the long message grows downwards inside the width-capped card instead of
    // widening it.
    for (QLabel* label : {title, text}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    auto* signOut =
        withKey(new AppButton(
                    QString(),
                    [this] {
                        auto signingOut = read(authControllerProvider.notifier()).signOut();
                        // The wrapper takes the task by value, so its own coroutine frame owns the
                        // task until sign-out ends. It captures nothing, so it doesn't touch this
                        // screen after the press, even if the screen is destroyed meanwhile.
                        launch([](auto task) -> QCoro::Task<> { co_await std::move(task); }(std::move(signingOut)),
                               "Signing out");
                    },
                    AppButtonVariant::primary),
                u"courier-only-sign-out"_s);
    signOut->setExpand(true);
    bindText(signOut, u"تسجيل الخروج"_s, u"Sign Out"_s);
    auto* card = new AppSectionCard(
        Column{Center{accessDeniedIllustration()}, title, text, signOut}.spacing(AppSpace::s16).build());
    card->setMaximumWidth(courierOnlyCardMaxWidth);
    Column{Row{Stretch{}, new LanguageSwitcherButton}.padding(AppSpace::s16, AppSpace::s8),
           Flex{1, Center{card}.padding(AppSpace::s24)}}
        .attachTo(this);
}

}  // namespace tarvo
