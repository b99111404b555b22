/*
 * Checks how a courier's shipments are ordered and how their places become distances and map
 * links. The base order needs no position, nearest first sorts from the courier's position, and a
 * road order comes from the backend's list of stops. Coordinates pass two different tests on the
 * way, present and valid, and which one a function uses decides what happens to a shipment at
 * (0,0). Only the road route request needs a backend; the rest works on shipments built in memory.
 */
#include "core/localization/app_locale_registry.h"
#include "features/courier/data/services/courier_map_links.h"
#include "features/courier/data/services/courier_road_route.h"
#include "features/courier/data/services/courier_route_ordering.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment/shipment_ids.h"
#include "support/json_assertions.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <cmath>
#include <limits>

using namespace tarvo;

namespace {

// The coordinates are written after extra has been merged, so they win over any given there. A
// missing one is not written at all.
Shipment located(const QString& id, std::optional<double> latitude, std::optional<double> longitude,
                 const char* extra = "{}") {
    Json row = shipmentRow(id, extra);
    if (latitude) row["customer_latitude"] = *latitude;
    if (longitude) row["customer_longitude"] = *longitude;
    return Shipment::fromJson(row);
}

const CourierPosition cairo{30.0444, 31.2357};

}  // namespace

// The unit is picked before rounding, so 999 reads "1000 m" and not "1.0 km". The decimal works
// the same way: 9960 m is 9.96 km, below ten, and so keeps its decimal as "10.0 km", while 12340 m
// gives "12 km". One metre shows as 10 m, never as 0.
TEST(CourierRouteOrdering, DistancesReadInWholeTensOfMetresBelowAKilometreAndInKilometresFromThere) {
    struct Case {
        double meters;
        QString en;
        QString ar;
    } cases[] = {
        {1, u"10 m"_s, u"10 متر"_s},          {14, u"10 m"_s, u"10 متر"_s},
        {15, u"20 m"_s, u"20 متر"_s},         {995, u"1000 m"_s, u"1000 متر"_s},
        {999, u"1000 m"_s, u"1000 متر"_s},    {1000, u"1.0 km"_s, u"1.0 كم"_s},
        {1500, u"1.5 km"_s, u"1.5 كم"_s},     {9960, u"10.0 km"_s, u"10.0 كم"_s},
        {12340, u"12 km"_s, u"12 كم"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meters);
        // The formatter is given no language and follows the registry, so the locale has to be set
        // before each call.
        AppLocaleRegistry::update(u"en"_s);
        EXPECT_EQ(formatCourierDistance(c.meters), c.en);
        AppLocaleRegistry::update(u"ar"_s);
        EXPECT_EQ(formatCourierDistance(c.meters), c.ar);
    }
}

TEST(CourierRouteOrdering, HaversineOnTheEarthsSphere) {
    EXPECT_DOUBLE_EQ(courierDistanceMeters(cairo, cairo.latitude, cairo.longitude), 0);
    // One degree of latitude is a 360th of the circumference of a 6,371 km sphere.
    EXPECT_NEAR(courierDistanceMeters({0, 0}, 1, 0), 12742000 * 3.141592653589793 / 360, 1e-6);
    // Cairo to Alexandria, about 180 km as the crow flies.
    EXPECT_NEAR(courierDistanceMeters(cairo, 31.2001, 29.9187), 179800, 1500);
}

