/*
 * Checks how accounting rows and totals are turned into chart data: trends by day, a breakdown of
 * a period by status, and a ranking by count. Rows are given as JSON with gaps and numbers sent as
 * text, and the tests compare the labels and values produced. No chart is drawn here.
 */
#include "features/admin/presentation/accounting/accounting_report_charts.h"

#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Expects a JSON array and keeps its order, which the sorting test depends on.
QList<Json> dayRowsOf(const char* json) {
    QList<Json> rows;
    for (const Json& row : Json::parse(json)) rows << row;
    return rows;
}

TEST(AccountingReportCharts, DaysAreDrawnOldestFirstWithTheirShortAndFullLabels) {
    const QList<Json> received = dayRowsOf(R"([{"day":"2025-03-10","shipments_count":9,"delivered_cod":"100.5"},
        {"day":"soon","shipments_count":1},{"day":"2025-03-04","shipments_count":"4"},{"shipments_count":2}])");
    // Rows with a readable date come first, oldest to newest; "soon" and the row without a day
    // follow in the order they came.
    const QList<Json> sorted = chronological(received);
    EXPECT_EQ(sorted[0]["day"], "2025-03-04");
    EXPECT_EQ(sorted[1]["day"], "2025-03-10");
    EXPECT_EQ(received[0]["day"], "2025-03-10");  // the rows received keep their order
    const TrendChartData shipments = shipmentsTrendData(received);
    // A day that cannot be read is shown as its own text, and a missing one as a dash, in both
    // label lists.
    EXPECT_EQ(shipments.labels, (QStringList{u"03/04"_s, u"03/10"_s, u"soon"_s, u"-"_s}));
    EXPECT_EQ(shipments.fullLabels, (QStringList{u"2025/03/04"_s, u"2025/03/10"_s, u"soon"_s, u"-"_s}));
    ASSERT_EQ(shipments.series.size(), 3);
    // Values follow the sorted labels, not the received order: 4 belongs to 03/04 and 9 to 03/10.
    EXPECT_EQ(shipments.series[0].values, (QList<double>{4, 9, 1, 2}));
    EXPECT_EQ(shipments.series[2].color, 0xFFE11D48u);
    const TrendChartData cash = cashTrendData(received);
    EXPECT_EQ(cash.valueKind, ChartValueKind::money);
    // Days without an amount count as 0, so the series stays as long as the labels.
    EXPECT_EQ(cash.series[0].values, (QList<double>{0, 100.5, 0, 0}));
    EXPECT_FALSE(
        TrendChartRules::hasEnoughData(shipmentsTrendData(dayRowsOf(R"([{"day":"2025-03-04","shipments_count":3}])"))));
}

// The third slice is the total less delivered and returned, never below zero: 100 - 70 - 20 leaves
// 10, while 100 - 70 - 40 would be -10 and becomes 0.
TEST(AccountingReportCharts, TheBreakdownKeepsOtherStatusesWithinTheTotal) {
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* summary;
        double delivered, returned, others;
    } cases[] = {{R"({"total_shipments":100,"delivered_shipments":70,"returned_shipments":20})", 70, 20, 10},
                 {R"({"total_shipments":100,"delivered_shipments":70,"returned_shipments":40})", 70, 40, 0},
                 {R"({"total_shipments":-5,"delivered_shipments":1})", 1, 0, 0},
                 {R"({})", 0, 0, 0}};
    for (const auto& c : cases) {
        const QList<ChartSlice> slices = periodBreakdownSlices(Json::parse(c.summary));
        ASSERT_EQ(slices.size(), 3);
        EXPECT_EQ(slices[0].value, c.delivered) << c.summary;
        EXPECT_EQ(slices[1].value, c.returned) << c.summary;
        EXPECT_EQ(slices[2].value, c.others) << c.summary;
    }
    EXPECT_EQ(periodBreakdownSlices(Json::object())[2].label, u"Other statuses"_s);
}

TEST(AccountingReportCharts, RankingsTakeTheEightBiggestByCountWithTextCountsReadAsWhole) {
    QList<Json> rows;
    // Multiplying by 5 modulo 12 yields each count from 0 to 11 once, out of order, so the ranking
    // has to sort. With the 15 added below, the eight kept are 15 and then 11 down to 5.
    for (int i = 0; i < 12; ++i)
        rows << Json{{"merchant_name", "M" + std::to_string(i)}, {"shipments_count", (i * 5) % 12}};
    rows << Json{{"merchant_name", "  text  "}, {"shipments_count", "15"}} << Json{{"shipments_count", "15.5"}};
    const BarChartData ranking = activityRankingData(rows, "merchant_name");
    ASSERT_EQ(ranking.labels.size(), 8);
    // The name is trimmed, and its text count "15" ranks as the number 15.
    EXPECT_EQ(ranking.labels.first(), u"text"_s);
    EXPECT_EQ(ranking.series[0].values.first(), 15);
    for (int i = 0; i + 1 < 8; ++i) EXPECT_GE(ranking.series[0].values[i], ranking.series[0].values[i + 1]);
    EXPECT_FALSE(ranking.labels.contains(u"-"_s));  // "15.5" is no count: it ranks as 0
    EXPECT_EQ(ranking.maxItems, 8);
}

}  // namespace
