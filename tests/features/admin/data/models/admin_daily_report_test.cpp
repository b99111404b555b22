/*
 * Checks how the admin's daily report is built from the server's JSON. Numbers are read leniently,
 * from numeric texts too, and fall back to 0, while lists and the identifying members of their
 * rows are strict and refuse the whole report. Several figures have a newer and an older key, and
 * the tests fix which one wins and whether null counts as present. Totals derived from the report,
 * such as pending money and shown deliveries, are checked against the same rules.
 */
#include "features/admin/data/models/admin_daily_report.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

AdminDailyReport reportOf(const char* json) { return AdminDailyReport::fromJson(Json::parse(json)); }

TEST(AdminDailyReport, ThePendingTotalIsTheServersWhenItSendsOneElseTheSumOfTheItems) {
    // Without a server total the items are summed, numeric texts included: 100 + "250" = 350. An
    // amount of "x" adds 0, which leaves 7.5. A server total wins even when it is "0" and the
    // items come to 100.
    const struct {
        const char* json;
        double total;
    } cases[] = {
        {R"({"pending_money":[{"id":"1","amount":100,"created_at":"2025-03-09T08:00:00"},
                              {"id":"2","amount":"250","created_at":"2025-03-09T08:00:00"}]})", 350},
        {R"({"pending_money":[{"id":"1","amount":100,"created_at":"2025-03-09T08:00:00"}],"total_pending_money":400})",
         400},
        {R"({"pending_money":[{"id":"1","amount":100,"created_at":"2025-03-09T08:00:00"}],"total_pending_money":"0"})",
         0},
        // The key present with null is the server's total of nothing, not the items' sum.
        {R"({"pending_money":[{"id":"1","amount":100,"created_at":"2025-03-09T08:00:00"}],"total_pending_money":null})",
         0},
        {R"({"pending_money":[{"id":"1","amount":"x","created_at":"2025-03-09T08:00:00"},
                              {"id":"2","amount":7.5,"created_at":"2025-03-09T08:00:00"}]})", 7.5},
        {R"({})", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(reportOf(c.json).pendingMoneyTotal(), c.total) << c.json;
}

TEST(AdminDailyReport, TheDayTheTotalsAndTheShownDeliveries) {
    // The newer delivered total already includes the partial deliveries, so 40 stays 40, whereas
    // the older count leaves them out and shows 30 + 5 = 35. Null differs by key: a null
    // total_delivered_shipments still hides the older 30 and shows 0, but a null
    // total_created_shipments gives way to total_shipments, 18.
    const struct {
        const char* json;
        qint64 created;
        qint64 shownDelivered;
    } cases[] = {
        {R"({"total_delivered_shipments":40,"partial_delivered":5})", 0, 40},
        {R"({"delivered":30,"partial_delivered":5})", 0, 35},
        {R"({"total_delivered_shipments":null,"partial_delivered":5,"delivered":30})", 0, 0},
        {R"({"total_created_shipments":null,"total_shipments":"18"})", 18, 0},
        {R"({"total_created_shipments":7,"total_shipments":18})", 7, 0},
    };
    for (const auto& c : cases) {
        const AdminDailyReport report = reportOf(c.json);
        EXPECT_EQ(report.totalCreatedShipments, c.created) << c.json;
        EXPECT_EQ(report.shownDelivered(), c.shownDelivered) << c.json;
    }
    // The day is handed in by the caller and kept on the report. A fee of "x" reads as 0 and does
    // not refuse the report.
    const AdminDailyReport money = AdminDailyReport::fromJson(
        Json::parse(R"({"cod_collected":"1500.5","courier_cash_settled":200,"shipping_fees":"x",
            "invoiced_shipping_fees":35.25})"),
        QDate(2025, 3, 9));
    EXPECT_EQ(money.date, QDate(2025, 3, 9));
    EXPECT_DOUBLE_EQ(money.codCollected, 1500.5);
    EXPECT_DOUBLE_EQ(money.courierCashSettled, 200);
    EXPECT_DOUBLE_EQ(money.shippingFees, 0);
    EXPECT_DOUBLE_EQ(money.invoicedShippingFees, 35.25);
}

