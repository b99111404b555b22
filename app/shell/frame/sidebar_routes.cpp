/*
 * Decides which sidebar entry belongs to the page on screen. A location is cut down to its path
 * and matched against an entry's route, with the exceptions of the two tables here, and the best
 * match among the visible entries becomes the breadcrumb. The tables go by route, so a page that
 * gets an entry below another entry's route must also be listed as a sub-page, or both entries
 * light up.
 */
#include "shell/frame/sidebar_routes.h"

#include "core/router/app_page.h"
#include "core/router/mvp_scope.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/awb_settings/presentation/awb_settings_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/feedback/presentation/feedback_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/hr/presentation/hr_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

#include <QtCore/QUrl>

namespace tarvo {

namespace {

// The slash keeps whole segments apart: /a/b is under /a, but /ab is not.
bool sidebarPathAtOrUnder(const QString& path, const QString& prefix) {
    return path == prefix || path.startsWith(prefix + u'/');
}

// Pages that light another entry than their own path would.
QStringList sidebarAliasesOf(const QString& route) {
    if (route == awbSettingsPage.path) return {awbVisualEditorPage.path};
    if (route == whatsAppSettingsPage.path) return {whatsAppTemplateEditorPage.path};
    if (route == walletPage.path) return {merchantInvoicesPage.path};
    return {};
}

// Sub-pages with entries of their own, which keep their parent unlit.
QStringList sidebarSubPagesOf(const QString& route) {
    if (route == adminEmployeesPage.path) return {adminAttendancePage.path, adminPayrollPage.path};
    if (route == adminReportsPage.path)
        return {accountingReportsPage.path, hrReportPage.path, inventoryReportPage.path};
    if (route == shipmentsPage.path) return {deletedShipmentsPage.path};
    if (route == warehousePage.path) return {courierReturnsPage.path, cashSettlementPage.path};
    if (route == financeHomePage.path)
        return {courierCustodyPage.path, runsheetSettlementsPage.path, financeTransactionsPage.path,
                financeInvoicesPage.path};
    if (route == feedbackBoardPage.path)
        return {createSuggestionPage.path, bugReportPage.path, roadmapPage.path, changelogPage.path};
    return {};
}

}  // namespace

QString locationPath(const QString& location) {
    const QUrl url(location, QUrl::StrictMode);
    // An address such as /a/b?x=1#y gives /a/b; a text the strict parse refuses goes unchanged
    // into the comparisons.
    if (!url.isValid()) return location;
    return url.path();
}

bool sidebarEntryVisible(const QString& role, const QString& route) {
    return !MvpScope::excludesLocation(route) && !MvpScope::roleDeniesLocation(role, route);
}

bool drawerRouteIsActive(const QString& location, const QString& route) {
    const QString path = locationPath(location);
    if (path == route) return true;
    // Aliases are tried before the prefix test because an alias need not lie below the route it
    // lights.
    const QStringList aliases = sidebarAliasesOf(route);
    if (std::any_of(aliases.cbegin(), aliases.cend(), [&](const QString& a) { return sidebarPathAtOrUnder(path, a); }))
        return true;
    if (!path.startsWith(route + u'/')) return false;
    const QStringList subPages = sidebarSubPagesOf(route);
    // With route /a and sub-page /a/b, the location /a/c/7 lights the entry, while /a/b and /a/b/7
    // leave it unlit.
    return std::none_of(subPages.cbegin(), subPages.cend(), [&](const QString& s) { return sidebarPathAtOrUnder(path, s); });
}

std::optional<SidebarTrail> activeSidebarTrail(const QList<SidebarSection>& sections, const QString& location,
                                               const QString& role) {
    std::optional<SidebarTrail> trail;
    for (const SidebarSection& section : sections) {
        for (const DrawerEntry& entry : section.entries) {
            if (!sidebarEntryVisible(role, entry.route) || !drawerRouteIsActive(location, entry.route)) continue;
            // The length is that of the entry's route, even when an alias lit it. If /a and /a/b
            // are both lit, /a/b wins in either order; between equal lengths the first one stays.
            if (!trail || entry.route.size() > trail->entry.route.size()) trail = SidebarTrail{section.title, entry};
        }
    }
    return trail;
}

}  // namespace tarvo
