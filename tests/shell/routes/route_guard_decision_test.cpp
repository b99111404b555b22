/*
 * Runs tables of cases through the route guard's decision and through the separate checks for
 * profile rows, paused pages and role limits. In the main table situationOf() turns a row into the
 * GuardSituation that decideRoute() takes, and describe() turns the answer back into the table's
 * text, so a row reads as input and expected result. The later tests call GuardProfile::fromRow()
 * and MvpScope directly. No session, router or page is set up: a decision is worked out from the
 * values of its row.
 */
#include "core/router/mvp_scope.h"
#include "core/utils/state_error.h"
#include "framework/routing/route_matcher.h"
#include "shell/routes/route_guard_decision.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// `who`: "out" is signed out, "none" signed in without a known profile, else the profile's role.
// `answer`: "stay", "sign out", or the location the guard sends to.
struct GuardCase {
    const char* who;
    // Stored the other way round in GuardProfile, as inactive. It has no effect for out and none,
    // since those rows get no profile to carry it.
    bool active;
    // Matters for /carriers: an admin is sent to /dashboard with it off and stays with it on,
    // while hub_manager is sent away even with it on and platform_owner stays with it off.
    bool seller;
    const char* location;
    // A redirect is compared as the whole location, so a query carried along would fail the row:
    // /docs/api?v=2 must become exactly /developers.
    const char* answer;
};

// Shared by the active and seller columns, so position decides the meaning: on, off is an active
// account outside seller mode, and off, off an inactive one.
constexpr bool on = true;
constexpr bool off = false;

