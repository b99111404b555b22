/*
 * Checks the two readings of dashboard figures: the company-wide counts, and the counts of a
 * period summed from a by_status map. In both, a missing count reads as zero and a count given as
 * text raises TypeError.
 */
#include "features/dashboard/data/models/dashboard_stats.h"

#include "core/utils/type_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

// The answer's active_shipments of 30 moves to "active", and the new active_shipments adds those
// in transit: 30 + 12 = 42. The 12.7 is cut to 12 before it is added. The dumps are compared as
// text, so 12 and 12.0 would differ here.
TEST(DashboardStats, CompanyWideCountsInTheirOrderWithActiveShipmentsCountingThoseInTransit) {
    const Json reply = Json::parse(R"({"total_shipments":120,"active_shipments":30,"in_transit":12.7,"delivered":60,
        "returned":8,"pending":10,"created_today":5,"delivered_today":null,"total_users":14,
        "recent_activity":[{"tracking_number":"AWB1"}]})");
    EXPECT_EQ(companyWideDashboardStats(reply).dump(),
              Json::parse(R"({"total_shipments":120,"active_shipments":42,"delivered":60,"returned":8,"active":30,
                  "pending":10,"in_transit":12,"created_today":5,"delivered_today":0,"returned_today":0,
                  "total_users":14,"recent_activity":[{"tracking_number":"AWB1"}]})")
                  .dump());
    EXPECT_EQ(companyWideDashboardStats(Json::object())["recent_activity"], Json::array());
    EXPECT_THROW(companyWideDashboardStats(Json::parse(R"({"delivered":"60"})")), TypeError);
}

// The first case adds up as delivered 9+1=10, returned 2+3+1=6, in_transit 4+1=5, pending 5+2=7
// and active 6+2+1+3=12, which together make the total of 40. The total is read from the answer
// and not summed, so it stays 7 without any by_status, and it can exceed the groups when shipments
// are lost or damaged.
TEST(DashboardStats, PeriodGroupsSumTheirStatusesAndLostOrDamagedCountOnlyInTheTotal) {
    const struct {
        const char* name;
        const char* summary;
        const char* stats;
    } cases[] = {
        {"every group",
         R"({"total":40,"by_status":{"delivered":9,"partial_delivered":1,"returned":2,"return_in_warehouse":3,
             "returned_to_merchant":1,"out_for_delivery":4,"not_received_from_courier":1,"created":5,
             "pending_pickup":2,"in_warehouse":6,"processing":2,"rescheduled":1,"line_in_warehouse":3}})",
         R"({"total":40,"delivered":10,"returned":6,"in_transit":5,"pending":7,"active":12})"},
        {"only lost and damaged", R"({"total":3,"by_status":{"lost":2,"damaged":1}})",
         R"({"total":3,"delivered":0,"returned":0,"in_transit":0,"pending":0,"active":0})"},
        {"no by_status", R"({"total":7})", R"({"total":7,"delivered":0,"returned":0,"in_transit":0,"pending":0,"active":0})"},
        {"a null by_status", R"({"total":7,"by_status":null})",
         R"({"total":7,"delivered":0,"returned":0,"in_transit":0,"pending":0,"active":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(periodDashboardStats(Json::parse(c.summary)).dump(), Json::parse(c.stats).dump());
    }
    EXPECT_THROW(periodDashboardStats(Json::parse(R"({"total":1,"by_status":{"delivered":"1"}})")), TypeError);
}
