/*
 * Builds the narrow screen's bottom bar for a user's role and finds which of its items a location
 * selects. The two functions keep no state: the caller passes the list made by bottomBarItems to
 * selectedBottomBarIndex, and builds a new list when the profile, company, seller mode or language
 * changes. They are tied together by moreItemRoute, which marks the last item as one to fall back
 * on and not as a path to compare.
 */
#include "shell/frame/bottom_bar_items.h"

#include "core/router/app_page.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/seller/presentation/seller_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"
#include "shell/frame/sidebar_routes.h"
#include "shell/frame/sidebar_sections.h"

namespace tarvo {

QList<NavItem> bottomBarItems(const std::optional<UserProfile>& profile, bool hasCompany, bool sellerMode,
                              bool english) {
    // Without this return an employee would get a bar with "More" alone, since the switch adds
    // nothing for that role.
    if (!profile || profile->role == UserRole::employee) return {};
    const auto item = [english](const AppPage& page, const TitlePair& label, const QString& icon = {},
                                QStringList alsoUnder = {}) {
        // An empty `icon` means the page's own icon. The label is fixed in one language here.
        return NavItem{icon.isEmpty() ? page.icon : icon, english ? label.en : label.ar, page.path,
                       std::move(alsoUnder)};
    };
    const TitlePair home{u"الرئيسية"_s, u"Home"_s};
    QList<NavItem> items;
    switch (profile->role) {
    case UserRole::merchant:
        // The wallet item also names the invoices page's path, so an open invoice page selects
        // index 3 instead of falling to "More".
        items = {item(merchantPortalPage, {u"بوابتي"_s, u"Portal"_s}),
                 item(shipmentsPage, {u"شحناتي"_s, u"Shipments"_s}),
                 item(merchantReturnsPage, {u"مرتجعاتي"_s, u"Returns"_s}),
                 item(walletPage, walletPage.menuLabel(), {}, {merchantInvoicesPage.path})};
        break;
    case UserRole::courier:
        items = {item(courierDashboardPage, {u"توصيلاتي"_s, u"Deliveries"_s}),
                 item(walletPage, {u"محفظتي"_s, u"Wallet"_s})};
        break;
    case UserRole::customerService:
        items = {item(dashboardPage, home), item(shipmentsPage, shipmentsPage.title()),
                 item(customerServiceCenterPage, {u"خدمة العملاء"_s, u"Support"_s}),
                 item(returnsManagementPage, {u"المرتجعات"_s, u"Returns"_s})};
        break;
    case UserRole::finance:
        items = {item(financeHomePage, {u"المالية"_s, u"Finance"_s}),
                 item(courierCustodyPage, {u"العهد"_s, u"Custody"_s}),
                 item(runsheetSettlementsPage, {u"التسويات"_s, u"Settlements"_s}),
                 item(financeInvoicesPage, {u"الفواتير"_s, u"Invoices"_s})};
        break;
    case UserRole::admin:
    case UserRole::operation:
    case UserRole::hubManager:
        // Seller mode swaps the staff bar for a shorter one and leaves the switch; otherwise these
        // three roles share the platform owner's bar below. The owner enters at its own case, so
        // seller mode has no effect there.
        if (sellerMode) {
            items = {item(dashboardPage, home), item(shipmentsPage, {u"الأوردرات"_s, u"Orders"_s}, u"inventory_2"_s),
                     item(carriersPage, carriersPage.title())};
            break;
        }
        [[fallthrough]];
    case UserRole::platformOwner: {
        items = {item(dashboardPage, home), item(shipmentsPage, shipmentsPage.title()),
                 item(operationsFlowPage, {u"التشغيل"_s, u"Operations"_s}, u"dashboard_customize"_s)};
        // A hub manager meets none of these conditions and gets four items with "More", while an
        // admin gets five. An owner needs a company context, and operation staff the "company"
        // scope.
        const bool reports = profile->role == UserRole::admin ||
                             (profile->role == UserRole::platformOwner && ownerHasCompanyContext(hasCompany, profile)) ||
                             (profile->role == UserRole::operation && profile->staffScope == u"company"_s);
        if (reports) items.append(item(adminReportsPage, {u"التقارير"_s, u"Reports"_s}));
        break;
    }
    case UserRole::employee:
        break;
    }
    // Added after the switch, so that it closes the bar of each role that gets one.
    items.append(NavItem{u"keyboard_control"_s, english ? u"More"_s : u"المزيد"_s, moreItemRoute, {}});
    return items;
}

int selectedBottomBarIndex(const QList<NavItem>& items, const QString& location) {
    if (items.isEmpty()) return -1;
    const QString path = locationPath(location);
    int more = -1;
    for (int i = 0; i < items.size(); ++i) {
        const NavItem& item = items[i];
        if (item.route == moreItemRoute) {
            if (more < 0) more = i;
            continue;
        }
        // The added slash keeps a route such as "/a" from claiming "/ab", while "/a/1" still
        // counts as below it. The dashboard is left out because it comes first in its bars and
        // would take pages under its path before later items are tried.
        const bool below = item.route != dashboardPage.path && path.startsWith(item.route + u'/');
        const bool further = std::any_of(item.alsoSelectedUnder.cbegin(), item.alsoSelectedUnder.cend(),
                                         [&](const QString& p) { return path == p || path.startsWith(p + u'/'); });
        if (path == item.route || below || further) return i;
    }
    // For home, shipments, operations and "More", a location that matches none gives 3. Index 0 is
    // left for a list without "More".
    return more >= 0 ? more : 0;
}

}  // namespace tarvo
