/*
 * Guards against navigation entries whose icon would come out blank. One helper gathers the icon
 * names from the sidebar, the bottom bar and the palette over many profiles, and the first test
 * looks each up in the icon table and then in the bundled font. The other tests cover how names
 * with style suffixes resolve and whether the drawer's own buttons, which the helper does not
 * reach, carry icons.
 */
#include "core/widgets/icons/material_icon.h"
#include "shell/frame/app_destinations.h"
#include "shell/frame/bottom_bar_items.h"
#include "shell/frame/secondary_drawer.h"
#include "shell/frame/shell_profiles.h"
#include "shell/frame/sidebar_sections.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QToolButton>

using namespace tarvo;

namespace {

constexpr UserRole navigationIconRoles[] = {UserRole::platformOwner, UserRole::merchant,  UserRole::courier,
                                            UserRole::admin,         UserRole::operation, UserRole::hubManager,
                                            UserRole::customerService, UserRole::finance, UserRole::employee};

// Every icon name the sidebar, the bottom bar and the palette can ask for, over every role and switch.
QSet<QString> navigationIconNames() {
    QSet<QString> names;
    // Starts with the signed-out state. Each role then adds two profiles, one in company "c-1" and
    // one without a company but with a staff scope, which makes 19 with the nine roles above.
    std::vector<std::optional<UserProfile>> profiles{std::nullopt};
    for (UserRole role : navigationIconRoles) {
        profiles.push_back(shellProfile(role));
        profiles.push_back(shellProfile(role, std::nullopt, u"company"_s));
    }
    for (const auto& profile : profiles) {
        // One flag sets hasCompany, lineHaul and sellerMode together, so each profile is read with
        // all of them off and with all of them on.
        for (bool flag : {false, true}) {
            for (bool english : {false, true}) {
                const SidebarInputs inputs{
                    .hasCompany = flag, .english = english, .profile = profile, .lineHaul = flag, .sellerMode = flag};
                for (const SidebarSection& section : sidebarSections(inputs))
                    for (const DrawerEntry& entry : section.entries) names << entry.icon;
                for (const NavItem& item : bottomBarItems(profile, flag, flag, english)) names << item.icon;
            }
        }
        const std::optional<UserRole> role = profile ? std::optional(profile->role) : std::nullopt;
        for (const AppDestination& d : quickLookupActions(role, u"AWB-123"_s)) names << d.icon;
    }
    for (const AppDestination& d : appDestinations()) names << d.icon;
    return names;
}

TEST(NavigationIcons, EveryNameTheNavigationUsesHasAGlyphInTheBundledFont) {
    const QString family = materialIconFamily();
    ASSERT_FALSE(family.isEmpty()) << "the icon font is not compiled in";
    QFont font(family);
    // Without this Qt may take a missing glyph from another installed font, and the check would
    // pass for an icon that the bundled font lacks.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    for (const QString& name : navigationIconNames()) {
        SCOPED_TRACE(name.toStdString());
        const char32_t codepoint = materialIconCodepoint(name);
        // Zero means that the table has no such name; the font cannot be asked about it, so the
        // test stops here.
        ASSERT_NE(codepoint, 0u) << "not in the icon table";
        EXPECT_TRUE(metrics.inFontUcs4(codepoint));
        EXPECT_FALSE(materialIcon(name, {}).isNull());
    }
    // Walks the table itself, so names that the navigation does not use are checked against the
    // font too.
    for (const QString& name : materialIconNames())
        EXPECT_TRUE(metrics.inFontUcs4(materialIconCodepoint(name))) << name.toStdString();
}

TEST(NavigationIcons, AStyleSuffixNamesTheSameGlyphAndAnUnknownNameDrawsNothing) {
    EXPECT_EQ(materialIconCodepoint(u"map_outlined"_s), materialIconCodepoint(u"map"_s));
    EXPECT_EQ(materialIconCodepoint(u"lightbulb_outline_rounded"_s), materialIconCodepoint(u"lightbulb_outline"_s));
    EXPECT_EQ(materialIconCodepoint(u"no_such_icon"_s), 0u);
    // A suffix with nothing before it names no icon, so it must give zero like any unknown name.
    EXPECT_EQ(materialIconCodepoint(u"_rounded"_s), 0u);
    EXPECT_TRUE(materialIcon(u"no_such_icon"_s, {}).isNull());
}

TEST(NavigationIcons, TheDrawersOwnTilesAndRowsCarryTheirIcons) {
    for (UserRole role : {UserRole::platformOwner, UserRole::admin}) {
        const ShellContext context{.profile = shellProfile(role),
                                   .company = ShippingCompany{.id = u"c-1"_s, .name = u"Swift"_s, .code = u"SWF"_s},
                                   .location = u"/dashboard"_s};
        SecondaryDrawer drawer(context, ShellActions{}, SecondaryDrawer::Form::drawer);
        int checked = 0;
        for (QToolButton* button : drawer.findChildren<QToolButton*>()) {
            const QString key = button->objectName();
            // Keeps the quick tiles, buttons whose name ends in "-btn" and the five rows listed.
            // Other tool buttons are passed over, so a new row outside these patterns has to be
            // added here to be checked.
            if (!key.startsWith(u"drawer-quick-/"_s) && !key.endsWith(u"-btn"_s) &&
                !QStringList{u"drawer-display-scale"_s, u"drawer-labs"_s, u"drawer-change-password"_s,
                             u"drawer-privacy"_s, u"drawer-sign-out"_s}
                     .contains(key))
                continue;
            ++checked;
            EXPECT_FALSE(button->icon().isNull()) << key.toStdString();
        }
        // Keeps the loop from passing on nothing: if the object names changed, the filter would
        // drop every button and no icon would be looked at.
        EXPECT_GE(checked, 10);
    }
}

}  // namespace
