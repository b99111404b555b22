/*
 * Decides which sidebar entry belongs to the current location. drawerRouteIsActive tests a single
 * route using the alias and sub-page tables; activeSidebarTrail applies it to the visible entries
 * and keeps the most specific match with its section title. Both work on the bare path from
 * locationPath.
 */
#include "core/presentation/shell/sidebar_routes.h"

#include "core/router/mvp_scope.h"

#include <QtCore/QUrl>

namespace tarvo {

namespace {

bool sidebarPathAtOrUnder(const QString& path, const QString& prefix) {
    return path == prefix || path.startsWith(prefix + u'/');
}

// Pages that light another entry than their own path would.
QStringList sidebarAliasesOf(const QString& route) {
    if (route == u"/admin/awb-settings") return {u"/admin/awb-visual-editor"_s};
    if (route == u"/admin/whatsapp-settings") return {u"/admin/whatsapp-template-editor"_s};
    if (route == u"/wallet") return {u"/merchant/invoices"_s};
    return {};
}

// Sub-pages with entries of their own, which keep their parent unlit.
QStringList sidebarSubPagesOf(const QString& route) {
    // A new sub-page with its own entry has to be listed here, or drawerRouteIsActive lights its
    // parent as well.
    if (route == u"/admin/hr") return {u"/admin/hr/attendance"_s, u"/admin/hr/payroll"_s};
    if (route == u"/admin/reports")
        return {u"/admin/reports/accounting"_s, u"/admin/reports/hr"_s, u"/admin/reports/inventory"_s};
    if (route == u"/shipments") return {u"/shipments/deleted"_s};
    if (route == u"/warehouse") return {u"/warehouse/courier-returns"_s, u"/warehouse/settlement"_s};
    if (route == u"/finance")
        return {u"/finance/custody"_s, u"/finance/settlements"_s, u"/finance/transactions"_s, u"/finance/invoices"_s};
    if (route == u"/feedback")
        return {u"/feedback/new"_s, u"/feedback/bug-report"_s, u"/feedback/roadmap"_s, u"/feedback/changelog"_s};
    return {};
}

}  // namespace

// Drops the query and fragment: "/shipments?page=2" gives "/shipments". Text that is not a valid
// URL comes back unchanged.
QString locationPath(const QString& location) {
    const QUrl url(location, QUrl::StrictMode);
    if (!url.isValid()) return location;
    return url.path();
}

bool sidebarEntryVisible(const QString& role, const QString& route) {
    return !MvpScope::excludesLocation(route) && !MvpScope::roleDeniesLocation(role, route);
}

// Order matters: exact path, then aliases, then pages below the route minus its listed sub-pages.
// "/shipments/12" lights "/shipments", "/shipments/deleted" does not.
bool drawerRouteIsActive(const QString& location, const QString& route) {
    const QString path = locationPath(location);
    if (path == route) return true;
    const QStringList aliases = sidebarAliasesOf(route);
    if (std::any_of(aliases.cbegin(), aliases.cend(), [&](const QString& a) { return sidebarPathAtOrUnder(path, a); }))
        return true;
    if (!path.startsWith(route + u'/')) return false;
    const QStringList subPages = sidebarSubPagesOf(route);
    return std::none_of(subPages.cbegin(), subPages.cend(), [&](const QString& s) { return sidebarPathAtOrUnder(path, s); });
}

std::optional<SidebarTrail> activeSidebarTrail(const QList<SidebarSection>& sections, const QString& location,
                                               const QString& role) {
    std::optional<SidebarTrail> trail;
    for (const SidebarSection& section : sections) {
        for (const DrawerEntry& entry : section.entries) {
            if (!sidebarEntryVisible(role, entry.route) || !drawerRouteIsActive(location, entry.route)) continue;
            // The longest route wins: on "/carriers/statement" both "/carriers" and the full route
            // match, and the full one is kept. Equal lengths keep the earlier entry.
            if (!trail || entry.route.size() > trail->entry.route.size()) trail = SidebarTrail{section.title, entry};
        }
    }
    return trail;
}

}  // namespace tarvo
