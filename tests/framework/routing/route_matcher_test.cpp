/*
 * Table-driven checks of how a location string is split into path, segments, query and fragment,
 * and of how the parsed result is matched against a tree of routes. Match rows go through
 * parseLocation first, so a parsing mistake can surface in the matcher tests as well. The order of
 * the route table matters: some rows pass only if an earlier route takes a path that a later one
 * would fit too.
 */
#include "framework/routing/route_matcher.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {
// One row: the raw location and the parts expected from it. The path keeps its percent escapes
// while segments, query and fragment are decoded, so /p/a%2Fb stays unchanged as a path but gives
// the segments p and a/b.
struct ParseCase {
    const char* location;
    const char* path;
    QStringList segments;
    QueryItems query;
    const char* fragment;
};

TEST(ParseLocation, SplitsAndDecodesPathQueryAndFragment) {
    // Query items keep their order and their duplicates, so q may appear twice. Only the first
    // equals sign splits an item: k=v=w gives the value v=w. The empty item between two ampersands
    // is dropped, while =v is kept under an empty key. Malformed escapes such as %zz or %4 stay as
    // typed.
    const ParseCase cases[] = {
        {"/shipments", "/shipments", {"shipments"}, {}, ""},
        {"/shipments/", "/shipments", {"shipments"}, {}, ""},
        {"", "/", {}, {}, ""},
        {"/", "/", {}, {}, ""},
        {"/a//b/", "/a/b", {"a", "b"}, {}, ""},
        {"/p/a%2Fb", "/p/a%2Fb", {"p", "a/b"}, {}, ""},  // an encoded slash stays inside its segment
        {"/p/a+b", "/p/a+b", {"p", "a+b"}, {}, ""},      // "+" is a space only in the query
        {"/n/%D8%B9%D9%84%D9%8A", "/n/%D8%B9%D9%84%D9%8A", {"n", "علي"}, {}, ""},
        {"/n/علي", "/n/علي", {"n", "علي"}, {}, ""},
        {"/s?q=a+b&q=c%2Bd&tag=%20x", "/s", {"s"}, {{"q", "a b"}, {"q", "c+d"}, {"tag", " x"}}, ""},
        {"/s?flag&&=v&k=", "/s", {"s"}, {{"flag", ""}, {"", "v"}, {"k", ""}}, ""},
        {"/s?k=v=w&a%20key=1", "/s", {"s"}, {{"k", "v=w"}, {"a key", "1"}}, ""},
        {"/s?x=%zz&y=%4&z=100%", "/s", {"s"}, {{"x", "%zz"}, {"y", "%4"}, {"z", "100%"}}, ""},
        {"/s?x=%41%62", "/s", {"s"}, {{"x", "Ab"}}, ""},
        {"/s?", "/s", {"s"}, {}, ""},
        {"/s?a=1#sec%20two", "/s", {"s"}, {{"a", "1"}}, "sec two"},
        {"/s#frag?not=query", "/s", {"s"}, {}, "frag?not=query"},
        {"/s/?a=1", "/s", {"s"}, {{"a", "1"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const ParsedLocation parsed = parseLocation(QString::fromUtf8(c.location));
        EXPECT_EQ(parsed.path, QString::fromUtf8(c.path));
        EXPECT_EQ(parsed.segments, c.segments);
        EXPECT_EQ(parsed.query, c.query);
        EXPECT_EQ(parsed.fragment, QString::fromUtf8(c.fragment));
    }
}

// Leaves the page builder unset, as matching is checked here by path, name and parameters.
Route named(const char* path, const char* name, std::vector<Route> children = {}) {
    return Route{.path = path, .name = name, .children = std::move(children)};
}

// /shipments/new fits the :id child, the new child and a later top-level route, and the :id child
// comes first. The child /about starts with a slash, so it is not joined to /settings: /about
// matches and /settings/about does not.
std::vector<Route> routeTable() {
    return {
        named("/", "home"),
        named("/shipments", "shipments",
              {named(":id", "shipment", {named("edit", "shipmentEdit")}), named("new", "newShipment")}),
        named("/shipments/new", "laterNewShipment"),
        named("/settings", "settings", {named("/about", "about")}),
        named("/users/:userId/orders/:orderId", "order"),
        named("/pairs/:first", "firstPair"),
        named("/pairs/:second", "secondPair"),
    };
}

struct MatchCase {
    const char* location;
    const char* routePath;  // empty: no route matches
    QStringList chain;      // route names, outermost first
    QMap<QString, QString> parameters;
};

TEST(RouteMatcher, MatchesInDeclarationOrderWithNestingAndParameters) {
    const RouteMatcher matcher(routeTable());
    // The whole path must be used up. /shipments/42/unknown has a segment left over after two
    // levels and /users/7/orders is one segment short, so neither matches. Letter case counts too.
    const MatchCase cases[] = {
        {"/", "/", {"home"}, {}},
        {"", "/", {"home"}, {}},
        {"/shipments", "/shipments", {"shipments"}, {}},
        {"/shipments/", "/shipments", {"shipments"}, {}},
        {"/shipments/42", "/shipments/:id", {"shipments", "shipment"}, {{"id", "42"}}},
        {"/shipments/42/edit", "/shipments/:id/edit", {"shipments", "shipment", "shipmentEdit"}, {{"id", "42"}}},
        {"/shipments/new", "/shipments/:id", {"shipments", "shipment"}, {{"id", "new"}}},  // first match wins
        {"/shipments/a%20b?x=1#f", "/shipments/:id", {"shipments", "shipment"}, {{"id", "a b"}}},
        {"/shipments/a%2Fb", "/shipments/:id", {"shipments", "shipment"}, {{"id", "a/b"}}},
        {"/about", "/about", {"settings", "about"}, {}},  // absolute child keeps its parent
        {"/users/7/orders/9", "/users/:userId/orders/:orderId", {"order"}, {{"userId", "7"}, {"orderId", "9"}}},
        {"/pairs/x", "/pairs/:first", {"firstPair"}, {{"first", "x"}}},
        {"/shipments/42/unknown", "", {}, {}},
        {"/settings/about", "", {}, {}},
        {"/Shipments", "", {}, {}},
        {"/users/7/orders", "", {}, {}},
        {"/nowhere", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        const auto match = matcher.match(parseLocation(QString::fromUtf8(c.location)));
        // A row without a route path expects no match; its chain and parameters are not looked at,
        // and the checks below would dereference an empty optional.
        if (QByteArray(c.routePath).isEmpty()) {
            EXPECT_FALSE(match.has_value());
            continue;
        }
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->routePath, QString::fromUtf8(c.routePath));
        QStringList chain;
        for (const Route* route : match->chain) chain << route->name;
        EXPECT_EQ(chain, c.chain);
        EXPECT_EQ(match->parameters, c.parameters);
    }
}

TEST(RouteMatcher, RootChildrenAndEmptyTables) {
    // Joining a child to the root must not double the slash: / and inbox give /inbox.
    const RouteMatcher nested({named("/", "root", {named("inbox", "inbox")})});
    const auto inbox = nested.match(parseLocation("/inbox"));
    ASSERT_TRUE(inbox.has_value());
    EXPECT_EQ(inbox->routePath, "/inbox");

    const RouteMatcher empty({});
    EXPECT_FALSE(empty.match(parseLocation("/")).has_value());
}
}  // namespace
