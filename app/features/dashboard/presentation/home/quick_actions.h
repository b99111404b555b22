#pragma once

#include "core/models/user_role.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A shortcut of the dashboard: its label in the language in force, a Material icon and where it goes.
struct DashboardAction {
    QString label;
    QString icon;
    QString route;

    friend bool operator==(const DashboardAction&, const DashboardAction&) = default;
};

// The quick action tiles of a role: the merchant's four, the courier's one, the eight of seller mode for
// every role but the platform owner, the merchant and the courier, else the staff tiles the role may use
// (13 for the platform owner and administrators, 11 for operation staff, 6 for hub managers, 3 for
// customer service); none for finance, employees and no role.
QList<DashboardAction> quickActionsFor(std::optional<UserRole> role, bool seller);

// A tile's accent by its icon: red for returns, sky for security, cyan for the rest.
quint32 dashboardAccent(const QString& icon);

// A tile is 184 by 102; on a screen narrower than 430 it is 92 high and (width - 58) / 2 wide, kept
// between 138 and 190. Tiles stand 16 apart, 10 on a narrow screen.
QSizeF quickActionTileSize(int screenWidth);
int quickActionSpacing(int screenWidth);

}  // namespace tarvo
