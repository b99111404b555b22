/*
 * Fills the dashboard's slots with other features' widgets and opens the assistant for it. The
 * widgets come back without a parent, so the caller must place them.
 */
#include "core/presentation/dashboard_slots.h"

#include "core/theme/app_space.h"
#include "features/company_setup/presentation/widgets/company_setup_prompt.h"
#include "features/seller/presentation/widgets/seller_home_section.h"
#include "features/support/presentation/widgets/tarvo_smart_assistant_sheet.h"

namespace tarvo {

namespace {

constexpr int setupCardsTopGap = 22;  // between the dashboard's welcome header and its set-up cards

}  // namespace

QWidget* dashboardSetupCards() {
    return new CompanySetupPrompt(QMargins(AppSpace::s24, setupCardsTopGap, AppSpace::s24, 0));
}

QWidget* dashboardSellerHome() { return new SellerHomeSection; }

void showDashboardAssistant(QWidget* context, std::optional<UserRole> role) {
    // The role travels as its text, and no role stays nullopt rather than turning into an empty
    // text.
    showTarvoSmartAssistant(context, role ? std::optional(userRoleText(*role)) : std::nullopt);
}

}  // namespace tarvo
