#pragma once

#include "features/auth/data/models/user_profile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// One item of the narrow screen's bottom bar; `alsoSelectedUnder` are further paths that select it.
struct NavItem {
    QString icon;
    QString label;
    QString route;
    QStringList alsoSelectedUnder;

    friend bool operator==(const NavItem&, const NavItem&) = default;
};

// The route of the "More" item, which opens the drawer and is never navigated to.
inline const QString moreItemRoute = u"__drawer__"_s;

// The bottom bar of a user's role, "More" last; empty (no bar) without a profile and for employees.
QList<NavItem> bottomBarItems(const std::optional<UserProfile>& profile, bool hasCompany, bool sellerMode,
                              bool english);

// The item the location selects: the first whose route is the path or lies above it ("/dashboard" only
// exactly), else "More", else the first item. -1 only for an empty bar.
int selectedBottomBarIndex(const QList<NavItem>& items, const QString& location);

}  // namespace tarvo