// Several rows fix which rule wins. An inactive admin stays on /privacy, is sent from /admin/kpi
// to /dashboard and is signed out at /shipments, so public and paused pages are settled before the
// account's inactivity. An inactive employee is signed out even at /employee, the home an active
// one may open. Neighbouring names are kept apart: /admin/kpi is closed to an admin, /admin/kpis
// is not. Apart from moves such as /admin/feedback to /feedback, a refused role lands on its own
// home: /finance, /courier, /merchant-portal, /employee or, for the others, /dashboard.
const GuardCase guardCases[] = {
    // Public pages, for everybody.
    {"out", on, off, "/privacy", "stay"},
    {"out", on, off, "/terms#top", "stay"},
    {"admin", on, off, "/privacy", "stay"},
    {"courier", on, off, "/terms", "stay"},
    {"merchant", on, off, "/account-deletion", "stay"},
    {"employee", on, off, "/reset-password", "stay"},
    {"finance", on, off, "/apps", "stay"},
    {"finance", on, off, "/appstore", "stay"},
    {"out", on, off, "/mobile/reset-password/abc", "stay"},
    {"out", on, off, "/developers/keys", "stay"},
    {"admin", on, off, "/docs", "/developers"},
    {"out", on, off, "/docs/api?v=2", "/developers"},
    {"admin", off, off, "/privacy", "stay"},

    // Signed out.
    {"out", on, off, "/shipments", "/login"},
    {"out", on, off, "/shipments?q=123", "/login"},
    {"out", on, off, "/", "stay"},
    {"out", on, off, "/login", "stay"},
    {"out", on, off, "/tracking?waybill=TRV-1", "stay"},
    {"out", on, off, "/complaint", "stay"},
    {"out", on, off, "/register", "stay"},
    {"out", on, off, "/start-company", "stay"},
    {"out", on, off, "/training", "/login"},
    {"out", on, off, "/customer", "stay"},
    {"out", on, off, "/customer/orders", "stay"},
    {"out", on, off, "/admin/kpi", "/login"},
    {"out", on, off, "/employee", "/login"},

    // Signed in without a known profile: only the rules without a role apply.
    {"none", on, off, "/admin/users", "stay"},
    {"none", on, off, "/login", "/dashboard"},
    {"none", on, off, "/", "/dashboard"},
    {"none", on, off, "/admin/hr", "/dashboard"},
    {"none", on, off, "/start-company", "/dashboard"},
    {"none", on, off, "/training", "stay"},
    {"none", on, off, "/carriers", "stay"},

    // Administrator.
    {"admin", on, off, "/login", "/dashboard"},
    {"admin", on, off, "/", "/dashboard"},
    {"admin", on, off, "/dashboard", "stay"},
    {"admin", on, off, "/admin/kpi", "/dashboard"},
    {"admin", on, off, "/admin/hr", "/dashboard"},
    {"admin", on, off, "/admin/hr/leave", "/dashboard"},
    {"admin", on, off, "/admin/fulfillment", "/dashboard"},
    {"admin", on, off, "/admin/inter-company", "/dashboard"},
    {"admin", on, off, "/admin/notifications", "/dashboard"},
    {"admin", on, off, "/admin/sales-commissions", "/dashboard"},
    {"admin", on, off, "/admin/whatsapp-template-editor", "stay"},
    {"admin", on, off, "/admin/kpis", "stay"},
    {"admin", on, off, "/carriers", "/dashboard"},
    {"admin", on, on, "/carriers", "stay"},
    {"admin", on, on, "/carriers?tab=rates", "stay"},
    {"admin", on, off, "/admin/feedback", "/feedback"},
    {"admin", on, off, "/admin/demo-leads", "/dashboard"},
    {"admin", on, off, "/admin/company-site", "stay"},
    {"admin", on, off, "/setup", "stay"},
    {"admin", on, off, "/finance", "stay"},
    {"admin", on, off, "/branches/3", "stay"},
    {"admin", on, off, "/courier", "/dashboard"},
    {"admin", on, off, "/courier-approval", "/dashboard"},
    {"admin", on, off, "/merchant/ecommerce", "/dashboard"},
    {"admin", on, off, "/start-company", "/dashboard"},
    {"admin", on, off, "/training", "stay"},
    {"admin", off, off, "/shipments", "sign out"},
    {"admin", off, off, "/admin/kpi", "/dashboard"},

    // Platform owner.
    {"platform_owner", on, off, "/carriers", "stay"},
    {"platform_owner", on, off, "/admin/feedback", "stay"},
    {"platform_owner", on, off, "/admin/demo-leads", "stay"},
    {"platform_owner", on, off, "/platform/companies", "stay"},
    {"platform_owner", on, off, "/", "/dashboard"},

    // Operation.
    {"operation", on, off, "/merchant/ecommerce", "/dashboard"},
    {"operation", on, off, "/setup", "/dashboard"},
    {"operation", on, off, "/admin/company-site", "/dashboard"},
    {"operation", on, off, "/admin/ledger", "/dashboard"},
    {"operation", on, off, "/finance/invoices", "/dashboard"},
    {"operation", on, off, "/finance/invoices/5", "/dashboard"},
    {"operation", on, off, "/finance/transactions", "stay"},
    {"operation", on, on, "/carriers", "stay"},
    {"operation", on, off, "/carriers", "/dashboard"},
    {"operation", on, off, "/shipments", "stay"},

    // Employee: only its own home, which the edition otherwise hides.
    {"employee", on, off, "/employee", "stay"},
    {"employee", on, off, "/shipments", "/employee"},
    {"employee", on, off, "/admin/demo-leads", "/employee"},
    {"finance", on, off, "/admin/demo-leads", "/finance"},
    {"courier", on, off, "/admin/demo-leads", "/courier"},
    {"merchant", on, off, "/admin/demo-leads", "/merchant-portal"},
    {"employee", on, off, "/", "/employee"},
    {"employee", on, off, "/admin/hr", "/employee"},
    {"employee", on, off, "/feedback/new", "stay"},
    {"employee", on, off, "/feedback", "stay"},
    {"employee", on, off, "/training", "stay"},
    {"employee", off, off, "/employee", "sign out"},
    {"employee", off, off, "/shipments", "sign out"},

    // Finance.
    {"finance", on, off, "/finance", "stay"},
    {"finance", on, off, "/finance/invoices/5", "stay"},
    {"finance", on, off, "/admin/ledger", "stay"},
    {"finance", on, off, "/admin/reports", "stay"},
    {"finance", on, off, "/admin/reports/accounting", "stay"},
    {"finance", on, off, "/admin/reports/hr", "/finance"},
    {"finance", on, off, "/admin/reports/sales", "/finance"},
    {"finance", on, off, "/shipments", "/finance"},
    {"finance", on, off, "/login", "/finance"},
    {"finance", off, off, "/finance", "sign out"},
    {"finance", off, off, "/shipments", "sign out"},

    // Hub manager.
    {"hub_manager", on, off, "/finance/custody", "stay"},
    {"hub_manager", on, off, "/finance/settlements", "stay"},
    {"hub_manager", on, off, "/finance", "/dashboard"},
    {"hub_manager", on, off, "/finance/transactions", "/dashboard"},
    {"hub_manager", on, off, "/branches/3/overview", "stay"},
    {"hub_manager", on, off, "/admin/users", "/dashboard"},
    {"hub_manager", on, off, "/admin/feedback", "/feedback"},
    {"hub_manager", on, off, "/admin/demo-leads", "/dashboard"},
    {"hub_manager", on, off, "/integrations", "/dashboard"},
    {"hub_manager", on, on, "/carriers", "/dashboard"},
    {"hub_manager", on, off, "/zones", "stay"},
    {"hub_manager", on, off, "/admin/merchant-pricing", "/dashboard"},

    // Customer service.
    {"customer_service", on, off, "/zones", "/dashboard"},
    {"customer_service", on, off, "/shipments/deleted", "/dashboard"},
    {"customer_service", on, off, "/branches", "/dashboard"},
    {"customer_service", on, off, "/finance/custody", "/dashboard"},
    {"customer_service", on, off, "/admin/audit-security", "/dashboard"},
    {"customer_service", on, off, "/admin/notifications", "/dashboard"},
    {"customer_service", on, off, "/shipments", "stay"},
    {"customer_service", on, off, "/admin/feedback", "/feedback"},

    // Courier.
    {"courier", on, off, "/wallet", "stay"},
    {"courier", on, off, "/feedback", "stay"},
    {"courier", on, off, "/feedback?topic=app", "stay"},
    {"courier", on, off, "/feedback/new", "stay"},
    {"courier", on, off, "/courier/sacks", "stay"},
    {"courier", on, off, "/courier", "stay"},
    {"courier", on, off, "/shipments", "/courier"},
    {"courier", on, off, "/", "/courier"},
    {"courier", on, off, "/finance", "/courier"},
    {"courier", on, on, "/carriers", "/courier"},
    {"courier", off, off, "/courier", "sign out"},

    // Merchant.
    {"merchant", on, off, "/dashboard", "/merchant-portal"},
    {"merchant", on, off, "/admin/complaints", "/merchant-portal"},
    {"merchant", on, off, "/branches", "/merchant-portal"},
    {"merchant", on, off, "/warehouse/hubs", "/merchant-portal"},
    {"merchant", on, off, "/finance/invoices", "/merchant-portal"},
    {"merchant", on, off, "/courier", "/merchant-portal"},
    {"merchant", on, off, "/login", "/merchant-portal"},
    {"merchant", on, off, "/merchant-portal", "stay"},
    {"merchant", on, off, "/shipments", "stay"},
    {"merchant", on, off, "/merchant/ecommerce", "stay"},
    {"merchant", on, off, "/merchant/fulfillment", "/merchant-portal"},
    {"merchant", on, on, "/carriers", "/merchant-portal"},
    {"merchant", off, off, "/shipments", "sign out"},

    // The dispatch desk and the live courier map: staff only.
    {"courier", on, off, "/admin/dispatch", "/courier"},
    {"courier", on, off, "/admin/courier-map", "/courier"},
    {"merchant", on, off, "/admin/dispatch?view=runsheets", "/merchant-portal"},
    {"merchant", on, off, "/admin/courier-map", "/merchant-portal"},
    {"employee", on, off, "/admin/dispatch?s=processing", "/employee"},
    {"employee", on, off, "/admin/courier-map", "/employee"},
    {"operation", on, off, "/admin/dispatch?s=processing", "stay"},
    {"hub_manager", on, off, "/admin/courier-map", "stay"},

    // A role spelt otherwise than the backend spells it is limited as no known role.
    {"hubManager", on, off, "/admin/users", "stay"},
    {"hubManager", on, off, "/finance/custody", "/dashboard"},
    {"customerService", on, off, "/zones", "stay"},
};

