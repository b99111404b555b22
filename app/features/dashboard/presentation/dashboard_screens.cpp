#include "features/dashboard/presentation/dashboard_screens.h"

#include "core/presentation/dashboard_slots.h"
#include "core/router/screen_registration.h"
#include "features/dashboard/presentation/screens/dashboard_screen.h"

namespace tarvo {

const ScreenRegistration labAwareDashboard = ScreenRegistration::built(
    u"LabAwareDashboard"_s, [] { return new DashboardScreen(dashboardSetupCards()); });

}  // namespace tarvo
