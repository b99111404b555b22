#pragma once

#include "features/dashboard/presentation/home/dashboard_parts.h"

namespace tarvo {

class ScreenRegistration;

// What the shell hands the home pages: the set-up prompt, the seller home card and the assistant.
DashboardParts shellDashboardParts();

// "/dashboard": the lab's Today home or the role dashboard.
extern const ScreenRegistration labAwareDashboard;

}  // namespace tarvo
