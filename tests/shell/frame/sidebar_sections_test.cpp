/*
 * Checks which sections and routes the sidebar builder returns for a user, and which of them are
 * left once the drawer's visibility rule has been applied. `listed` flattens the builder's result
 * to one string per section, so a whole sidebar can be compared as a string list; `drawn` first
 * drops the entries that `sidebarEntryVisible` refuses and then goes through `listed`. Expected
 * lists are put together from a block per role and a shared tail, so titles, dividers and order
 * count as much as the routes. The titles are spelled in English, so tests that compare whole
 * lines ask for `english = true`; the last test sets the two languages side by side.
 */
#include "shell/frame/sidebar_routes.h"
#include "shell/frame/sidebar_sections.h"
#include "shell/frame/shell_profiles.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// One line per section: its title ("-" for none, a leading "|" for a divider) and the routes of its
// entries, as the builder lists them.
QStringList listed(const QList<SidebarSection>& sections) {
    QStringList lines;
    for (const SidebarSection& s : sections) {
        QStringList routes;
        for (const DrawerEntry& e : s.entries) routes << e.route;
        // A section titled Orders with a divider and the routes /a and /b becomes "|Orders: /a
        // /b"; an untitled one with /a alone becomes "-: /a". The dash stands only for an absent
        // title: a title that is present but empty would give ": /a".
        lines << (s.dividerBefore ? u"|"_s : QString()) + s.title.value_or(u"-"_s) + u": "_s + routes.join(u' ');
    }
    return lines;
}

// The same lines with only the entries the drawer draws, and without the sections it leaves empty.
QStringList drawn(const QList<SidebarSection>& sections, const std::optional<UserProfile>& profile) {
    // Without a profile the visibility rule is asked with an empty role text.
    const QString role = profile ? userRoleText(profile->role) : QString();
    QList<SidebarSection> visible;
    // Each section is taken by value because the input is const and entries are removed from it.
    // The copy keeps its title and divider flag, so a section that loses some of its entries is
    // still listed under the same heading, while one that loses them all takes its divider along.
    for (SidebarSection s : sections) {
        s.entries.removeIf([&](const DrawerEntry& e) { return !sidebarEntryVisible(role, e.route); });
        if (!s.entries.isEmpty()) visible << s;
    }
    return listed(visible);
}

// Expected at the end of the list outside seller mode for roles other than the platform owner, and
// the entire list for a courier or when there is no profile. Adjacent literals join into one
// string, so the space that closes the first one is what separates /feedback/roadmap from
// /feedback/changelog.
const QStringList commonTail{u"|Product & Feedback: /feedback /feedback/new /feedback/bug-report /feedback/roadmap "
                             u"/feedback/changelog"_s,
                             u"-: /apps"_s, u"-: /training"_s};
// The owner's tail starts with /admin/feedback and has neither /feedback/new nor
// /feedback/bug-report.
const QStringList ownerTail{u"|Product & Feedback: /admin/feedback /feedback /feedback/roadmap /feedback/changelog"_s,
                            u"-: /apps"_s, u"-: /training"_s};
// A complete list, compared without a tail: seller mode has its own feedback section and ends with
// /training, with no /apps.
const QStringList sellerAdmin{
    u"-: /dashboard"_s,
    u"Orders: /shipments /create-shipment /bulk-upload /admin/inquiry /shipments/deleted"_s,
    u"Carriers: /carriers /carriers/handover /carriers/statement /carriers/returns"_s,
    u"Settings: /setup /admin/company-site /admin/awb-settings /admin/whatsapp-settings /admin/users"_s,
    u"|Feedback & support: /feedback/bug-report /feedback/new"_s,
    u"-: /training"_s};
// Differs from the seller admin's list by four routes: /shipments/deleted, /setup,
// /admin/company-site and /admin/users are absent.
const QStringList sellerStaff{u"-: /dashboard"_s,
                              u"Orders: /shipments /create-shipment /bulk-upload /admin/inquiry"_s,
                              u"Carriers: /carriers /carriers/handover /carriers/statement /carriers/returns"_s,
                              u"Settings: /admin/awb-settings /admin/whatsapp-settings"_s,
                              u"|Feedback & support: /feedback/bug-report /feedback/new"_s,
                              u"-: /training"_s};