GuardSituation situationOf(const GuardCase& c) {
    GuardSituation situation;
    situation.location = QString::fromUtf8(c.location);
    // The guard gets the path apart from the full location: for /terms#top the path is /terms, for
    // /shipments?q=123 it is /shipments.
    situation.path = parseLocation(situation.location).path;
    situation.sellerMode = c.seller;
    const QString who = QString::fromUtf8(c.who);
    situation.signedIn = who != u"out";
    // Keeps three states apart: out has neither sign-in nor profile, none is signed in with the
    // profile left empty, and other texts become the role itself, unchecked, which is how the
    // differently spelt hubManager gets in. The flag is flipped because GuardProfile's second
    // value is inactive.
    if (situation.signedIn && who != u"none") situation.profile = GuardProfile{who, !c.active};
    return situation;
}

// Brings the three kinds of answer to one text that can be compared with the table. The two fixed
// words can't be taken for a redirect, as the locations in the table start with a slash.
QString describe(const GuardAnswer& answer) {
    switch (answer.kind) {
    case GuardAnswer::Kind::Proceed:
        return u"stay"_s;
    case GuardAnswer::Kind::SignOut:
        return u"sign out"_s;
    case GuardAnswer::Kind::Redirect:
        break;
    }
    return answer.location;
}

}  // namespace

