/*
 * Checks the phone-style bar at the bottom of the shell: which items a profile gets and which one
 * is highlighted for a location. The first test flattens the items into one string for comparison,
 * so labels, routes and order are checked at once. The second takes the lists built for a merchant
 * and an admin and asks for the selected position, where "More" serves as the fallback.
 */
#include "shell/frame/bottom_bar_items.h"
#include "shell/frame/shell_profiles.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Gives text such as "Wallet /wallet, More __drawer__"; an empty list gives an empty string, which
// matches the "" cases.
QString labelsAndRoutes(const QList<NavItem>& items) {
    QStringList parts;
    for (const NavItem& item : items) parts << item.label + u' ' + item.route;
    return parts.join(u", "_s);
}

// Without a profile, or as an employee, there is no bar at all, not even "More". Seller mode swaps
// the hub manager's items but leaves the platform owner's alone. Reports depends on more than the
// role: the owner loses it without a company and an operation user loses it at branch scope.
TEST(BottomBarItems, EachRoleGetsItsItemsWithMoreLast) {
    const struct Case {
        const char* name;
        std::optional<UserProfile> profile;
        bool sellerMode;
        bool english;
        const char* expected;
    } cases[] = {
        {"no profile", std::nullopt, false, true, ""},
        {"employee", shellProfile(UserRole::employee), false, true, ""},
        {"merchant", shellProfile(UserRole::merchant), false, true,
         "Portal /merchant-portal, Shipments /shipments, Returns /merchant/returns, My Money /wallet, More __drawer__"},
        {"courier", shellProfile(UserRole::courier), false, true, "Deliveries /courier, Wallet /wallet, More __drawer__"},
        {"customer service", shellProfile(UserRole::customerService), false, true,
         "Home /dashboard, Shipments /shipments, Support /admin/customer-service-center, Returns /admin/returns, "
         "More __drawer__"},
        {"finance", shellProfile(UserRole::finance), false, true,
         "Finance /finance, Custody /finance/custody, Settlements /finance/settlements, Invoices /finance/invoices, "
         "More __drawer__"},
        {"seller hub manager", shellProfile(UserRole::hubManager), true, true,
         "Home /dashboard, Orders /shipments, Carriers /carriers, More __drawer__"},
        {"seller mode does not apply to the owner", shellProfile(UserRole::platformOwner), true, true,
         "Home /dashboard, Shipments /shipments, Operations /admin/operations-flow, Reports /admin/reports, "
         "More __drawer__"},
        {"owner without company context", shellProfile(UserRole::platformOwner, std::nullopt), false, true,
         "Home /dashboard, Shipments /shipments, Operations /admin/operations-flow, More __drawer__"},
        {"admin", shellProfile(UserRole::admin), false, true,
         "Home /dashboard, Shipments /shipments, Operations /admin/operations-flow, Reports /admin/reports, "
         "More __drawer__"},
        {"branch operation", shellProfile(UserRole::operation, u"c-1"_s, u"branch"_s), false, true,
         "Home /dashboard, Shipments /shipments, Operations /admin/operations-flow, More __drawer__"},
        {"company operation", shellProfile(UserRole::operation, u"c-1"_s, u"company"_s), false, true,
         "Home /dashboard, Shipments /shipments, Operations /admin/operations-flow, Reports /admin/reports, "
         "More __drawer__"},
        {"hub manager in Arabic", shellProfile(UserRole::hubManager), false, false,
         "الرئيسية /dashboard, الشحنات /shipments, التشغيل /admin/operations-flow, المزيد __drawer__"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as a whole string, so a failure prints the complete bar beside the expected
        // one.
        EXPECT_EQ(labelsAndRoutes(bottomBarItems(c.profile, false, c.sellerMode, c.english)),
                  QString::fromUtf8(c.expected));
    }
}

// Positions count from 0, so "More" is 4 in both lists. The merchant's invoices select My Money at
// 3 although that item's own route is /wallet, so an item can answer for other pages too. The
// query is ignored, as /shipments/s-1?tab=log still selects 1. Home matches its page exactly:
// /dashboard/today falls through to "More", whereas pages below Reports keep Reports selected.
TEST(BottomBarItems, TheLocationSelectsTheFirstMatchingItemElseMore) {
    // Kept in named variables because the table below holds references to these lists.
    const auto merchant = bottomBarItems(shellProfile(UserRole::merchant), false, false, true);
    const auto admin = bottomBarItems(shellProfile(UserRole::admin), false, false, true);
    const struct Case {
        const char* name;
        const QList<NavItem>& items;
        const char* location;
        int selected;
    } cases[] = {
        {"merchant below the invoices", merchant, "/merchant/invoices/9", 3},
        {"merchant on the invoices", merchant, "/merchant/invoices", 3},
        {"merchant below the shipments with a query", merchant, "/shipments/s-1?tab=log", 1},
        {"dashboard exactly", admin, "/dashboard?x=1", 0},
        {"below the dashboard is no Home", admin, "/dashboard/today", 4},
        {"a page of no item", admin, "/admin/users", 4},
        {"reports below", admin, "/admin/reports/accounting", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectedBottomBarIndex(c.items, QString::fromUtf8(c.location)), c.selected);
    }
    // With no items there is nothing to select, and -1 says so.
    EXPECT_EQ(selectedBottomBarIndex({}, u"/dashboard"_s), -1);
    // Neither item matches /c and there is no "More" to fall back on, so the first item is
    // selected.
    const QList<NavItem> withoutMore{{u"a"_s, u"A"_s, u"/a"_s, {}}, {u"b"_s, u"B"_s, u"/b"_s, {}}};
    EXPECT_EQ(selectedBottomBarIndex(withoutMore, u"/c"_s), 0);
}

}  // namespace