// Compares what the builder returns before the visibility rule is applied. The lists may therefore
// hold entries that are not drawn: the hub manager's Fulfillment and Analytics sections are
// expected here and gone in the drawer test below.
TEST(SidebarSections, EachRoleGetsItsSectionsInOrderWithTheEntriesItsConditionsAllow) {
    const QStringList hubManagerStaff{
        u"-: /dashboard"_s,
        u"Shipments: /shipments /admin/inquiry"_s,
        u"Operations: /admin/operations-flow /warehouse /admin/dispatch /admin/advanced-operations "
        u"/admin/courier-map /follow-up"_s,
        u"Returns: /warehouse/courier-returns /admin/returns"_s,
        u"Customer Care: /admin/customer-service-center /admin/complaints"_s,
        u"Fulfillment: /admin/fulfillment/inventory /admin/fulfillment/inbound /admin/fulfillment/picking-packing"_s,
        u"Branches & Network: /branches /admin/dispatch-targets"_s,
        u"Analytics & Reports: /admin/reports/inventory"_s};
    // What an owner gets with no company at hand: no Configuration section, no
    // /admin/delivery-policy, and shorter Finance and Analytics sections than the next test
    // expects. /admin/feedback closes this block and opens `ownerTail` as well, so the full list
    // names that route twice.
    const QStringList ownerOutside{
        u"-: /dashboard"_s,
        u"Shipments: /shipments /admin/inquiry /shipments/deleted"_s,
        u"Operations: /admin/operations-flow /warehouse /admin/dispatch /admin/advanced-operations "
        u"/admin/courier-map /follow-up"_s,
        u"Returns: /warehouse/courier-returns /admin/returns"_s,
        u"Customer Care: /admin/customer-service-center /admin/complaints"_s,
        u"Fulfillment: /admin/fulfillment/inventory /admin/fulfillment/inbound /admin/fulfillment/picking-packing"_s,
        u"Branches & Network: /branches /admin/branches /admin/dispatch-targets /admin/inter-company "
        u"/admin/staff-scope"_s,
        u"Finance: /finance /finance/custody /finance/settlements /finance/invoices"_s,
        u"Analytics & Reports: /admin/reports/inventory /admin/reports/hr /admin/kpi"_s,
        u"Human Resources: /admin/hr /admin/hr/attendance /admin/hr/payroll"_s,
        u"System Administration: /admin/users /admin/audit-security"_s,
        u"-: /admin/demo-leads"_s,
        u"SaaS Platform: /platform/companies /platform/versions /admin/feedback"_s};
    // Seller mode is varied separately from the role, because it changes the list for the admin,
    // operation and hub manager cases but leaves the merchant's and the missing profile's as they
    // are. The two owner cases differ only in an absent against an empty company id and must give
    // the same list.
    const struct Case {
        const char* name;
        std::optional<UserProfile> profile;
        bool sellerMode;
        QStringList expected;
    } cases[] = {
        {"no profile", std::nullopt, false, commonTail},
        {"no profile in seller mode", std::nullopt, true, commonTail},
        {"hub manager", shellProfile(UserRole::hubManager), false, hubManagerStaff + commonTail},
        {"owner outside a company", shellProfile(UserRole::platformOwner, std::nullopt), false, ownerOutside + ownerTail},
        {"owner with an empty company id", shellProfile(UserRole::platformOwner, u""_s), false, ownerOutside + ownerTail},
        {"seller admin", shellProfile(UserRole::admin), true, sellerAdmin},
        {"seller operation", shellProfile(UserRole::operation), true, sellerStaff},
        {"seller hub manager", shellProfile(UserRole::hubManager), true, sellerStaff},
        {"merchant in seller mode keeps the ordinary list", shellProfile(UserRole::merchant), true,
         QStringList{u"-: /merchant-portal"_s, u"-: /wallet"_s,
                     u"My Shipments: /shipments /create-shipment /bulk-upload /merchant/returns"_s,
                     u"Fulfillment & Storage: /merchant/fulfillment/products /merchant/fulfillment/inbound "
                     u"/merchant/fulfillment/orders"_s,
                     u"Account & Billing: /merchant/ecommerce /complaint"_s} +
             commonTail},
        {"customer service", shellProfile(UserRole::customerService), false,
         QStringList{u"-: /dashboard"_s, u"-: /shipments"_s,
                     u"Support Workspace: /admin/returns /admin/customer-service-center /admin/complaints"_s} +
             commonTail},
        {"finance", shellProfile(UserRole::finance), false,
         QStringList{u"-: /finance"_s,
                     u"Accounting & Settlements: /finance/custody /finance/settlements /finance/invoices "
                     u"/admin/ledger /admin/merchant-settlement"_s,
                     u"Reports: /admin/reports/accounting /admin/reports"_s} +
             commonTail},
        {"courier", shellProfile(UserRole::courier), false, commonTail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // List equality is exact, so an added, missing or moved route fails the case, as does a
        // changed title or divider.
        EXPECT_EQ(listed(sidebarSections({.english = true, .profile = c.profile, .sellerMode = c.sellerMode})),
                  c.expected);
    }
}

// Either sign of a company is enough. The first case relies on the company id that `shellProfile`
// fills in by default; the second passes {} to leave the id unset and sets `hasCompany` instead.
TEST(SidebarSections, AnOwnerInsideACompanyAlsoGetsAccountingConfigurationAndTheDeliveryPolicy) {
    const struct Case {
        const char* name;
        // Designated initializers have to follow the declaration order of the fields, hence
        // `hasCompany` before `english`; a field that is left out takes its default.
        SidebarInputs inputs;
    } cases[] = {
        {"company id in the profile", {.english = true, .profile = shellProfile(UserRole::platformOwner)}},
        {"company loaded", {.hasCompany = true, .english = true, .profile = shellProfile(UserRole::platformOwner, {})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = listed(sidebarSections(c.inputs));
        // `contains` on a string list matches whole strings, so the section must have exactly
        // these routes in this order, while its place among the other sections is left open.
        EXPECT_TRUE(lines.contains(u"Finance: /finance /finance/custody /finance/settlements /finance/invoices "
                                   u"/admin-accounting /admin/merchant-settlement /admin/ledger "
                                   u"/admin/sales-commissions"_s));
        EXPECT_TRUE(lines.contains(u"Analytics & Reports: /admin/reports /admin/reports/accounting "
                                   u"/admin/reports/inventory /admin/reports/hr /admin/kpi"_s));
        EXPECT_TRUE(lines.contains(u"System Administration: /admin/users /admin/audit-security "
                                   u"/admin/delivery-policy"_s));
        // `filter` matches substrings, so this line fixes the title and the first three routes and
        // lets more routes follow. The size of 1 also rules out a second such section.
        EXPECT_EQ(lines.filter(u"Configuration: /setup /admin/company-site /zones"_s).size(), 1);
    }
}

TEST(SidebarSections, ReportsAndSacksFollowTheStaffScopeAndTheLineHaulSwitch) {
    const auto reports = [](const SidebarInputs& in) {
        // `value(0)` gives an empty string when no line matches, so a missing section shows up as
        // a failed comparison instead of an out-of-range access.
        return listed(sidebarSections(in)).filter(u"Analytics & Reports"_s).value(0);
    };
    // Both profiles are operation users of company c-1 and differ only in the staff scope, so the
    // scope alone decides whether /admin/reports is added in front of the inventory report.
    EXPECT_EQ(reports({.english = true, .profile = shellProfile(UserRole::operation, u"c-1"_s, u"branch"_s)}),
              u"Analytics & Reports: /admin/reports/inventory"_s);
    EXPECT_EQ(reports({.english = true, .profile = shellProfile(UserRole::operation, u"c-1"_s, u"company"_s)}),
              u"Analytics & Reports: /admin/reports /admin/reports/inventory"_s);

    const auto shipments = [](UserRole role, bool lineHaul) {
        return listed(sidebarSections({.english = true, .profile = shellProfile(role), .lineHaul = lineHaul}))
            .filter(u"Shipments:"_s)
            .value(0);
    };
    // Each role is asked with the switch on and off, which ties the sacks entry to the switch and
    // not to the role alone.
    for (UserRole role : {UserRole::admin, UserRole::operation, UserRole::hubManager}) {
        SCOPED_TRACE(userRoleText(role).toStdString());
        EXPECT_TRUE(shipments(role, true).contains(u"/admin/sacks"_s));
        EXPECT_FALSE(shipments(role, false).contains(u"/admin/sacks"_s));
    }
    // The switch does not add the entry for a platform owner.
    EXPECT_FALSE(shipments(UserRole::platformOwner, true).contains(u"/admin/sacks"_s));
}

// The same profile has to go to the builder and to `drawn`, since one picks the sections and the
// other supplies the role for hiding entries.
TEST(SidebarSections, TheDrawerHidesWhatTheEditionOrTheRoleMayNotOpen) {
    // The hub manager still ends with the whole common tail. Finance loses /apps, the single entry
    // of its section, so that section disappears and the tail is spelled out here without it.
    const struct Case {
        const char* name;
        std::optional<UserProfile> profile;
        QStringList expected;
    } cases[] = {
        {"hub manager: fulfillment and reports groups vanish", shellProfile(UserRole::hubManager),
         QStringList{u"-: /dashboard"_s, u"Shipments: /shipments /admin/inquiry"_s,
                     u"Operations: /admin/operations-flow /warehouse /admin/dispatch /admin/advanced-operations "
                     u"/admin/courier-map /follow-up"_s,
                     u"Returns: /warehouse/courier-returns /admin/returns"_s,
                     u"Customer Care: /admin/customer-service-center /admin/complaints"_s,
                     u"Branches & Network: /branches /admin/dispatch-targets"_s} +
             commonTail},
        {"finance: no apps page", shellProfile(UserRole::finance),
         QStringList{u"-: /finance"_s,
                     u"Accounting & Settlements: /finance/custody /finance/settlements /finance/invoices "
                     u"/admin/ledger /admin/merchant-settlement"_s,
                     u"Reports: /admin/reports/accounting /admin/reports"_s,
                     u"|Product & Feedback: /feedback /feedback/new /feedback/bug-report /feedback/roadmap "
                     u"/feedback/changelog"_s,
                     u"-: /training"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn(sidebarSections({.english = true, .profile = c.profile}), c.profile), c.expected);
    }
    // These checks search the joined text for single routes, leaving the rest of the list open.
    // Finding /finance/custody shows that hiding works entry by entry: /finance/invoices goes
    // while another finance route stays.
    const auto operation = shellProfile(UserRole::operation, u"c-1"_s, u"company"_s);
    const QStringList operationLines = drawn(sidebarSections({.english = true, .profile = operation}), operation);
    EXPECT_FALSE(operationLines.join(u' ').contains(u"/finance/invoices"_s));
    EXPECT_FALSE(operationLines.join(u' ').contains(u"/admin/merchant-pricing"_s));
    EXPECT_TRUE(operationLines.join(u' ').contains(u"/finance/custody"_s));
}

TEST(SidebarSections, TheOtherLanguageRelabelsEveryEntryAndKeepsTheRoutes) {
    for (const auto& profile : {shellProfile(UserRole::admin), shellProfile(UserRole::merchant)}) {
        const auto english = sidebarSections({.english = true, .profile = profile});
        const auto arabic = sidebarSections({.english = false, .profile = profile});
        // The sizes are asserted, not merely expected, because the loops index the Arabic lists
        // with positions from the English ones and would read past the end of a shorter list.
        ASSERT_EQ(english.size(), arabic.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            ASSERT_EQ(english[i].entries.size(), arabic[i].entries.size());
            // Only the presence of a title is compared, as its text changes with the language.
            EXPECT_EQ(english[i].title.has_value(), arabic[i].title.has_value());
            for (qsizetype j = 0; j < english[i].entries.size(); ++j) {
                EXPECT_EQ(english[i].entries[j].route, arabic[i].entries[j].route);
                // A label left untranslated is equal in both lists and fails here; the route is
                // printed to tell which entry it was.
                EXPECT_NE(english[i].entries[j].label, arabic[i].entries[j].label) << english[i].entries[j].route.toStdString();
            }
        }
    }
    // The loop above shows only that the labels differ, so two actual Arabic texts are pinned
    // here. Index 1 is the section after the untitled first one.
    const auto arabic = sidebarSections({.english = false, .profile = shellProfile(UserRole::admin)});
    EXPECT_EQ(arabic[1].title, u"الشحنات"_s);
    EXPECT_EQ(arabic[1].entries[0].label, u"إدارة الشحنات"_s);
}

}  // namespace
