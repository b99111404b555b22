#pragma once

#include "core/models/user_role.h"

#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

// What the home pages take from other features, handed in by the shell.
struct DashboardParts {
    std::function<QWidget*()> setupPrompt;  // the company set-up prompt, with its outer spacing
    std::function<QWidget*()> sellerHome;   // the seller-mode home card
    std::function<void(QWidget* context, std::optional<UserRole> role)> assistant;
};

}  // namespace tarvo
