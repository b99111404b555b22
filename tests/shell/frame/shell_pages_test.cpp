/*
 * Makes sure that no shell entry leads to a location without a declared page. A helper collects
 * the routes of the sidebar, bottom bar, palette and drawer tiles into one set over all the
 * profiles it builds, and the test compares the path of each with the declared pages.
 */
#include "core/router/app_page.h"
#include "core/router/app_routes.h"
#include "framework/routing/route_matcher.h"
#include "shell/frame/app_destinations.h"
#include "shell/frame/bottom_bar_items.h"
#include "shell/frame/secondary_drawer.h"
#include "shell/frame/sidebar_sections.h"
#include "shell/frame/shell_profiles.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtWidgets/QToolButton>

using namespace tarvo;

namespace {

// Every location the sidebar, the bottom bar, the palette and the drawer's tiles can lead to, over every
// role and switch.
QSet<QString> shellLocations() {
    QSet<QString> locations;
    std::vector<std::optional<UserProfile>> profiles{std::nullopt};
    // Runs over the numeric values of the enum, so it relies on the roles being numbered without
    // gaps from 0 and on employee being the last.
    for (int role = 0; role <= int(UserRole::employee); ++role) {
        profiles.push_back(shellProfile(UserRole(role)));
        profiles.push_back(shellProfile(UserRole(role), std::nullopt, u"company"_s));
    }
    for (const auto& profile : profiles) {
        for (bool flag : {false, true}) {
            const SidebarInputs inputs{.hasCompany = flag, .profile = profile, .lineHaul = flag, .sellerMode = flag};
            for (const SidebarSection& section : sidebarSections(inputs))
                for (const DrawerEntry& entry : section.entries) locations << entry.route;
            for (const NavItem& item : bottomBarItems(profile, flag, flag, false)) {
                // The two special routes, this one and displayScaleDestination below, are left out
                // because they are not meant to match a declared page.
                if (item.route != moreItemRoute) locations << item.route;
                for (const QString& below : item.alsoSelectedUnder) locations << below;
            }
        }
        const std::optional<UserRole> role = profile ? std::optional(profile->role) : std::nullopt;
        // The slash, question mark and hash have a meaning of their own in a location. If they
        // went into the route unescaped, the path parsed from it could change.
        for (const AppDestination& d : quickLookupActions(role, u"AWB-7/8?#"_s)) locations << d.route;
    }
    for (const AppDestination& d : appDestinations())
        if (d.route != displayScaleDestination) locations << d.route;
    for (UserRole role : {UserRole::platformOwner, UserRole::admin}) {
        const ShellContext context{.profile = shellProfile(role),
                                   .company = ShippingCompany{.id = u"c-1"_s, .name = u"Swift"_s, .code = u"SWF"_s},
                                   .location = u"/"_s};
        SecondaryDrawer drawer(context, ShellActions{}, SecondaryDrawer::Form::drawer);
        // A tile's route is read from its object name: "drawer-quick-/admin/merchant-settlement"
        // gives "/admin/merchant-settlement".
        for (QToolButton* button : drawer.findChildren<QToolButton*>())
            if (button->objectName().startsWith(u"drawer-quick-/"_s))
                locations << button->objectName().mid(QStringLiteral("drawer-quick-").size());
    }
    return locations;
}

}  // namespace

TEST(ShellPages, TheShellLeadsOnlyToDeclaredPages) {
    QSet<QString> declared;
    // A declared page counts only if it opens a screen or chooses where to go.
    for (const AppPage* page : declaredPages())
        if (page->opens.screen || page->chooses) declared << page->path;
    const QSet<QString> locations = shellLocations();
    // Guards the loop below, which would pass without checking anything if the helper came back
    // nearly empty.
    EXPECT_GT(locations.size(), 80);
    for (const QString& location : locations) {
        SCOPED_TRACE(location.toStdString());
        // Only the path is compared, so a query in a route does not matter.
        EXPECT_TRUE(declared.contains(parseLocation(location).path));
    }
}