TEST(RouteGuardDecision, EveryRoleIsKeptInsideItsPages) {
    for (const GuardCase& c : guardCases) {
        SCOPED_TRACE(u"%1 active=%2 seller=%3 at %4"_s
                         .arg(c.who)
                         .arg(c.active)
                         .arg(c.seller)
                         .arg(c.location)
                         .toStdString());
        // EXPECT, not ASSERT, so one wrong row is reported and the rest still run.
        EXPECT_EQ(describe(decideRoute(situationOf(c))), QString::fromUtf8(c.answer));
    }
}

TEST(RouteGuardDecision, AProfileRowIsInactiveOnlyByAFalseFlagOrADisableDate) {
    struct RowCase {
        const char* row;
        const char* role;
        bool inactive;
    };
    // For is_active only a JSON false makes the account inactive: 0 and null leave it active. For
    // disabled_at a value other than null is enough, so even 0 disables. A null or missing role
    // becomes empty text, and the empty array is read like the empty object: no role, still
    // active.
    const RowCase cases[] = {
        {R"({"role":"admin","is_active":true})", "admin", false},
        {R"({"role":"admin","is_active":false})", "admin", true},
        {R"({"role":"admin","is_active":0})", "admin", false},
        {R"({"role":"admin","is_active":null})", "admin", false},
        {R"({"role":"courier","disabled_at":"2026-01-01"})", "courier", true},
        {R"({"role":"courier","disabled_at":null})", "courier", false},
        {R"({"role":null,"disabled_at":0})", "", true},
        {R"({})", "", false},
        {R"([])", "", false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row);
        const GuardProfile profile = GuardProfile::fromRow(Json::parse(c.row));
        EXPECT_EQ(profile.role, QString::fromUtf8(c.role));
        EXPECT_EQ(profile.inactive, c.inactive);
    }
}

