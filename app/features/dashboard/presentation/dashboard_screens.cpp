/*
 * Binds the dashboard screen to a factory that creates a new LabAwareDashboard on each call, with
 * freshly assembled shell parts.
 */
#include "features/dashboard/presentation/dashboard_screens.h"

#include "core/presentation/dashboard_slots.h"
#include "core/router/screen_registration.h"
#include "features/dashboard/presentation/today/lab_aware_dashboard.h"

namespace tarvo {

DashboardParts shellDashboardParts() {
    return {.setupPrompt = &dashboardSetupCards, .sellerHome = &dashboardSellerHome, .assistant = &showDashboardAssistant};
}

// A factory is registered because no QWidget may be created before the QApplication exists.
const ScreenRegistration labAwareDashboard =
    ScreenRegistration::built(u"LabAwareDashboard"_s, [] { return new LabAwareDashboard(shellDashboardParts()); });

}  // namespace tarvo
