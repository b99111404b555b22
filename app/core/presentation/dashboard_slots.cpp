#include "core/presentation/dashboard_slots.h"

#include "core/theme/app_space.h"
#include "features/company_setup/presentation/widgets/company_setup_prompt.h"

namespace tarvo {

namespace {

constexpr int setupCardsTopGap = 22;  // between the dashboard's welcome header and its set-up cards

}  // namespace

QWidget* dashboardSetupCards() {
    return new CompanySetupPrompt(QMargins(AppSpace::s24, setupCardsTopGap, AppSpace::s24, 0));
}

}  // namespace tarvo
