#pragma once

#include "features/auth/data/models/user_profile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One sidebar entry: the name of its icon, its label in the language it was built for, and its path.
struct DrawerEntry {
    QString icon;
    QString label;
    QString route;

    friend bool operator==(const DrawerEntry&, const DrawerEntry&) = default;
};

// A titled section is drawn as a collapsible group, an untitled one as plain entries; a divider line
// goes above a section that asks for one.
struct SidebarSection {
    std::optional<QString> title;
    QList<DrawerEntry> entries;
    bool dividerBefore = false;
};

// What the sidebar of one user depends on, as it stands at the moment of the build.
struct SidebarInputs {
    bool hasCompany = false;  // the signed-in company is loaded
    bool english = false;
    std::optional<UserProfile> profile;
    bool lineHaul = false;
    bool sellerMode = false;
};

// The ordered sections of the user's sidebar. Admins, operation staff and hub managers of a shop in
// seller mode get the seller list; every other user gets the sections of the role followed by the
// common tail (feedback, apps, training), which is all a user without a profile gets. Entries the edition
// or the role may not open stay in the lists: the drawer hides them.
QList<SidebarSection> sidebarSections(const SidebarInputs& inputs);

// The seller list, for a role (none counts as neither admin nor anything else) and a language.
QList<SidebarSection> sellerSidebarSections(std::optional<UserRole> role, bool english);

// A platform owner has a company to work in when it is loaded or the profile names one.
bool ownerHasCompanyContext(bool hasCompany, const std::optional<UserProfile>& profile);

}  // namespace tarvo
