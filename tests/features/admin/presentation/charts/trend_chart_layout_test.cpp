/*
 * Checks the geometry and the texts of the trend chart without painting anything. The helpers
 * build data for a number of days and lay it out with a made-up text measure, so the expected
 * numbers do not depend on installed fonts. Some tests ask the rules directly about label steps,
 * axis widths and summaries, while others read points, plot edges, area and hit positions from a
 * finished layout. Tests that compare texts set the language first, because the wording and the
 * axis width change with it.
 */
#include "features/admin/presentation/widgets/charts/trend_chart_layout.h"

#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

qreal trendTextWidth(const QString& text) { return 6.0 * text.size(); }

// Without values each day gets 1.0, so a caller that cares only about the number of days still
// passes the check for enough data. The day number is padded to two digits: day 3 is "03/03" short
// and "2025-03-03" in full.
TrendChartData days(int count, QList<double> values = {}) {
    TrendChartData data;
    for (int i = 0; i < count; ++i) {
        data.labels << u"03/%1"_s.arg(i + 1, 2, 10, QChar(u'0'));
        data.fullLabels << u"2025-03-%1"_s.arg(i + 1, 2, 10, QChar(u'0'));
    }
    if (values.isEmpty()) values = QList<double>(count, 1.0);
    data.series = {{u"Shipments"_s, 0xFF2563EB, values}};
    return data;
}

TrendChartLayout layOutTrend(const TrendChartData& data, qreal width, bool rightToLeft = false) {
    return layOutTrendChart(data, width, rightToLeft, trendTextWidth, 13);
}

QList<int> shownDays(int count, qreal axis) {
    QList<int> shown;
    for (int i = 0; i < count; ++i)
        if (TrendChartRules::showsDayLabel(i, count, axis)) shown << i;
    return shown;
}

// The -1 case shows that the test is for a value other than zero, not for one above zero.
TEST(TrendChartLayout, EnoughDataNeedsTwoLabelsAndAValueOtherThanZero) {
    EXPECT_FALSE(TrendChartRules::hasEnoughData(days(1, {5})));
    EXPECT_FALSE(TrendChartRules::hasEnoughData(days(2, {0, 0})));
    EXPECT_TRUE(TrendChartRules::hasEnoughData(days(2, {0, -1})));
}

// Counting starts at the newest day: with 30 days and step 3, day 29 is shown, then 26, down to 2.
// With 365 days and step 37 the oldest one shown is 364 - 9 * 37 = 31.
TEST(TrendChartLayout, DayLabelsAreThinnedBackFromTheNewestByTheAxisLength) {
    const struct {
        int count;
        qreal axis;
        int step;
        QList<int> shown;
    } cases[] = {
        {30, 600, 3, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}},
        {7, 600, 1, {0, 1, 2, 3, 4, 5, 6}},
        {5, 50, 3, {1, 4}},  // an axis too short for two labels still takes two
        {365, 580, 37, {31, 68, 105, 142, 179, 216, 253, 290, 327, 364}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrendChartRules::dayLabelStep(c.count, c.axis), c.step) << c.count;
        EXPECT_EQ(shownDays(c.count, c.axis), c.shown) << c.count;
    }
    // Seven days on this axis have step 1, so the step hides nothing here and only the index being
    // out of range can refuse a label.
    EXPECT_FALSE(TrendChartRules::showsDayLabel(-1, 7, 600));
    EXPECT_FALSE(TrendChartRules::showsDayLabel(7, 7, 600));
}

TEST(TrendChartLayout, TheValueAxisIsAsWideAsItsLongestTickText) {
    const ChartScale money{500, 1500, 0};
    ScopedLanguage english(u"en"_s);
    // The expected widths fit 6.5 per character plus 12: four characters give 38, seven give 57.5.
    // One character would give 18.5, yet the small scale below expects 28, so short texts get a
    // minimum width.
    EXPECT_DOUBLE_EQ(TrendChartRules::valueAxisWidth(money), 38);
    EXPECT_DOUBLE_EQ(TrendChartRules::valueAxisWidth(ChartScale{1, 4, 0}), 28);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_DOUBLE_EQ(TrendChartRules::valueAxisWidth(money), 57.5);
    // "-2.5 مليون" is ten characters: 77, kept to 72.
    EXPECT_DOUBLE_EQ(TrendChartRules::valueAxisWidth(ChartScale{2500000, 10000000, -2500000}), 72);
}

TEST(TrendChartLayout, DotsUpToSixteenDaysAndTheAreaOnlyUnderTheFirstLine) {
    EXPECT_TRUE(layOutTrend(days(16), 600).dots);
    EXPECT_FALSE(layOutTrend(days(17), 600).dots);
    TrendChartData two = days(3, {1, 4, 2});
    two.series << ChartSeries{u"Delivered"_s, 0xFF10B981, {0, 2, 1}};
    const TrendChartLayout layout = layOutTrend(two, 600);
    ASSERT_EQ(layout.lines.size(), 2);
    EXPECT_TRUE(layout.area.boundingRect().bottom() <= layout.plot.bottom() + 0.001);
    // y grows downwards, so the top of the area is the highest point of its line. That is the 4 on
    // the second day of the first series; the second series reaches only 2 and would give a lower
    // top.
    EXPECT_NEAR(layout.area.boundingRect().top(), layout.lines[0].points[1].y(), 0.5);
}

