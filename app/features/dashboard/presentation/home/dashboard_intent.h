#pragma once

#include "core/models/user_role.h"
#include "features/dashboard/presentation/home/quick_actions.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// What the welcome header offers a role: its title and subtitle, the badge on the brand tile, the main
// action and the further ones, in the language and business wording in force. The platform owner, the
// merchant and the courier have their own; every other role (or none) the store's in seller mode, else
// the operations centre's.
struct DashboardIntent {
    QString title;
    QString subtitle;
    QString badgeIcon;  // a Material icon name
    DashboardAction primary;
    QList<DashboardAction> secondary;

    friend bool operator==(const DashboardIntent&, const DashboardIntent&) = default;
};
DashboardIntent dashboardIntent(std::optional<UserRole> role, bool seller);

// "Welcome, Nour" / "أهلا، نور".
QString dashboardGreeting(const QString& name, bool isEn);

}  // namespace tarvo
