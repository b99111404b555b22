/*
 * Builds a fixed page that explains why no transactions are listed and offers two buttons that
 * lead to the pages where a scope can be picked. The constructor assembles it once: the message
 * and the button row go into a card, the card into a page body, and the body into this view.
 * Navigation goes through the router read from the root container, so the creator passes in no
 * callbacks.
 */
#include "features/finance/presentation/shared/scope_required_state.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The empty view asks for no room of its own; inside a scrolled card it needs some.
constexpr int scopeMessageHeight = 280;

// The route is copied into the press handler, because the caller's string is gone by then, and the
// router is looked up at each press rather than kept. The button starts with an empty label that
// bindText fills in both languages.
AppButton* routeButton(const QString& key, const QString& ar, const QString& en, const QString& icon,
                       const QString& route) {
    auto* button = new AppButton(
        {}, [route] { rootContainer().read(routerProvider)->go(route); }, AppButtonVariant::secondary);
    button->setIcon(materialIcon(icon, [] { return AppColors::textOn(); }));
    return bindText(withKey(button, key), ar, en);
}

}  // namespace

ScopeRequiredState::ScopeRequiredState(QWidget* parent) : View(parent) {
    setObjectName(u"scope_required_state"_s);
    auto* message = new FinanceEmptyState(
        bilingual(u"اختار مندوب أو تاجر تشوف حركاته"_s, u"Select a Courier or Merchant Scope"_s),
        bilingual(u"الحركات كتير جدا ومينفعش تظهر كلها مرة واحدة. افتح عهدة المناديب أو فاتورة تاجر، ومنها ادخل على حركاته."_s,
                  u"There are too many transactions to show at once. Open Courier Custody or a merchant invoice and go to their transactions from there."_s),
        materialIcon(u"filter_alt"_s, [] { return AppColors::textSubOn(); }));
    message->setMinimumHeight(scopeMessageHeight);
    // The stretches on both sides of the buttons keep the pair centred under the message.
    auto* card = new AppSectionCard(
        Column{message,
               Row{Stretch{},
                   routeButton(u"scope_required_custody"_s, u"عهدة المناديب"_s, u"Courier Custody"_s,
                               u"account_balance_wallet"_s, financeCustodyRoute()),
                   routeButton(u"scope_required_invoices"_s, u"فواتير التجار"_s, u"Merchant Invoices"_s,
                               u"receipt_long"_s, financeInvoicesRoute()),
                   Stretch{}}
                   .spacing(AppSpace::s12)}
            .spacing(AppSpace::s16)
            .build());
    // The stretch takes the spare height, so the card stays at the top instead of growing with the
    // page.
    auto* scroll = new AppPageBody(Column{card, Stretch{}}.build(), AppPageBody::fullWidth);
    scroll->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{scroll}.attachTo(this);
}

}  // namespace tarvo
