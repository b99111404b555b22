#include "features/admin/data/models/admin_daily_report.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

AdminDailyReport reportOf(const char* json) { return AdminDailyReport::fromJson(Json::parse(json)); }

TEST(AdminDailyReport, ThePendingTotalIsTheServersWhenItSendsOneElseTheSumOfTheItems) {
    const struct {
        const char* json;
        double total;
    } cases[] = {
        {R"({"pending_money":[{"amount":100},{"amount":"250"}]})", 350},
        {R"({"pending_money":[{"amount":100},{"amount":250}],"total_pending_money":400})", 400},
        {R"({"pending_money":[{"amount":100}],"total_pending_money":"0"})", 0},
        {R"({"pending_money":[{"amount":100}],"total_pending_money":null})", 100},
        {R"({"pending_money":[5,{"amount":"x"},{"amount":7.5}]})", 7.5},
        {R"({})", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(reportOf(c.json).pendingMoneyTotal(), c.total) << c.json;
}

TEST(AdminDailyReport, CountsPreferTheNewerTotalsAndFullDeliveriesLeaveOutThePartialOnes) {
    const AdminDailyReport newer = reportOf(R"({"total_delivered_shipments":"12","partial_delivered":3,"delivered":99,
        "total_returned_shipments":4.9,"returned":99,"total_failed_shipments":2,"total_out_for_delivery":"7",
        "courier_cash_outstanding":"1500.5"})");
    EXPECT_EQ(newer.delivered, 9);
    EXPECT_EQ(newer.partialDelivered, 3);
    EXPECT_EQ(newer.returned, 4);
    EXPECT_EQ(newer.failed, 2);
    EXPECT_EQ(newer.outForDelivery, 7);
    EXPECT_DOUBLE_EQ(newer.courierCashOutstanding, 1500.5);
    EXPECT_FALSE(newer.totalPendingMoney.has_value());
    const AdminDailyReport older = reportOf(R"({"delivered":5,"returned":"2","failed":"x","out_for_delivery":1e40})");
    EXPECT_EQ(older.delivered, 5);
    EXPECT_EQ(older.returned, 2);
    EXPECT_EQ(older.failed, 0);
    EXPECT_EQ(older.outForDelivery, 0);
}

TEST(AdminDailyReport, RowsTakeTheirDefaultsAndListsKeepOnlyObjects) {
    const AdminDailyReport report = reportOf(R"({
        "courier_cash":[{"name":"Omar","phone":"0100","wallet_balance":"50","is_online":true},{},"x",{"is_online":"true"}],
        "area_performance":[{"city":"Giza","total":"8","delivered":5.7,"returned":1,"out_for_delivery":2},{}],
        "delayed_shipments":[{"tracking_number":"AWB-1","updated_at":"2025-03-10T14:30:00Z"},{"updated_at":"soon"}],
        "high_cod_shipments":[{"tracking_number":"AWB-2","amount_to_collect":"900","courier_name":null}],
        "pending_money":[{"type":"merchant_payout","party_name":"Shop","created_at":"2025-03-09 08:05:00"}],
        "out_not_delivered_shipments":{"not":"a list"}})");
    ASSERT_EQ(report.courierCash.size(), 3);
    EXPECT_EQ(report.courierCash[0].name, u"Omar"_s);
    EXPECT_DOUBLE_EQ(report.courierCash[0].walletBalance, 50);
    EXPECT_TRUE(report.courierCash[0].isOnline);
    EXPECT_EQ(report.courierCash[1].name, u"مندوب بدون اسم"_s);
    EXPECT_EQ(report.courierCash[1].phone, u"-"_s);
    EXPECT_EQ(report.courierCash[1].city, u"غير محدد"_s);
    EXPECT_FALSE(report.courierCash[2].isOnline);  // only the JSON true counts
    ASSERT_EQ(report.areaPerformance.size(), 2);
    EXPECT_EQ(report.areaPerformance[0].total, 8);
    EXPECT_EQ(report.areaPerformance[0].delivered, 5);
    EXPECT_EQ(report.areaPerformance[1].city, u"غير محدد"_s);
    ASSERT_EQ(report.delayedShipments.size(), 2);
    EXPECT_EQ(dailyReportTimeText(report.delayedShipments[0].updatedAt), u"03/10 14:30"_s);
    EXPECT_EQ(dailyReportTimeText(report.delayedShipments[1].updatedAt), u"-"_s);
    EXPECT_EQ(report.delayedShipments[1].trackingNumber, u"-"_s);
    ASSERT_EQ(report.highCodShipments.size(), 1);
    EXPECT_EQ(report.highCodShipments[0].courierName, u"-"_s);
    EXPECT_DOUBLE_EQ(report.highCodShipments[0].amountToCollect, 900);
    EXPECT_TRUE(report.outNotDeliveredShipments.isEmpty());
    ASSERT_EQ(report.pendingMoney.size(), 1);
    EXPECT_EQ(report.pendingMoney[0].description, QString());
    EXPECT_EQ(dailyReportTimeText(report.pendingMoney[0].createdAt), u"03/09 08:05"_s);
    EXPECT_TRUE(AdminDailyReport::fromJson(Json::parse("[1,2]")).courierCash.isEmpty());
}

}  // namespace
