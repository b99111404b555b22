/*
 * Checks how a courier's day figures are put together from the list of active shipments and an
 * optional report in JSON. The list gives the active count and the money still to collect; the
 * report adds finished work, cash and commission. Wrongly typed or absent report values must end
 * as zeros and never as a failure.
 */
#include "features/courier/data/models/courier_day_stats.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/shipment_backend_fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Each amount is pasted into the JSON as it stands, so it must be written as a JSON number. The
// ids run s0, s1, s2, from the list's size before each addition.
QList<Shipment> shipmentsCollecting(std::initializer_list<const char*> amounts) {
    QList<Shipment> shipments;
    for (const char* amount : amounts)
        shipments << Shipment::fromJson(
            shipmentRow(u"s%1"_s.arg(shipments.size()), QByteArray("{\"amount_to_collect\":") + amount + "}"));
    return shipments;
}

}  // namespace

TEST(CourierDayStats, CombinesTheReportsCountsAndMoneyWithTheActiveList) {
    const QList<Shipment> active = shipmentsCollecting({"100", "0", "50.5"});
    // In the full report 1.9 partial deliveries count as 1, so done is 4 + 1 = 5 and total is 5 +
    // 2 returned + 3 active = 10. The booked commission of 40 wins over the total of 55. Money may
    // come as text, but a count given as "4" is taken as 0.
    const struct {
        const char* name;
        std::optional<Json> report;
        CourierDayStats stats;
    } cases[] = {
        {"a full report",
         Json::parse(R"({"counts":{"delivered":4,"partial_delivered":1.9,"returned":2},
                         "money":{"cash_in_hand":"350.25","booked_commission":40,"total_commission":55}})"),
         {.hasReport = true, .total = 10, .done = 5, .active = 3, .returned = 2, .expectedCod = 150.5,
          .cashInHand = 350.25, .commission = 40}},
        {"a null booked commission gives the total",
         Json::parse(R"({"money":{"booked_commission":null,"total_commission":" 12.5 "}})"),
         {.hasReport = true, .total = 3, .active = 3, .expectedCod = 150.5, .commission = 12.5}},
        {"counts that are no numbers count 0",
         Json::parse(R"({"counts":{"delivered":"4","partial_delivered":true,"returned":null},"money":[]})"),
         {.hasReport = true, .total = 3, .active = 3, .expectedCod = 150.5}},
        {"no counts or money", Json::parse(R"({"counts":7})"),
         {.hasReport = true, .total = 3, .active = 3, .expectedCod = 150.5}},
        {"no report", std::nullopt, {.total = 3, .active = 3, .expectedCod = 150.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CourierDayStats::from(active, c.report, false, false), c.stats);
    }
    const CourierDayStats failed = CourierDayStats::from({}, std::nullopt, true, true);
    EXPECT_TRUE(failed.hasError);
    EXPECT_TRUE(failed.isLoading);
    EXPECT_EQ(failed.total, 0);
}

TEST(CourierDayStats, ReadsFiguresLeniently) {
    // Text is trimmed and parsed, but true does not become 1, and "inf" gives 0, which keeps an
    // infinite value out of the sums.
    const struct {
        Json value;
        double number;
    } numbers[] = {{Json(3), 3}, {Json(2.5), 2.5}, {Json(" 7.25 "), 7.25}, {Json("seven"), 0},
                   {Json(), 0},  {Json(true), 0}, {Json::object(), 0},    {Json("inf"), 0}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(CourierDayStats::number(c.value), c.number);
    }
    // What is not an object becomes an empty one, so a caller can look up keys without testing the
    // type first.
    EXPECT_EQ(CourierDayStats::nestedMap(Json{{"a", 1}}), Json({{"a", 1}}));
    EXPECT_EQ(CourierDayStats::nestedMap(Json::array({1})), Json::object());
    EXPECT_EQ(CourierDayStats::nestedMap(Json()), Json::object());
}