TEST(AdminDailyReport, RowsTakeTheirDefaultsForMissingOrNullTexts) {
    const AdminDailyReport report = reportOf(R"({
        "courier_cash":[{"id":"c1","name":"Omar","phone":"0100","wallet_balance":"50","is_online":true},
                        {"id":"c2","name":null},{"id":"c3","is_online":"true"}],
        "area_performance":[{"city":"Giza","total":"8","delivered":5.7,"returned":1,"out_for_delivery":2},{}],
        "delayed_shipments":[{"id":"s1","tracking_number":"AWB-1","updated_at":"2025-03-10T14:30:00Z"}],
        "high_cod_shipments":[{"id":"s2","tracking_number":"AWB-2","amount_to_collect":"900","courier_name":null,
                               "updated_at":"2025-03-10T10:00:00"}],
        "pending_money":[{"id":"t1","type":"merchant_payout","party_name":"Shop","created_at":"2025-03-09 08:05:00"}],
        "out_not_delivered_shipments":null})");
    ASSERT_EQ(report.courierCash.size(), 3);
    EXPECT_EQ(report.courierCash[0].name, u"Omar"_s);
    EXPECT_DOUBLE_EQ(report.courierCash[0].walletBalance, 50);
    EXPECT_TRUE(report.courierCash[0].isOnline);
    // A null name and a missing phone or city take their placeholder alike, so the screen has no
    // blank cell for them.
    EXPECT_EQ(report.courierCash[1].name, u"مندوب بدون اسم"_s);
    EXPECT_EQ(report.courierCash[1].phone, u"-"_s);
    EXPECT_EQ(report.courierCash[1].city, u"غير محدد"_s);
    EXPECT_FALSE(report.courierCash[2].isOnline);  // only the JSON true counts
    ASSERT_EQ(report.areaPerformance.size(), 2);
    EXPECT_EQ(report.areaPerformance[0].total, 8);
    // Counts here are cut, not rounded: 5.7 gives 5. The accounting report's counts round instead,
    // so the two readers can't be swapped.
    EXPECT_EQ(report.areaPerformance[0].delivered, 5);
    EXPECT_EQ(report.areaPerformance[1].city, u"غير محدد"_s);  // zones carry no id
    ASSERT_EQ(report.delayedShipments.size(), 1);
    // The hour is expected as the server wrote it, with no shift to the local zone in spite of the
    // Z.
    EXPECT_EQ(dailyReportTimeText(report.delayedShipments[0].updatedAt), u"03/10 14:30"_s);
    ASSERT_EQ(report.highCodShipments.size(), 1);
    EXPECT_EQ(report.highCodShipments[0].courierName, u"-"_s);
    EXPECT_EQ(report.highCodShipments[0].city, u"غير محدد"_s);
    EXPECT_DOUBLE_EQ(report.highCodShipments[0].amountToCollect, 900);
    // A null list reads as empty; a list member of another kind refuses the report.
    EXPECT_TRUE(report.outNotDeliveredShipments.isEmpty());
    ASSERT_EQ(report.pendingMoney.size(), 1);
    // A missing description stays empty and takes no placeholder, unlike a name or a city.
    EXPECT_EQ(report.pendingMoney[0].description, QString());
    // A space between date and time is accepted as well as the T.
    EXPECT_EQ(dailyReportTimeText(report.pendingMoney[0].createdAt), u"03/09 08:05"_s);
}

TEST(AdminDailyReport, AMalformedListOrItemRefusesTheWholeReport) {
    // One bad row is not skipped: it fails the report, so totals are not shown over a list with
    // silent gaps. Each entry must be valid JSON, or a parse failure could pass for a refusal.
    const char* const refused[] = {
        R"({"pending_money":{"not":"a list"}})",
        R"({"courier_cash":[5]})",
        R"({"courier_cash":[{"name":"Omar"}]})",          // no id
        R"({"courier_cash":[{"id":7,"name":"Omar"}]})",   // an id that is no text
        R"({"courier_cash":[{"id":"c1","name":42}]})",    // a text member of another kind
        R"({"delayed_shipments":[{"id":"s1"}]})",         // no time
        R"({"delayed_shipments":[{"id":"s1","updated_at":"soon"}]})",
        R"({"high_cod_shipments":[{"id":"s1","updated_at":12}]})",
        R"({"pending_money":[{"id":"t1","amount":5}]})",
        R"({"area_performance":"x"})",
        R"([1,2])",
    };
    for (const char* json : refused) {
        bool failed = false;
        // Any standard exception counts as a refusal, so the test does not depend on which check
        // throws.
        try {
            reportOf(json);
        } catch (const std::exception&) {
            failed = true;
        }
        EXPECT_TRUE(failed) << json;
    }
}

TEST(AdminDailyReport, CountsPreferTheNewerTotalsAndFullDeliveriesLeaveOutThePartialOnes) {
    const AdminDailyReport newer = reportOf(R"({"total_delivered_shipments":"12","partial_delivered":3,"delivered":99,
        "total_returned_shipments":4.9,"returned":99,"total_failed_shipments":2,"total_out_for_delivery":"7",
        "courier_cash_outstanding":"1500.5"})");
    // Full deliveries are the newer total less the partial ones, 12 - 3 = 9; the older delivered
    // of 99 is ignored.
    EXPECT_EQ(newer.delivered, 9);
    EXPECT_EQ(newer.partialDelivered, 3);
    EXPECT_EQ(newer.returned, 4);
    EXPECT_EQ(newer.failed, 2);
    EXPECT_EQ(newer.outForDelivery, 7);
    EXPECT_DOUBLE_EQ(newer.courierCashOutstanding, 1500.5);
    // Without the key the total stays unset, which is what makes the pending total fall back to
    // the sum of the items.
    EXPECT_FALSE(newer.totalPendingMoney.has_value());
    const AdminDailyReport older = reportOf(R"({"delivered":5,"returned":"2","failed":"x","out_for_delivery":1e40})");
    // The older count has no partial deliveries in it, so nothing is taken off.
    EXPECT_EQ(older.delivered, 5);
    EXPECT_EQ(older.returned, 2);
    EXPECT_EQ(older.failed, 0);
    // 1e40 does not fit a 64-bit count and reads as 0, as the unreadable "x" does.
    EXPECT_EQ(older.outForDelivery, 0);
}

}  // namespace
