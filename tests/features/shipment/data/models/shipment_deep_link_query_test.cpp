/*
 * Checks how the query part of a shipment link becomes a list filter. Keys that are unknown, blank
 * or unreadable are ignored, and a link left with no usable key gives no filter at all rather than
 * an empty one. A single usable key is enough, and the fields it doesn't name hold fixed values.
 */
#include "features/shipment/data/models/shipment_deep_link_query.h"
#include "features/shipment/data/models/shipment_query.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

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
        // A plain function pointer is enough because the checks capture nothing; a lambda with
        // captures would not convert to it.
        bool (*holds)(const ShipmentQuery&);
    } cases[] = {
        {{{"s", " outForDelivery ,lost,out_for_delivery"}},
         [](const ShipmentQuery& q) {
             // Both spellings of a status are read, and outForDelivery and out_for_delivery are
             // the same one, so three entries give two statuses in the order of first appearance.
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
        // No link in these cases sets the fields below, so they must come out the same whichever
        // key was given.
        EXPECT_FALSE(query->assignedOnly);
        EXPECT_FALSE(query->inTransitToBranch);
        EXPECT_TRUE(query->activeOnly);
        EXPECT_TRUE(query->newestFirst);
        EXPECT_EQ(query->pageSize, 50);
    }
}

}  // namespace
