#pragma once

#include "features/auth/data/models/user_role.h"

#include <optional>

class QWidget;

namespace tarvo {

// Where other features' cards join the dashboard.

// The company set-up cards, with the dashboard's padding around them.
QWidget* dashboardSetupCards();

// The seller-mode card of the staff home.
QWidget* dashboardSellerHome();

// The support assistant for the role, over the calling view.
void showDashboardAssistant(QWidget* context, std::optional<UserRole> role);

}  // namespace tarvo