// Present asks only whether both numbers exist. Valid also asks that they are finite, within 90
// and 180 degrees with the limits included, and not both zero.
TEST(CourierRouteOrdering, CoordinatesArePresentWhenBothExistButValidOnlyWhenAPointCanBeReached) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::optional<double> latitude, longitude;
        bool present, valid;
    } cases[] = {
        {"a place", 30.1, 31.2, true, true},
        {"(0,0) is present but no place", 0.0, 0.0, true, false},
        {"latitude 0 alone is a place", 0.0, 31.2, true, true},
        {"only a latitude", 30.1, std::nullopt, false, false},
        {"latitude beyond 90", 90.5, 31.2, true, false},
        {"longitude -180 is a place", 10.0, -180.0, true, true},
        {"longitude beyond 180", 10.0, 180.5, true, false},
        {"not a number", nan, 31.2, true, false},
        {"infinite", 30.1, inf, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shipment shipment = located(u"s"_s, std::nullopt, std::nullopt);
        // Set on the shipment itself so that NaN and infinity reach the checks without going
        // through JSON.
        shipment.customerLatitude = c.latitude;
        shipment.customerLongitude = c.longitude;
        EXPECT_EQ(shipmentCoordinatesPresent(shipment), c.present);
        EXPECT_EQ(shipmentHasCoordinates(shipment), c.valid);
        // A distance exists exactly when the coordinates are valid, and never without a courier
        // position.
        EXPECT_EQ(shipmentDistanceMeters(shipment, cairo).has_value(), c.valid);
        EXPECT_FALSE(shipmentDistanceMeters(shipment, std::nullopt).has_value());
    }
}

TEST(CourierRouteOrdering, TheBaseOrderPutsPinnedShipmentsFirstThenCityAreaAndAddressAndKeepsTies) {
    const QList<Shipment> shipments{
        located(u"unpinned"_s, std::nullopt, std::nullopt, R"({"customer_city":"Alex"})"),
        located(u"giza"_s, 30.0, 31.2, R"({"customer_city":"Giza"})"),
        located(u"zero"_s, 0.0, 0.0, R"({"customer_city":"Cairo","customer_area":"Zamalek"})"),
        located(u"cairo-no-area"_s, 30.0, 31.2, R"({"customer_city":"Cairo","customer_address":"B St"})"),
        located(u"tie-1"_s, 30.0, 31.2, R"({"customer_city":"Cairo","customer_area":"Dokki","customer_address":"A"})"),
        located(u"tie-2"_s, 30.1, 31.3, R"({"customer_city":"Cairo","customer_area":"Dokki","customer_address":"A"})"),
        located(u"cairo-no-area-a"_s, 30.0, 31.2, R"({"customer_city":"Cairo","customer_address":"A St"})"),
    };
    // The shipment at (0,0) counts as pinned here, because presence is enough, and takes its place
    // by city and area. A missing area sorts before "Dokki", and "A St" before "B St". Alex would
    // come first by name but goes last, as it has no pin.
    const QStringList expected{u"cairo-no-area-a"_s, u"cairo-no-area"_s, u"tie-1"_s, u"tie-2"_s,
                               u"zero"_s, u"giza"_s, u"unpinned"_s};
    EXPECT_EQ(shipmentIds(sortByRoutePriority(shipments)), expected);
    // Equal redraws give the same order, and so the same location signature, whichever way ties came in.
    QList<Shipment> swapped = shipments;
    // Items 4 and 5 are tie-1 and tie-2, alike in city, area and address. Swapped in the input
    // they come out swapped, so the sort has to be a stable one.
    swapped.swapItemsAt(4, 5);
    EXPECT_EQ(shipmentIds(sortByRoutePriority(swapped)),
              (QStringList{u"cairo-no-area-a"_s, u"cairo-no-area"_s, u"tie-2"_s, u"tie-1"_s, u"zero"_s, u"giza"_s,
                           u"unpinned"_s}));
    // The signature is the ids in the order given, joined by a bar, so a change of order alone
    // changes it.
    EXPECT_EQ(routeLocationSignature(sortByRoutePriority(shipments)), expected.join(u'|'));
}

