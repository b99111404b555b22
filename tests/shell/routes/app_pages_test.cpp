/*
 * Checks that the declared pages, the route table and the guard's access tables agree, and that a
 * page builds correct locations. The helpers flatten routes and path entries into lists of
 * strings, so that whole tables can be compared at once. The first test goes both ways, from
 * declarations to routes and back; the second compares the access tables entry for entry; the
 * third fills path parameters and queries.
 */
#include "core/router/access_tables.h"
#include "core/router/app_page.h"
#include "core/router/app_routes.h"
#include "core/router/screen_request.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"
#include "framework/routing/route_matcher.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtWidgets/QWidget>

using namespace tarvo;

namespace {

// A declared path with no screen, no chooser and no redirect. The first test expects such a path
// to be missing from the routes and the others to be there once.
bool isArea(const AppPage& page) { return !page.opens.screen && !page.chooses && !page.redirect; }

// The full patterns of every route of the table, parents before their children.
QStringList routePatterns(const std::vector<Route>& routes) {
    QStringList patterns;
    for (const Route& route : routes) {
        patterns << route.path;
        // Child paths are taken as written, not joined to their parent's, so nested routes have to
        // carry full patterns for the comparison with the declared paths to hold.
        patterns << routePatterns(route.children);
    }
    return patterns;
}

// A location of the pattern, each parameter filled with "p".
QString sampleOf(const QString& pattern) {
    // For example "/a/:b/:c" becomes "/a/p/p". The leading slash survives because the split yields
    // an empty first segment, which the join puts back.
    QStringList segments = pattern.split(u'/');
    for (QString& segment : segments)
        if (segment.startsWith(u':')) segment = u"p"_s;
    return segments.join(u'/');
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Each entry as its path, with "/*" when it also covers the paths below it.
QStringList described(const QList<PathEntry>& entries) {
    QStringList paths;
    for (const PathEntry& entry : entries) paths << entry.path + (entry.below ? u"/*"_s : QString());
    return sorted(paths);
}

}  // namespace

TEST(AppPages, EveryDeclaredPageIsReachedThroughTheTableExactlyOnce) {
    const std::vector<const AppPage*>& pages = declaredPages();
    const QStringList patterns = routePatterns(appRoutes([](const ScreenRequest&) { return new QWidget; }));
    const RouteMatcher matcher{appRoutes([](const ScreenRequest&) { return new QWidget; })};
    QSet<QString> declared;
    for (const AppPage* page : pages) {
        SCOPED_TRACE(page->path.toStdString());
        EXPECT_FALSE(declared.contains(page->path)) << "declared twice";
        declared.insert(page->path);
        if (isArea(*page)) {
            EXPECT_EQ(patterns.count(page->path), 0) << "an area is no route";
            // The count above compares patterns as text; this also catches a route with a
            // parameter that would accept the area's path.
            EXPECT_FALSE(matcher.match(parseLocation(page->path)).has_value());
            continue;
        }
        EXPECT_EQ(patterns.count(page->path), 1);
        // No route before it takes its locations.
        const auto match = matcher.match(parseLocation(sampleOf(page->path)));
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->routePath, page->path);
        EXPECT_TRUE(page->opens.screen || page->chooses || page->redirect);
    }
    // The way back: a route that no page declares fails here.
    for (const QString& pattern : patterns) EXPECT_TRUE(declared.contains(pattern)) << pattern.toStdString();
}

// The edition scope and the guard's tables as the declarations give them, entry for entry.
TEST(AppPages, TheDeclarationsGiveTheEditionScopeAndTheGuardsTables) {
    const AccessTables& tables = AccessTables::declared();
    EXPECT_EQ(
        described(tables.hiddenByEdition),
        sorted({"/admin/hr/*", "/admin/reports/hr/*", "/employee/*", "/admin/fulfillment/*", "/merchant/fulfillment/*",
                "/admin/reports/inventory/*", "/admin/inter-company/*", "/admin/kpi/*", "/reset-password/*",
                "/mobile/reset-password/*", "/admin/sales-commissions/*", "/admin/notifications/*"}));
    // The ten paths that customer service and hub managers are both sent away from; each role adds
    // two of its own below.
    const QStringList staffLimits{"/platform",     "/admin-accounting",         "/admin/merchant-settlement",
                                  "/admin/ledger", "/admin/reports/accounting", "/admin/sales-commissions",
                                  "/admin/kpi",    "/admin/audit-security",     "/admin/users",
                                  "/integrations"};
    EXPECT_EQ(sorted(tables.sentAway.value(u"customer_service"_s)),
              sorted(staffLimits + QStringList{"/shipments/deleted", "/zones"}));
    EXPECT_EQ(sorted(tables.sentAway.value(u"hub_manager"_s)),
              sorted(staffLimits + QStringList{"/admin/feedback", "/admin/notifications"}));
    EXPECT_EQ(sorted(tables.sentAway.value(u"merchant"_s)),
              sorted({"/warehouse", "/zones", "/shipments/deleted", "/admin", "/platform", "/integrations"}));
    // Looking up a role that is absent gives an empty list, and a surplus role would go unnoticed
    // above, so the set of roles is compared too.
    EXPECT_EQ(sorted(tables.sentAway.keys()), sorted({"customer_service", "hub_manager", "merchant"}));

    EXPECT_EQ(described(tables.openToEveryRole), sorted({"/training", "/feedback/*"}));
    EXPECT_EQ(described(tables.confinedTo.value(u"employee"_s)), QStringList{"/employee"});
    EXPECT_EQ(described(tables.confinedTo.value(u"finance"_s)),
              sorted({"/finance/*", "/admin/ledger", "/admin/merchant-settlement", "/admin/reports/accounting",
                      "/admin/reports"}));
    EXPECT_EQ(sorted(tables.confinedTo.keys()), sorted({"employee", "finance"}));
    for (const char* role : {"operation", "hub_manager", "customer_service"}) {
        SCOPED_TRACE(role);
        EXPECT_EQ(described(tables.keptFrom.value(QString::fromUtf8(role))),
                  sorted({"/admin-accounting", "/admin/ledger", "/admin/merchant-settlement", "/admin/merchant-pricing",
                          "/finance/invoices/*"}));
    }
    EXPECT_EQ(tables.keptFrom.size(), 3);
}

// A slash inside a value is encoded, so "a/b" stays one segment, "a%2Fb". In a query "&", "=" and
// "+" are encoded and a space becomes "%20", so the value cannot be split into further items.
TEST(AppPages, ALocationFillsEachParameterWithOneEncodedSegment) {
    const struct Case {
        const char* name;
        const AppPage& page;
        QStringList values;
        QueryItems query;
        QString location;
    } cases[] = {
        {"no parameter", shipmentsPage, {}, {}, u"/shipments"_s},
        {"a query value", shipmentsPage, {}, {{u"q"_s, u"a&b=c d+e"_s}}, u"/shipments?q=a%26b%3Dc%20d%2Be"_s},
        {"two parameters", branchWorkspacePage, {u"a/b"_s, u"overview"_s}, {}, u"/branches/a%2Fb/overview"_s},
        {"an empty value leaves an empty segment", shipmentDetailsPage, {u""_s}, {}, u"/shipments/"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.page.location(c.values, c.query), c.location);
    }
    // The stem is the path before its first parameter; a page without parameters is its own stem.
    EXPECT_EQ(branchWorkspacePage.stem(), u"/branches"_s);
    EXPECT_EQ(shipmentsPage.stem(), u"/shipments"_s);
}
