/*
 * Tests the table of app screens and the searches over it. A role first narrows the table to the
 * rows it may see, a normalised query then filters those rows in table order, and
 * quickLookupActions turns queries that look like codes into direct look-ups. paletteResults joins
 * both and decides which comes first. Most checks reduce the rows to their routes, so a comparison
 * covers content and order together.
 */
#include "shell/frame/app_destinations.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tarvo;

namespace {

QStringList destinationRoutes(const QList<AppDestination>& destinations) {
    QStringList routes;
    for (const AppDestination& d : destinations) routes << d.route;
    return routes;
}

// Alef with hamza or madda becomes a bare alef, final ta marbuta becomes ha, alef maqsura becomes
// ya, and vowel marks are dropped. Blanks, tabs and line breaks shrink to one blank and vanish at
// the ends. Arabic-Indic and Persian digits stay as typed.
TEST(AppDestinations, NormalisationFoldsCaseDiacriticsAndLetterVariantsButNotDigits) {
    const struct Case {
        QString text, normalised;
    } cases[] = {
        {u"  Returns   MANAGEMENT "_s, u"returns management"_s},
        {u"إدارة"_s, u"اداره"_s},
        {u"أَدَارَةٌ"_s, u"اداره"_s},
        {u"آمنة"_s, u"امنه"_s},
        {u"مستشفى"_s, u"مستشفي"_s},
        {u"الرحمٰن"_s, u"الرحمن"_s},
        {u"AWB ١٢٣\t\n۴۵"_s, u"awb ١٢٣ ۴۵"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) EXPECT_EQ(normalizeAppSearch(c.text), c.normalised) << c.text.toStdString();
}

TEST(AppDestinations, EachRoleSeesItsRowsWithoutThoseTheEditionHides) {
    // A changed count also warns that rows may have moved, which matters to the test that reads
    // the row at position 20.
    EXPECT_EQ(appDestinations().size(), 45);
    EXPECT_EQ(destinationRoutes(destinationsForRole(UserRole::merchant)),
              (QStringList{u"/shipments"_s, u"/create-shipment"_s, u"/bulk-upload"_s, u"/merchant-portal"_s,
                           u"/wallet"_s, u"/merchant/ecommerce"_s, u"/feedback"_s, u"/feedback/new"_s,
                           u"#display-scale"_s, u"/feedback/bug-report"_s, u"/feedback/roadmap"_s,
                           u"/feedback/changelog"_s}));
    // These six rows close the merchant's list as well; an employee gets nothing beyond them.
    const QStringList everyone{u"/feedback"_s,           u"/feedback/new"_s,     u"#display-scale"_s,
                               u"/feedback/bug-report"_s, u"/feedback/roadmap"_s, u"/feedback/changelog"_s};
    EXPECT_EQ(destinationRoutes(destinationsForRole(UserRole::employee)), everyone);
    // Without a role even the rows shared by the roles above are withheld.
    EXPECT_TRUE(destinationsForRole(std::nullopt).isEmpty());
    const QStringList admin = destinationRoutes(destinationsForRole(UserRole::admin));
    for (const char* hidden : {"/admin/notifications", "/admin/hr", "/platform/companies", "/admin/feedback"})
        EXPECT_FALSE(admin.contains(QString::fromUtf8(hidden))) << hidden;
    // The row hidden from the admin is still in the table, as the platform owner sees it.
    EXPECT_TRUE(destinationRoutes(destinationsForRole(UserRole::platformOwner)).contains(u"/admin/feedback"_s));
}

TEST(AppDestinations, SearchKeepsTableOrderAndMatchesEveryTextButTheRoute) {
    const QStringList returns = destinationRoutes(searchAppDestinations(UserRole::admin, u"مرتجعات"_s));
    EXPECT_TRUE(returns.contains(u"/admin/returns"_s));
    EXPECT_TRUE(returns.contains(u"/warehouse/settlement"_s));
    // indexOf gives -1 for a missing route, which would pass as "less than"; the two checks above
    // rule that out.
    EXPECT_LT(returns.indexOf(u"/admin/returns"_s), returns.indexOf(u"/warehouse/settlement"_s));

    const QStringList hamza = destinationRoutes(searchAppDestinations(UserRole::admin, u"إدارة"_s));
    // Without this, three empty results would count as equal below.
    EXPECT_FALSE(hamza.isEmpty());
    EXPECT_EQ(destinationRoutes(searchAppDestinations(UserRole::admin, u"ادارة"_s)), hamza);
    EXPECT_EQ(destinationRoutes(searchAppDestinations(UserRole::admin, u"إِدَارَة"_s)), hamza);

    EXPECT_EQ(destinationRoutes(searchAppDestinations(UserRole::admin, u"  LEDGER "_s)), QStringList{u"/admin/ledger"_s});
    EXPECT_EQ(destinationRoutes(searchAppDestinations(UserRole::admin, u"zoom"_s)), QStringList{u"#display-scale"_s});
    // The words of a route are not searched, so text shaped like part of one finds nothing.
    EXPECT_TRUE(searchAppDestinations(UserRole::admin, u"merchant-pricing"_s).isEmpty());
    // An empty query filters nothing and returns the courier's whole list.
    EXPECT_EQ(searchAppDestinations(UserRole::courier, u""_s).size(), 6);
    // The admin finds the ledger with this word and the merchant does not, so the role limits the
    // search.
    EXPECT_TRUE(searchAppDestinations(UserRole::merchant, u"ledger"_s).isEmpty());
}

TEST(AppDestinations, TheDeveloperDocumentationRowReadsAsTheProductWordsIt) {
    // Picked by position, so a row inserted before it breaks this test; the route is compared
    // first to show that.
    const AppDestination& row = appDestinations().at(20);
    EXPECT_EQ(row.route, u"/integrations/documentation"_s);
    EXPECT_EQ(row.descriptionFor(true), u"Partner REST API reference, OpenAPI spec, and Postman collection"_s);
    EXPECT_EQ(row.descriptionFor(false), u"دليل تكامل Partner API ومواصفة OpenAPI ومجموعة Postman"_s);
}

// A query needs at least three characters after trimming and must look like a code: eight Arabic
// letters offer nothing, while four Arabic-Indic digits do. The text goes percent-encoded into the
// route as UTF-8, so the digit zero becomes %D9%A0, a plus %2B and a blank %20. Staff also get the
// inquiry screen, a merchant gets the shipment search alone, and finance and couriers get neither.
TEST(AppDestinations, CodeLikeQueriesOfferTheInstantLookUpsOfTheRole) {
    const struct Case {
        const char* name;
        std::optional<UserRole> role;
        QString query;
        QStringList routes;
    } cases[] = {
        {"two letters are too short", UserRole::admin, u"ab"_s, {}},
        {"three letters for staff", UserRole::admin, u" abc "_s, {u"/shipments?q=abc"_s, u"/admin/inquiry"_s}},
        {"customer service", UserRole::customerService, u"AWB-1"_s, {u"/shipments?q=AWB-1"_s, u"/admin/inquiry"_s}},
        {"a merchant gets one", UserRole::merchant, u"abc"_s, {u"/shipments?q=abc"_s}},
        {"Arabic letters only", UserRole::admin, u"محمد علي"_s, {}},
        {"Arabic-Indic digits are encoded as typed", UserRole::merchant, u"٠١٢٣"_s,
         {u"/shipments?q=%D9%A0%D9%A1%D9%A2%D9%A3"_s}},
        {"a phone with a plus and a blank", UserRole::hubManager, u"+20 100"_s,
         {u"/shipments?q=%2B20%20100"_s, u"/admin/inquiry"_s}},
        {"finance gets none", UserRole::finance, u"12345"_s, {}},
        {"courier gets none", UserRole::courier, u"12345"_s, {}},
        {"no role", std::nullopt, u"12345"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(destinationRoutes(quickLookupActions(c.role, c.query)), c.routes);
    }
    const auto staff = quickLookupActions(UserRole::admin, u" AWB7 "_s);
    // The rows are indexed below, so the count must hold first.
    ASSERT_EQ(staff.size(), 2);
    EXPECT_EQ(staff[0].labelFor(true), u"Quick shipment search: AWB7"_s);
    EXPECT_EQ(staff[0].labelFor(false), u"بحث سريع في الشحنات: AWB7"_s);
    EXPECT_EQ(staff[1].sectionFor(true), u"Instant Lookup"_s);
}

// Enter opens the first row, so a screen named by the query comes before the quick search of the text.
TEST(AppDestinations, AScreenNamedExactlyOrByPrefixRanksAboveTheQuickSearch) {
    // The match has to start at the beginning of a name: "live cour" puts the map at 0 and the
    // quick search at 1, while "Courier Map", found inside the same name, leaves the quick search
    // at 0. Arabic names are no code, so no quick search is offered and the position is -1.
    const struct Case {
        const char* name;
        QString query;
        QString first;
        int quickSearchAt;  // -1: no quick search offered
    } cases[] = {
        {"the exact English name", u"Live Courier Map"_s, u"/admin/courier-map"_s, 1},
        {"an English prefix in another case", u"live cour"_s, u"/admin/courier-map"_s, 1},
        {"the exact Arabic name", u"خريطة المناديب"_s, u"/admin/courier-map"_s, -1},
        {"a waybill names no screen", u"AWB-1"_s, u"/shipments?q=AWB-1"_s, 0},
        {"a word inside a name is no prefix", u"Courier Map"_s, u"/shipments?q=Courier%20Map"_s, 0},
        // The names a screen bears in the menus and over its page count as its name.
        {"the page title in English", u"Warehouse"_s, u"/warehouse"_s, 1},
        {"a prefix of the page title", u"wareh"_s, u"/warehouse"_s, 1},
        {"the page title in Arabic", u"المخزن"_s, u"/warehouse"_s, -1},
        {"the menu label in English", u"Dispatch Desk"_s, u"/admin/dispatch"_s, 1},
        {"the menu label in Arabic", u"مكتب التوزيع"_s, u"/admin/dispatch"_s, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList routes = destinationRoutes(paletteResults(UserRole::admin, c.query));
        ASSERT_FALSE(routes.isEmpty());
        EXPECT_EQ(routes.first(), c.first);
        // Looks for the quick search by its prefix because the rest of the route varies with the
        // query.
        const auto quick = std::find_if(routes.cbegin(), routes.cend(),
                                        [](const QString& route) { return route.startsWith(u"/shipments?q="_s); });
        EXPECT_EQ(quick == routes.cend() ? -1 : int(quick - routes.cbegin()), c.quickSearchAt);
    }
}

TEST(AppDestinations, TextsFallBackToArabicWhenTheEnglishIsEmpty) {
    // English label and section are empty but the description is not, so the fallback is shown to
    // work text by text and not for the row as a whole.
    AppDestination d{u"عربي"_s, u"وصف"_s, u"قسم"_s, u""_s, u"Description"_s, u""_s, u"/x"_s, u"i"_s, {}, {}};
    EXPECT_EQ(d.labelFor(true), u"عربي"_s);
    EXPECT_EQ(d.descriptionFor(true), u"Description"_s);
    EXPECT_EQ(d.sectionFor(true), u"قسم"_s);
    EXPECT_EQ(d.descriptionFor(false), u"وصف"_s);
    // Visibility has to be granted: with its last two members left empty, the row is hidden even
    // from an admin.
    EXPECT_FALSE(d.isVisibleFor(UserRole::admin));
}

}  // namespace