TEST(CourierRouteOrdering, NearestFirstSortsPlacesByDistanceTiesInInputOrderAndTheRestLastAsGiven) {
    const QList<Shipment> shipments{
        located(u"far"_s, 31.2, 29.9),          located(u"none"_s, std::nullopt, std::nullopt),
        located(u"near-a"_s, 30.05, 31.24),     located(u"zero"_s, 0.0, 0.0),
        located(u"near-b"_s, 30.05, 31.24),     located(u"mid"_s, 30.2, 31.5),
    };
    // Unlike in the base order, (0,0) is no place here and joins the shipment without coordinates
    // at the end. near-a and near-b share one point about 750 m away, mid is some 31 km off and
    // far about 180 km.
    EXPECT_EQ(shipmentIds(orderShipmentsByDistance(shipments, cairo)),
              (QStringList{u"near-a"_s, u"near-b"_s, u"mid"_s, u"far"_s, u"none"_s, u"zero"_s}));
}

TEST(CourierRouteOrdering, ARoadOrderRanksTheShipmentsItListsAndLeavesTheOthersInTheirOrderAfterThem) {
    // All four share one point, so distance cannot explain any order seen below.
    const QList<Shipment> shipments{located(u"a"_s, 1.0, 1.0), located(u"b"_s, 1.0, 1.0), located(u"c"_s, 1.0, 1.0),
                                    located(u"d"_s, 1.0, 1.0)};
    EXPECT_EQ(shipmentIds(applyRoadOrder(shipments, {u"c"_s, u"a"_s})), (QStringList{u"c"_s, u"a"_s, u"b"_s, u"d"_s}));
    // A stop listed twice takes its later place.
    EXPECT_EQ(shipmentIds(applyRoadOrder(shipments, {u"d"_s, u"b"_s, u"x"_s, u"d"_s})),
              (QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s}));
    EXPECT_EQ(shipmentIds(applyRoadOrder(shipments, {})), shipmentIds(shipments));
}