// Asks about the location alone, with no role, so its result can differ from the guard's:
// /reset-password counts as excluded here, yet the guard table lets an employee stay there;
// /employee is excluded too, yet stays open to the employee role.
TEST(MvpScope, HidesTheEditionsPausedPagesByPath) {
    struct ScopeCase {
        const char* location;
        bool excluded;
    };
    // An excluded path takes the pages below it along, but not its neighbours: /admin/hr covers
    // /admin/hr/leave and not /admin/hrm. It doesn't reach upwards either: /admin/reports/hr and
    // /admin/reports/inventory are excluded while /admin/reports is not. Query and fragment don't
    // count, or /admin/kpi#week would be missed.
    const ScopeCase cases[] = {
        {"/admin/hr", true},
        {"/admin/hr/leave?x=1", true},
        {"/admin/hrm", false},
        {"/admin/reports/hr", true},
        {"/employee", true},
        {"/admin/fulfillment/orders", true},
        {"/merchant/fulfillment", true},
        {"/admin/reports/inventory", true},
        {"/admin/inter-company", true},
        {"/admin/whatsapp-template-editor", false},
        {"/admin/kpi#week", true},
        {"/reset-password", true},
        {"/mobile/reset-password/t", true},
        {"/admin/sales-commissions", true},
        {"/admin/notifications", true},
        {"/admin/reports", false},
        {"/shipments", false},
        {"/", false},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(MvpScope::excludesLocation(QString::fromUtf8(c.location)), c.excluded);
    }
}

TEST(MvpScope, RoleLimitsNeedTheBackendsRoleText) {
    struct LimitCase {
        const char* role;
        const char* location;
        bool denied;
    };
    // The limits hang on the exact role text. /admin-accounting is denied to hub_manager but not
    // to hubManager, which, like admin and the empty role, has no limit there. Finance may open
    // what lies below /finance, even a path such as /finance/anything, and a query changes
    // nothing: /admin/ledger?page=2 is still allowed.
    const LimitCase cases[] = {
        {"employee", "/employee", false},
        {"employee", "/employee?tab=me", false},
        {"employee", "/dashboard", true},
        {"employee", "/training", false},
        {"finance", "/feedback/3", false},
        {"finance", "/finance/anything", false},
        {"finance", "/admin/ledger?page=2", false},
        {"finance", "/admin/users", true},
        {"hub_manager", "/admin-accounting", true},
        {"customer_service", "/finance/invoices/9", true},
        {"operation", "/admin/merchant-pricing", true},
        {"operation", "/finance", false},
        {"hubManager", "/admin-accounting", false},
        {"customerService", "/finance/invoices", false},
        {"admin", "/admin-accounting", false},
        {"", "/admin-accounting", false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(u"%1 at %2"_s.arg(c.role, c.location).toStdString());
        EXPECT_EQ(MvpScope::roleDeniesLocation(QString::fromUtf8(c.role), QString::fromUtf8(c.location)), c.denied);
    }
}

TEST(MvpScope, FulfillmentWritesAreRefusedEveryTime) {
    // The second pass shows that the refusal isn't a one-time event: a check that threw once and
    // then let writes through would fail here.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            MvpScope::assertFulfillmentWritable();
            // Reached only when nothing was thrown. FAIL() records the failure and returns from
            // the test, so a missing refusal on the first attempt skips the second. An exception
            // of another type isn't caught below, and googletest reports it as a failure.
            FAIL() << "no refusal";
        } catch (const StateError& error) {
            // Compares the characters, not the pointers, as what() returns a C string. The wording
            // is matched to the last full stop, so a change to the message has to be made here as
            // well.
            EXPECT_STREQ(error.what(), "التخزين والتجهيز متوقفين مؤقتا في النسخة دي.");
        }
    }
}