TEST(TrendChartLayout, TimeRunsRightToLeftInARightToLeftPage) {
    const TrendChartData data = days(4, {5, 1, 1, 9});
    const TrendChartLayout ltr = layOutTrend(data, 600);
    const TrendChartLayout rtl = layOutTrend(data, 600, true);
    // The oldest day's value stands at the left end in one and at the right end in the other.
    EXPECT_DOUBLE_EQ(ltr.lines[0].points.first().y(), rtl.lines[0].points.last().y());
    EXPECT_DOUBLE_EQ(ltr.plot.left(), ltr.valueAxisWidth);
    EXPECT_DOUBLE_EQ(rtl.plot.right(), 600 - rtl.valueAxisWidth);
    // Touching the right-most point in a right-to-left page shows the first day.
    const std::optional<int> touched = rtl.hitPosition(rtl.lines[0].points.last());
    ASSERT_TRUE(touched);
    // A hit position counts points from the left, not days. In a right-to-left page the last of
    // four positions, 3, is day 4 - 1 - 3 = 0.
    EXPECT_EQ(TrendChartRules::indexFor(*touched, 4, true), 0);
    EXPECT_EQ(TrendChartRules::tooltip(data, 0).title, u"2025-03-01"_s);
    EXPECT_GT(rtl.ticks.first().rect.left(), rtl.plot.right());
    EXPECT_LT(ltr.ticks.first().rect.right(), ltr.plot.left());
}

TEST(TrendChartLayout, APointIsTouchedWithinTenPixelsAlongTheAxis) {
    const TrendChartLayout layout = layOutTrend(days(3), 600);
    const QPointF middle = layout.lines[0].points[1];
    // The 80 pixels downwards do not matter, as only the distance along x counts.
    EXPECT_EQ(layout.hitPosition(middle + QPointF(9.5, 80)), 1);
    EXPECT_EQ(layout.hitPosition(middle - QPointF(9.5, 0)), 1);
    EXPECT_EQ(layout.hitPosition(middle + QPointF(11, 0)), std::nullopt);
    EXPECT_EQ(layout.hitPosition(QPointF(-50, 0)), std::nullopt);
}

TEST(TrendChartLayout, CurvesNeverLeaveTheRangeOfTheirNeighbours) {
    const QList<QPointF> points{{0, 100}, {10, 20}, {20, 20}, {30, 90}, {40, 10}, {50, 10}, {60, 60}};
    const QPainterPath curve = monotoneCurve(points, TrendChartRules::smoothness);
    for (int segment = 0; segment + 1 < points.size(); ++segment) {
        const qreal low = std::min(points[segment].y(), points[segment + 1].y());
        const qreal high = std::max(points[segment].y(), points[segment + 1].y());
        for (int step = 0; step <= 100; ++step) {
            // pointAtPercent goes by length along the curve, not by x, so the whole curve is
            // sampled for each segment and samples outside the segment's x range are skipped.
            // Between two points of equal y, such as x 10 to 20, the curve must stay flat to
            // within 0.01.
            const QPointF at = curve.pointAtPercent(step / 100.0);
            if (at.x() < points[segment].x() || at.x() > points[segment + 1].x()) continue;
            EXPECT_GE(at.y(), low - 0.01) << segment << " at " << at.x();
            EXPECT_LE(at.y(), high + 0.01) << segment << " at " << at.x();
        }
    }
    // One move to the start, then three elements for each cubic piece: seven points give 1 + 3 * 6
    // = 19.
    EXPECT_EQ(curve.elementCount(), 1 + 3 * (points.size() - 1));
}

TEST(TrendChartLayout, SummariesGiveEachSeriesItsTotalAndItsEarliestPeak) {
    ScopedLanguage english(u"en"_s);
    TrendChartData data = days(4, {5, 9, 9, 2});
    data.fullLabels.removeLast();  // the last day falls back to its short label
    // Only one value for four days: the missing days add nothing, so total and peak are both 1, on
    // the first day. For Shipments the 9 occurs twice and the earlier day, 2025-03-02, is named.
    data.series << ChartSeries{u"Returned"_s, 0xFFF59E0B, {1}};
    EXPECT_EQ(TrendChartRules::semanticSummary(data),
              u"Trend chart for 2025-03-01 - 03/04. Shipments: total 25, peak 9 on 2025-03-02; "
              u"Returned: total 1, peak 1 on 2025-03-01"_s);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(TrendChartRules::semanticSummary(days(2, {1, 3})),
              u"رسم بياني للفترة 2025-03-01 - 2025-03-02. Shipments: الإجمالي 4، الأعلى 3 في 2025-03-02"_s);
}

}  // namespace
