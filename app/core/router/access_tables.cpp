/*
 * Turns the access declarations of the pages into lookup tables. A page adds its stem to a table
 * once for each flag or role that applies, in the order of the pages.
 */
#include "core/router/access_tables.h"

#include "core/router/app_page.h"
#include "core/router/app_routes.h"

namespace tarvo {

bool PathEntry::covers(const QString& candidate) const {
    // The added slash keeps siblings out: "/admin" with below set covers "/admin/users" but not
    // "/admin-accounting".
    return candidate == path || (below && candidate.startsWith(path + u'/'));
}

AccessTables AccessTables::of(const std::vector<const AppPage*>& pages) {
    AccessTables tables;
    for (const AppPage* page : pages) {
        const PageAccess& access = page->access;
        const QString entry = page->stem();
        const PathEntry limit{entry, access.limitsBelow};
        // An entry hidden by edition covers the paths below it whatever limitsBelow says; the
        // limits that follow obey that flag.
        if (access.hiddenByEdition) tables.hiddenByEdition << PathEntry{entry, true};
        for (UserRole role : access.sentAway) tables.sentAway[userRoleText(role)] << entry;
        if (access.openToEveryRole) tables.openToEveryRole << limit;
        for (UserRole role : access.confinedRoles) tables.confinedTo[userRoleText(role)] << limit;
        for (UserRole role : access.keptFrom) tables.keptFrom[userRoleText(role)] << limit;
    }
    return tables;
}

const AccessTables& AccessTables::declared() {
    // A static local is built on the first call and shared by later ones, so the returned
    // reference stays valid while the process runs.
    static const AccessTables tables = of(declaredPages());
    return tables;
}

}  // namespace tarvo
