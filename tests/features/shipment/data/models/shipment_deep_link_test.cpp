/*
 * Checks shipment links in both directions, from query text to filter and from filter to link.
 * Reading ignores unusable keys and gives no filter when none is left. Writing puts out just the
 * fields a link can carry, percent-encoded and in a fixed order. The last test joins the two,
 * passing a written link through the same decoding the route applies and expecting an equal filter
 * back.
 */
#include "features/shipment/data/models/shipment_deep_link.h"
#include "features/shipment/data/models/shipment_query.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

using namespace tarvo;

namespace {

using Query = QMap<QString, QString>;

TEST(ShipmentDeepLinkQuery, ALinkWithoutAnyFilterGivesNone) {
    const Query cases[] = {
        {},
        {{"q", "   "}},
        {{"s", "bogus, ,"}},
        {{"att", "0"}},
        {{"att", "-3"}},
        {{"att", "two"}},
        {{"un", "true"}},
        {{"ub", ""}, {"rb", "not-a-date"}},
        {{"view", "runsheets"}, {"bucket", "late"}},
    };
    for (const Query& query : cases) {
        SCOPED_TRACE(QStringList(query.keys()).join(",").toStdString() + " = " +
                     QStringList(query.values()).join(",").toStdString());
        EXPECT_FALSE(parseShipmentDeepLinkQuery(query).has_value());
    }
}

TEST(ShipmentDeepLinkQuery, EachKeyAloneIsAFilter) {
    const struct {
        Query query;
        // The checks capture nothing, so they convert to a plain function pointer.
        bool (*holds)(const ShipmentQuery&);
    } cases[] = {
        {{{"s", " outForDelivery ,lost,out_for_delivery"}},
         [](const ShipmentQuery& q) {
             // The two spellings of out for delivery give one entry, placed where the first of
             // them stood.
             return q.statuses == QList<ShipmentStatus>{ShipmentStatus::outForDelivery, ShipmentStatus::lost};
         }},
        {{{"att", "3"}}, [](const ShipmentQuery& q) { return q.minAttempts == 3; }},
        {{{"un", "1"}}, [](const ShipmentQuery& q) { return q.unassignedOnly; }},
        {{{"ub", "2024-05-01"}},
         [](const ShipmentQuery& q) { return q.updatedBefore && q.updatedBefore->date() == QDate(2024, 5, 1); }},
        {{{"rb", "2024-05-01T10:30:00"}},
         [](const ShipmentQuery& q) { return q.rescheduledBefore && q.rescheduledBefore->time() == QTime(10, 30); }},
        {{{"q", "  Nasr City "}}, [](const ShipmentQuery& q) { return q.search == "Nasr City"; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.query.firstKey().toStdString());
        const auto query = parseShipmentDeepLinkQuery(row.query);
        ASSERT_TRUE(query.has_value());
        EXPECT_TRUE(row.holds(*query));
        // These fields have no key in the cases above and must hold the same values for each link.
        EXPECT_FALSE(query->assignedOnly);
        EXPECT_FALSE(query->inTransitToBranchOnly);
        EXPECT_EQ(query->rowState, ShipmentRowState::active);
        EXPECT_EQ(query->sortField, ShipmentSortField::createdAt);
        EXPECT_EQ(query->sortDirection, SortDirection::desc);
        EXPECT_EQ(query->pageSize, 50);
    }
}

// The link's query as the route hands it over: decoded.
Query routeQuery(const QString& link) {
    Query query;
    // The query is split into pairs before the values are decoded, so an encoded & or = inside a
    // value does not cut it. A repeated name would keep its last value, as the map holds one per
    // key.
    for (const auto& [name, value] : QUrlQuery(QUrl(link).query()).queryItems(QUrl::FullyDecoded)) query.insert(name, value);
    return query;
}

TEST(ShipmentDeepLinkUri, OnlyTheLinkFieldsTravelInTheirOrder) {
    ShipmentQuery dispatch;
    dispatch.statuses = {ShipmentStatus::rescheduled, ShipmentStatus::outForDelivery};
    dispatch.minAttempts = 2;
    dispatch.unassignedOnly = true;
    // Merchant, courier assignment and city are set to show that they stay out of the link.
    // Statuses keep the order of the list and are written in snake case.
    dispatch.merchantId = u"m1"_s;
    dispatch.assignedOnly = true;
    dispatch.city = u"Giza"_s;
    EXPECT_EQ(shipmentDeepLinkUri(dispatch), u"/shipments?s=rescheduled,out_for_delivery&att=2&un=1"_s);
    // With nothing to carry, the link has no question mark either.
    EXPECT_EQ(shipmentDeepLinkUri(ShipmentQuery()), u"/shipments"_s);

    ShipmentQuery searched;
    // Each special character would change the link if left bare: & and = would split the value.
    // The é becomes its two UTF-8 bytes, %C3%A9.
    searched.search = u"a b&c=d/é"_s;
    const QString link = shipmentDeepLinkUri(searched);
    EXPECT_EQ(link, u"/shipments?q=a%20b%26c%3Dd%2F%C3%A9"_s);
    EXPECT_EQ(routeQuery(link).value(u"q"_s), searched.search);
}

TEST(ShipmentDeepLinkUri, ALinkReadsBackAsTheFilterItCarries) {
    ShipmentQuery query;
    query.statuses = {ShipmentStatus::lost, ShipmentStatus::pendingPickup};
    query.minAttempts = 4;
    query.unassignedOnly = true;
    query.updatedBefore = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    // The offset is in seconds, so this is 08:30 at +02:00, or 06:30 UTC. Together with the UTC
    // date above, it shows that a link keeps the moment whatever the offset.
    query.rescheduledBefore = QDateTime(QDate(2024, 6, 2), QTime(8, 30), Qt::OffsetFromUTC, 7200);
    // Holds a space and a plus sign, which must not be taken for one another on the way back.
    query.search = u"AWB 7+8"_s;
    const auto readBack = parseShipmentDeepLinkQuery(routeQuery(shipmentDeepLinkUri(query)));
    ASSERT_TRUE(readBack.has_value());
    EXPECT_EQ(*readBack, query);
}

}  // namespace