// Entries without a usable id are skipped one by one and the number 7 becomes the text "7", so a
// few bad stops do not spoil the rest. An empty list, a list of the wrong type or one outside data
// gives no order at all instead of an empty one.
TEST(CourierRoadRoute, OnlyAnAnswerWithStopsGivesAnOrderAndEveryFailureGivesNone) {
    struct Case {
        const char* answer;
        std::optional<QList<QString>> ids;
    } cases[] = {
        {R"({"data":{"stops":[{"shipment_id":"s2"},{"shipment_id":7},"x",{"eta":3},{"shipment_id":null},{"shipment_id":"s1"}]}})",
         QList<QString>{u"s2"_s, u"7"_s, u"s1"_s}},
        {R"({"data":{"stops":[]}})", std::nullopt},
        {R"({"data":{"stops":{"shipment_id":"s1"}}})", std::nullopt},
        {R"({"data":{}})", std::nullopt},
        {R"({"data":[{"shipment_id":"s1"}]})", std::nullopt},
        {R"({"stops":[{"shipment_id":"s1"}]})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(CourierRoadRoute::stopsOf(Json::parse(c.answer)), c.ids);
    }
}

// TEST_F names its suite after the fixture class, and CourierRoadRoute is already used by a plain
// TEST. GoogleTest does not let one suite mix the two, hence a class of its own.
class CourierRoadRouteRequest : public ShipmentBackendTest {};

TEST_F(CourierRoadRouteRequest, SendsOnlyThePositionAndAFailedRequestIsNoOrder) {
    backend.on("POST", u"/api/v1/courier/route/optimize"_s)
        .reply(200, R"({"data":{"stops":[{"shipment_id":"s3"},{"shipment_id":"s1"}]}})")
        .reply(500, R"({"message":"down"})");
    const CourierRoadRoute route;
    EXPECT_EQ(waitForTask(route.optimize(30.05, 31.24)), (QList<QString>{u"s3"_s, u"s1"_s}));
    EXPECT_THAT(backend.requests()[0].body, JsonIs(R"({"latitude":30.05,"longitude":31.24})"));
    // The second reply, the 500, comes back as an empty optional, the same result as an answer
    // without stops, so a caller has one case to handle.
    EXPECT_EQ(waitForTask(route.optimize(30.05, 31.24)), std::nullopt);
}

TEST(CourierMapLinks, OneStopIsASearchByItsCoordinatesElseByItsAddress) {
    EXPECT_EQ(courierMapSearchLink(located(u"a"_s, 30.0444, 31.2357)),
              u"https://www.google.com/maps/search/?api=1&query=30.0444,31.2357"_s);
    // Presence is enough for a link, so (0,0) is searched as a point and does not fall back to the
    // address.
    EXPECT_EQ(courierMapSearchLink(located(u"z"_s, 0.0, 0.0)), u"https://www.google.com/maps/search/?api=1&query=0,0"_s);
    // The ampersand has to be escaped as %26, or it would end the query parameter and cut the
    // address short.
    EXPECT_EQ(courierMapSearchLink(located(u"b"_s, std::nullopt, std::nullopt,
                                           R"({"customer_address":"12 Nile St & Co","customer_city":"Giza"})")),
              u"https://www.google.com/maps/search/?api=1&query=12%20Nile%20St%20%26%20Co%2C%20Giza"_s);
    EXPECT_EQ(courierMapQuery(located(u"c"_s, std::nullopt, std::nullopt, R"({"customer_city":"Giza"})")),
              u"12 Nile St, Giza, Giza"_s);
    EXPECT_EQ(courierMapQuery(located(u"d"_s, std::nullopt, std::nullopt, R"({"customer_city":"Giza","customer_area":"Dokki"})")),
              u"12 Nile St, Dokki, Giza"_s);
}

TEST(CourierMapLinks, TheSuggestedRouteDrivesToTheTenthStopThroughTheNineBefore) {
    QList<Shipment> twelve;
    // The stops lie at 30.01, 30.02 and so on up to 30.12, so a latitude tells which stop ended up
    // where in the link.
    for (int n = 1; n <= 12; ++n) twelve << located(u"s%1"_s.arg(n), 30 + n / 100.0, 31.0);
    // With true the list is taken as already ordered. The tenth stop, 30.1, becomes the
    // destination and the first nine the waypoints; the last two are left out.
    const QString link = *courierSuggestedRouteLink(twelve, true);
    const QUrlQuery query(QUrl(link).query());
    EXPECT_TRUE(link.startsWith(u"https://www.google.com/maps/dir/?api=1&travelmode=driving&destination="_s));
    EXPECT_EQ(query.queryItemValue(u"destination"_s, QUrl::FullyDecoded), u"30.1,31"_s);
    const QStringList waypoints = query.queryItemValue(u"waypoints"_s, QUrl::FullyDecoded).split(u'|');
    ASSERT_EQ(waypoints.size(), 9);
    EXPECT_EQ(waypoints.first(), u"30.01,31"_s);
    EXPECT_EQ(waypoints.last(), u"30.09,31"_s);

    // A single stop is the destination, and the link then has no waypoints parameter.
    EXPECT_EQ(*courierSuggestedRouteLink({twelve.first()}, false),
              u"https://www.google.com/maps/dir/?api=1&travelmode=driving&destination=30.01%2C31"_s);
    EXPECT_EQ(courierSuggestedRouteLink({}, false), std::nullopt);
    // Not yet ordered: the base order first, pinned stops before the others.
    const QList<Shipment> mixed{located(u"u"_s, std::nullopt, std::nullopt, R"({"customer_city":"Alex"})"),
                                located(u"p"_s, 30.5, 31.5)};
    // With false the list is sorted first: p has a pin and moves ahead of u, which makes p the
    // waypoint and leaves u as the destination.
    EXPECT_EQ(QUrlQuery(QUrl(*courierSuggestedRouteLink(mixed, false)).query()).queryItemValue(u"waypoints"_s, QUrl::FullyDecoded),
              u"30.5,31.5"_s);
}
