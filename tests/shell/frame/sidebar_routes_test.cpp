/*
 * Pins down three rules of the sidebar with tables of cases: when an entry is lit for a location,
 * when it is hidden for a role, and which section and entry make up the trail. The third builds on
 * the other two, since a trail can only come from an entry that is both lit and visible.
 */
#include "shell/frame/sidebar_routes.h"
#include "shell/frame/sidebar_sections.h"
#include "shell/frame/shell_profiles.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Matching goes by whole path segments, without query or fragment: "/shipments/s-42" lights
// "/shipments", but "/shipmentsx" does not. A sub page with an entry of its own does not light its
// parent, so "/shipments/deleted" leaves "/shipments" dark. Aliases work below themselves too:
// "/merchant/invoices/7" lights "/wallet".
TEST(SidebarRoutes, AnEntryIsLitAtItsRouteBelowItAndAtItsAliasesButNotBelowSubPagesOfItsOwn) {
    const struct Case {
        const char* location;
        const char* route;
        bool active;
    } cases[] = {
        {"/shipments?page=2", "/shipments", true},
        {"/shipments/deleted", "/shipments", false},
        {"/shipments/deleted", "/shipments/deleted", true},
        {"/shipments/s-42", "/shipments", true},
        {"/shipmentsx", "/shipments", false},
        {"/finance/invoices/15", "/finance/invoices", true},
        {"/finance/invoices/15", "/finance", false},
        {"/finance/transactions", "/finance", false},
        {"/finance/other", "/finance", true},
        {"/merchant/invoices", "/wallet", true},
        {"/merchant/invoices/7", "/wallet", true},
        {"/admin/whatsapp-template-editor/3", "/admin/whatsapp-settings", true},
        {"/admin/awb-visual-editor", "/admin/awb-settings", true},
        {"/admin/reports/accounting", "/admin/reports", false},
        {"/admin/reports/accounting", "/admin/reports/accounting", true},
        {"/admin/reports/daily", "/admin/reports", true},
        {"/feedback/new", "/feedback", false},
        {"/feedback/42", "/feedback", true},
        {"/warehouse/settlement", "/warehouse", false},
        {"/dashboard#top", "/dashboard", true},
        {"/carriers/handover", "/carriers", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawerRouteIsActive(QString::fromUtf8(c.location), QString::fromUtf8(c.route)), c.active)
            << c.location << " for " << c.route;
    }
}

// The role is given as text, and an empty one must still be accepted: it sees "/feedback". Some
// routes are hidden for the role in the row while others beside them stay, as with finance, which
// loses "/apps" but keeps "/training".
TEST(SidebarRoutes, EntriesAreHiddenByTheEditionAndByTheRoleLimits) {
    const struct Case {
        const char* role;
        const char* route;
        bool visible;
    } cases[] = {
        {"admin", "/admin/hr", false},          {"admin", "/admin/notifications", false},
        {"admin", "/admin/users", true},        {"finance", "/apps", false},
        {"finance", "/finance/custody", true},  {"finance", "/training", true},
        {"finance", "/feedback/new", true},     {"operation", "/finance/invoices", false},
        {"operation", "/admin/merchant-pricing", false}, {"operation", "/finance/custody", true},
        {"hub_manager", "/admin/ledger", false}, {"merchant", "/wallet", true},
        {"", "/feedback", true},                {"platform_owner", "/admin-accounting", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sidebarEntryVisible(QString::fromUtf8(c.role), QString::fromUtf8(c.route)), c.visible)
            << c.role << " " << c.route;
    }
}

// Several entries can be lit at once. "/carriers/handover" lights "/carriers" as well, as the
// first test shows, and the longer route has to win. Where the same route stands in two sections,
// the order of the sections decides.
TEST(SidebarRoutes, TheTrailTakesTheLongestLitRouteAndTheEarlierOfEqualOnes) {
    const auto owner = shellProfile(UserRole::platformOwner);
    const auto admin = shellProfile(UserRole::admin);
    const struct Case {
        const char* name;
        SidebarInputs inputs;
        const char* location;
        // Empty when no visible entry is lit. That is a different result from a trail whose
        // section title is empty, as for "/dashboard".
        std::optional<SidebarTrail> trail;
    } cases[] = {
        {"seller handover: the longer route wins",
         {.english = true, .profile = admin, .sellerMode = true},
         "/carriers/handover",
         SidebarTrail{u"Carriers"_s, {u"qr_code_scanner"_s, u"Hand orders to a carrier"_s, u"/carriers/handover"_s}}},
        {"owner feedback moderation: the earlier section wins",
         {.english = true, .profile = owner},
         "/admin/feedback",
         SidebarTrail{u"SaaS Platform"_s, {u"rate_review"_s, u"Feedback Moderation"_s, u"/admin/feedback"_s}}},
        {"an untitled section has no title",
         {.english = true, .profile = admin},
         "/dashboard?range=today",
         SidebarTrail{std::nullopt, {u"dashboard"_s, u"Overview"_s, u"/dashboard"_s}}},
        {"a page below its entry",
         {.english = false, .profile = admin},
         "/shipments/s-1",
         SidebarTrail{u"الشحنات"_s, {u"local_shipping"_s, u"إدارة الشحنات"_s, u"/shipments"_s}}},
        {"nothing lit", {.english = true, .profile = admin}, "/nowhere", std::nullopt},
        {"a hidden entry is no trail", {.english = true, .profile = admin}, "/admin/hr", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the profile without a check, so every case in the table must set one.
        const QString role = userRoleText(c.inputs.profile->role);
        // The role is passed along so that hidden entries are left out: "/admin/hr" is hidden from
        // an admin in the test above and so gives no trail here.
        EXPECT_EQ(activeSidebarTrail(sidebarSections(c.inputs), QString::fromUtf8(c.location), role), c.trail);
    }
}

}  // namespace
