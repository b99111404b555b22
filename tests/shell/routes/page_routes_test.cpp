/*
 * Checks that the route helpers and the real route table agree: a location built from an id or a
 * search text must be matched to the expected page and give that text back unchanged. The fixture
 * puts the table behind an AppRouter with blank widgets as pages and counts its currentChanged
 * signals. open() uses that count to wait until a navigation has arrived before it reads the
 * state.
 */
#include "core/router/app_routes.h"
#include "core/router/page_routes.h"
#include "core/router/screen_request.h"
#include "framework/routing/app_router.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

using namespace tarvo;

namespace {

// The real route table behind a router whose pages are blank.
class PageRoutesTest : public ::testing::Test {
protected:
    PageRoutesTest() : router(RouterConfig{.routes = appRoutes([](const ScreenRequest&) { return new QWidget; })}) {
        QObject::connect(&router, &AppRouter::currentChanged, [this](PageKind) { ++shown; });
    }

    // The state the router settles on for the location.
    RouteState open(const QString& location) {
        // Read before go(), so a change signalled from inside go() itself still counts as new. If
        // the wait runs out, the test is marked failed but goes on with whatever state the router
        // holds.
        const int before = shown;
        router.go(location);
        EXPECT_TRUE(waitUntil([&] { return shown > before; }));
        return router.currentState();
    }

    int shown = 0;
    AppRouter router;
};

}  // namespace

// Whatever a shipment or complaint id holds, its details page opens on that id alone: no other page, no query.
TEST_F(PageRoutesTest, AnIdOpensItsDetailsPageAsOneSegment) {
    const struct {
        QString (*route)(const QString&);
        QString routePath;
    } pages[] = {{shipmentDetailsRoute, u"/shipments/:id"_s}, {complaintDetailRoute, u"/admin/complaints/:id"_s}};
    for (const auto& page : pages) {
        // After the plain S-42, the ids carry characters that mean something in a URL or lie
        // outside ASCII. In 50%25 the percent sign is part of the id: decoded once too often, it
        // would come back as 50%.
        for (const QString& id : {u"S-42"_s, u"a/b"_s, u"x?status=void"_s, u"y#top"_s, u"with spaces"_s, u"شحنة ١٢"_s,
                                 u"50%25"_s, u"a+b"_s, u".."_s}) {
            SCOPED_TRACE((page.routePath + u" "_s + id).toStdString());
            const RouteState state = open(page.route(id));
            ASSERT_FALSE(state.error.has_value());
            EXPECT_EQ(state.routePath, page.routePath);
            EXPECT_EQ(state.pathParameters.value(u"id"_s), id);
            EXPECT_TRUE(state.query.isEmpty());
            EXPECT_TRUE(state.fragment.isEmpty());
        }
    }
}

TEST_F(PageRoutesTest, ASuggestionIdOpensItsDetailsAsOneSegment) {
    for (const QString& id : {u"s-1"_s, u"a/b"_s, u"x?scope=mine"_s, u"y#top"_s}) {
        SCOPED_TRACE(id.toStdString());
        const RouteState state = open(suggestionDetailRoute(id));
        ASSERT_FALSE(state.error.has_value());
        EXPECT_EQ(state.routePath, u"/feedback/suggestions/:id"_s);
        EXPECT_EQ(state.pathParameters.value(u"id"_s), id);
        EXPECT_TRUE(state.query.isEmpty());
    }
    EXPECT_EQ(feedbackBoardRoute(), u"/feedback"_s);
    // The pairs keep the order given, scope before page, not alphabetical order.
    EXPECT_EQ(feedbackBoardRoute({{u"scope"_s, u"mine"_s}, {u"page"_s, u"3"_s}}), u"/feedback?scope=mine&page=3"_s);
}

TEST_F(PageRoutesTest, QueryValuesArriveAsTyped) {
    const struct {
        QString location;
        QString routePath;
        QString key;
        QString value;
    } cases[] = {
        {shipmentSearchRoute(u"+20 100&x=1"_s), u"/shipments"_s, u"q"_s, u"+20 100&x=1"_s},
        {shipmentSearchRoute(u"٠١٢٣#ش"_s), u"/shipments"_s, u"q"_s, u"٠١٢٣#ش"_s},
        {trackingRoute(u"AWB 7/8?"_s), u"/tracking"_s, u"awb"_s, u"AWB 7/8?"_s},
        {companySiteJoinRequestsRoute(), u"/admin/company-site"_s, u"tab"_s, u"requests"_s},
        {feedbackBoardRoute({{u"q"_s, u"a&b=c#d"_s}}), u"/feedback"_s, u"q"_s, u"a&b=c#d"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        const RouteState state = open(c.location);
        ASSERT_FALSE(state.error.has_value());
        EXPECT_EQ(state.routePath, c.routePath);
        // Exactly one pair: with its & unescaped, +20 100&x=1 would arrive as q and a second key
        // x.
        ASSERT_EQ(state.query.size(), 1);
        EXPECT_EQ(state.queryValue(c.key), c.value);
    }
}
