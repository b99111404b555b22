/*
 * Checks the role-dependent parts of the dashboard home: quick action tiles, guided workflow and
 * header. The role and the seller flag go into plain functions, and the tests compare the labels,
 * routes, sizes and colours that come back. Expected texts are English, so the tests that compare
 * texts hold a ScopedLanguage while they run. The size checks sit on both sides of a breakpoint,
 * because that is where a changed comparison would show.
 */
#include "features/dashboard/presentation/home/dashboard_intent.h"
#include "features/dashboard/presentation/home/guided_workflow.h"
#include "features/dashboard/presentation/home/quick_actions.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Keeps the order of the actions, so comparing two label lists also checks the order of the tiles.
QStringList labelsOf(const QList<DashboardAction>& actions) {
    QStringList labels;
    for (const DashboardAction& action : actions) labels << action.label;
    return labels;
}

}  // namespace

TEST(QuickActions, TheTilesOfEachRoleWithAndWithoutSellerMode) {
    ScopedLanguage english(u"en"_s);
    // The order matters here: the operation case takes the first 11 of these 13 labels with mid(0,
    // 11), which ends at Operations Reports and drops Users and Audit & Security. A label inserted
    // earlier would shift that cut.
    const QStringList staff{u"Shipments Hub"_s,  u"Create Shipment"_s,       u"Excel Bulk Import"_s, u"AWB Settings"_s,
                            u"Zones & Tariffs"_s, u"Returns"_s,              u"Warehouse & Runsheets"_s,
                            u"Courier Dispatch"_s, u"Live Courier Map"_s,    u"COD & Settlements"_s,
                            u"Operations Reports"_s, u"Users"_s,             u"Audit & Security"_s};
    const QStringList sellerTiles{u"All orders"_s,       u"New order"_s,     u"Excel import"_s, u"Hand to a carrier"_s,
                                  u"Carrier sheet"_s,    u"Receive returns"_s, u"Carriers"_s,   u"AWB Settings"_s};
    // Seller mode swaps the tiles for admin and finance but leaves the platform owner on the staff
    // list. Finance has no tiles at all without it.
    const struct {
        const char* name;
        std::optional<UserRole> role;
        bool seller;
        QStringList labels;
    } cases[] = {
        {"customer service", UserRole::customerService, false,
         {u"Shipments Hub"_s, u"Returns"_s, u"Operations Reports"_s}},
        {"hub manager", UserRole::hubManager, false,
         {u"Shipments Hub"_s, u"Returns"_s, u"Warehouse & Runsheets"_s, u"Courier Dispatch"_s, u"Live Courier Map"_s,
          u"Operations Reports"_s}},
        {"operation", UserRole::operation, false, staff.mid(0, 11)},
        {"admin", UserRole::admin, false, staff},
        {"platform owner", UserRole::platformOwner, false, staff},
        {"platform owner in seller mode", UserRole::platformOwner, true, staff},
        {"admin in seller mode", UserRole::admin, true, sellerTiles},
        {"finance in seller mode", UserRole::finance, true, sellerTiles},
        {"finance", UserRole::finance, false, {}},
        {"employee", UserRole::employee, false, {}},
        {"no role", std::nullopt, false, {}},
        {"merchant", UserRole::merchant, true, {u"Shipments"_s, u"Create Shipment"_s, u"Bulk Excel Import"_s, u"Wallet Balance"_s}},
        {"courier", UserRole::courier, false, {u"My Deliveries"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(labelsOf(quickActionsFor(c.role, c.seller)), c.labels);
    }
    const QList<DashboardAction> admin = quickActionsFor(UserRole::admin, false);
    EXPECT_EQ(admin.first().route, u"/shipments"_s);
    EXPECT_EQ(admin.last().route, u"/admin/audit-security"_s);
    EXPECT_EQ(dashboardAccent(u"assignment_return"_s), 0xFFEF4444u);
    EXPECT_EQ(dashboardAccent(u"security"_s), 0xFF0EA5E9u);
    EXPECT_EQ(dashboardAccent(u"map"_s), 0xFF06B6D4u);
}

TEST(QuickActions, TileSizesOnNarrowScreens) {
    // The fixed size starts at 430. Below that the expected widths fit half of the width less 58,
    // with a floor of 138: 375 gives 158.5, 429 gives 185.5, and 300 would give 121 and is raised
    // to 138.
    EXPECT_EQ(quickActionTileSize(1200), QSizeF(184, 102));
    EXPECT_EQ(quickActionTileSize(430), QSizeF(184, 102));
    EXPECT_EQ(quickActionTileSize(375), QSizeF(158.5, 92));
    EXPECT_EQ(quickActionTileSize(300), QSizeF(138, 92));
    EXPECT_EQ(quickActionTileSize(429), QSizeF(185.5, 92));
    EXPECT_EQ(quickActionSpacing(375), 10);
    EXPECT_EQ(quickActionSpacing(800), 16);
}

TEST(GuidedWorkflow, StepsSubtitleAndWidthsByRole) {
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(workflowItemsFor(UserRole::merchant).size(), 6);
    EXPECT_EQ(workflowSubtitle(workflowItemsFor(UserRole::merchant).size()), u"Six steps from intake to financial settlement"_s);
    EXPECT_EQ(workflowItemsFor(UserRole::courier).size(), 5);
    EXPECT_EQ(workflowSubtitle(workflowItemsFor(UserRole::courier).size()), u"Five steps from route assignment to cash handover"_s);
    // A missing role gets the same steps as finance, not an empty list.
    EXPECT_EQ(workflowItemsFor(std::nullopt), workflowItemsFor(UserRole::finance));
    EXPECT_EQ(workflowItemsFor(UserRole::merchant)[4].route, u"/complaint"_s);  // the public complaint portal
    // From 980 six steps share a row: (980 - 5 * 10) / 6 = 155. At 979 there are three: (979 - 2 *
    // 10) / 3 = 319.67. At 619 a step takes the full width.
    EXPECT_DOUBLE_EQ(workflowStepWidth(980), 155);
    EXPECT_NEAR(workflowStepWidth(979), 319.67, 0.01);
    EXPECT_DOUBLE_EQ(workflowStepWidth(619), 619);
}

TEST(DashboardIntent, TheHeaderOfEachRoleAndTheStoreInSellerMode) {
    ScopedLanguage english(u"en"_s);
    // The platform owner keeps this header in seller mode, while the admin below gets the store
    // header.
    EXPECT_EQ(dashboardIntent(UserRole::platformOwner, true).title, u"Platform Control Center"_s);
    EXPECT_EQ(dashboardIntent(UserRole::platformOwner, true).secondary[1].route, u"/admin/kpi"_s);
    EXPECT_EQ(dashboardIntent(UserRole::admin, true).title, u"Your store"_s);
    EXPECT_EQ(dashboardIntent(UserRole::finance, false).title, u"3PL Operations Control Center"_s);
    EXPECT_EQ(dashboardIntent(std::nullopt, false).primary.route, u"/admin/operations-flow"_s);
    EXPECT_EQ(dashboardIntent(UserRole::courier, true).primary.label, u"My Deliveries"_s);
    EXPECT_EQ(dashboardIntent(UserRole::merchant, false).secondary.size(), 3);
    // The flag picks the language of the greeting: false gives Arabic although English is set for
    // the test.
    EXPECT_EQ(dashboardGreeting(u"Nour"_s, true), u"Welcome, Nour"_s);
    EXPECT_EQ(dashboardGreeting(u"نور"_s, false), u"أهلا، نور"_s);
}
