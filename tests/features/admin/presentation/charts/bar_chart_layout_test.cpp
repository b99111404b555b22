/*
 * Checks the geometry and texts of the bar chart without painting anything. Small builders make
 * the chart data, layOutBars turns it into a BarChartLayout with a fixed text measure, and the
 * tests read bars, ticks, tracks and hit areas from the result. BarChartRules is tested beside it
 * for the decisions that need no full layout, such as how many categories are drawn and what a
 * tooltip says. Tests that compare worded or formatted text set the language first, because the
 * wording follows it.
 */
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"

#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Six pixels per character, whatever the font, keeps the expected positions the same on every
// machine.
qreal barTextWidth(const QString& text) { return 6.0 * text.size(); }

// The closing 8 is the limit on drawn categories: ten labels give a drawnCount of 8.
BarChartData oneSeries(QStringList labels, QList<double> values, ChartValueKind kind = ChartValueKind::count) {
    return {std::move(labels), {{u"Custody"_s, 0xFFF59E0B, std::move(values)}}, kind, 8};
}

// Category i holds i + 1 in every series, so the expected values can be read off the index. The
// colours 1, 2 and 3 only tell the series apart in tooltip lines.
BarChartData threeSeries(int categories) {
    BarChartData data{{}, {{u"New"_s, 1, {}}, {u"Delivered"_s, 2, {}}, {u"Returned"_s, 3, {}}}, ChartValueKind::count, 8};
    for (int i = 0; i < categories; ++i) {
        data.labels << u"Zone %1"_s.arg(i);
        for (ChartSeries& s : data.series) s.values << double(i + 1);
    }
    return data;
}

BarChartLayout layOutBars(const BarChartData& data, qreal width, bool rightToLeft = false) {
    return layOutBarChart(data, width, rightToLeft, barTextWidth, 13);
}

TEST(BarChartLayout, EnoughDataNeedsADrawnCategoryWithAValueOtherThanZero) {
    EXPECT_FALSE(BarChartRules::hasEnoughData(oneSeries({u"Cairo"_s}, {0})));
    // Values without a label belong to no category, so they do not count as data.
    EXPECT_FALSE(BarChartRules::hasEnoughData(oneSeries({}, {5, 6})));
    EXPECT_TRUE(BarChartRules::hasEnoughData(oneSeries({u"Cairo"_s}, {-3})));
    // The ninth category is never drawn, so its value does not count.
    QStringList ten;
    QList<double> values(10, 0.0);
    for (int i = 0; i < 10; ++i) ten << u"Z%1"_s.arg(i);
    values[8] = 5;
    EXPECT_FALSE(BarChartRules::hasEnoughData(oneSeries(ten, values)));
    // Index 7 is the eighth and last drawn category, so a value there is enough.
    values[7] = 1;
    EXPECT_TRUE(BarChartRules::hasEnoughData(oneSeries(ten, values)));
    EXPECT_EQ(BarChartRules::drawnCount(oneSeries(ten, values)), 8);
}

TEST(BarChartLayout, BarsGroupsAndBandsFollowTheSeriesAndTheWidth) {
    // Each row gives the input, then the bar and group thickness, then the label band and chart
    // height. For 8 categories of 3 series at width 400, the band is 30 % of 400 = 120 and the
    // height is 8 × (25 + 12) + 26 = 322. At width 1000 the 30 % would be 300, but the band stops
    // at 170; at width 200 it would be 60, but it is raised to 84.
    const struct {
        int drawn, series;
        qreal width;
        int bar, group;
        BarChartBands bands;
    } cases[] = {
        // The label band starts at 30 % (120), but the chart of 72 is at most 122, so the band takes 84
        // and the chart grows to 88.
        {1, 1, 400, 14, 34, {84, 88}},
        {8, 3, 400, 7, 25, {120, 322}},
        {8, 1, 1000, 14, 34, {170, 394}},
        {4, 2, 200, 9, 22, {84, 162}},
        {3, 5, 600, 7, 43, {170, 191}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BarChartRules::barThickness(c.series), c.bar) << c.drawn << "x" << c.series;
        EXPECT_EQ(BarChartRules::groupThickness(c.series), c.group) << c.drawn << "x" << c.series;
        EXPECT_EQ(barChartBands(c.drawn, c.series, c.width), c.bands) << c.drawn << "x" << c.series;
    }
}

TEST(BarChartLayout, TicksFollowTheScaleAndStayInsideTheAxis) {
    ScopedLanguage english(u"en"_s);
    // The largest value 7 gives steps of 2 up to 8, hence five ticks.
    const BarChartLayout counts = layOutBars(oneSeries({u"A"_s, u"B"_s}, {7, 3}), 600);
    QStringList texts;
    for (const BarTick& tick : counts.ticks) texts << tick.text;
    EXPECT_EQ(texts, (QStringList{u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s}));
    for (const BarTick& tick : counts.ticks) {
        // Tick texts keep 6 pixels clear of both plot ends, even the first and last ones, which
        // sit on the ends of the axis. The 0.001 absorbs rounding.
        EXPECT_GE(tick.rect.left(), counts.plot.left() + 6 - 0.001);
        EXPECT_LE(tick.rect.right(), counts.plot.right() - 6 + 0.001);
    }
    // 1234.5 gives steps of 500 up to 1500, so there are four ticks and a grid line for each.
    const BarChartLayout money = layOutBars(oneSeries({u"A"_s}, {1234.5}, ChartValueKind::money), 600);
    texts.clear();
    for (const BarTick& tick : money.ticks) texts << tick.text;
    EXPECT_EQ(texts, (QStringList{u"0"_s, u"500"_s, u"1K"_s, u"1.5K"_s}));
    EXPECT_EQ(money.gridX.size(), 4);
}

TEST(BarChartLayout, LeftToRightGrowsBarsRightwardsFromTheLabelsWithTheFirstCategoryOnTop) {
    const BarChartData data = threeSeries(3);
    const BarChartLayout layout = layOutBars(data, 600);
    // A short chart narrows its label band: 3 × 37 + 26 = 137 is at most 172, so the band is 133.
    EXPECT_EQ(layout.bands, (BarChartBands{133, 137}));
    EXPECT_EQ(layout.plot.left(), 133);
    EXPECT_LT(layout.categories[0].rect.top(), layout.categories[1].rect.top());
    EXPECT_EQ(layout.categories[0].rect.left(), 0);
    // Bars are looked up by category and series, so the test does not rely on their order in the
    // list. A missing bar comes back as a default BarGeometry.
    const auto barOf = [&](int category, int series) {
        for (const BarGeometry& bar : layout.bars)
            if (bar.category == category && bar.series == series) return bar;
        return BarGeometry{};
    };
    // Within a category the series follow from top to bottom in their order.
    EXPECT_LT(barOf(0, 0).rect.top(), barOf(0, 1).rect.top());
    EXPECT_LT(barOf(0, 1).rect.top(), barOf(0, 2).rect.top());
    EXPECT_DOUBLE_EQ(barOf(0, 0).rect.left(), layout.plot.left());
    EXPECT_EQ(barOf(0, 0).valueEnd, Qt::RightEdge);
    EXPECT_EQ(barOf(0, 0).radius, 3);
    // Tracks belong to charts of one series; with three there are none.
    EXPECT_TRUE(layout.tracks.isEmpty());
}

TEST(BarChartLayout, RightToLeftKeepsTheFirstCategoryOnTopWithItsLabelAtTheRightAndItsBarsGrowingLeft) {
    const BarChartData data = oneSeries({u"First"_s, u"Second"_s, u"Third"_s}, {5, 3, 1});
    const BarChartLayout layout = layOutBars(data, 600, true);
    EXPECT_LT(layout.categories[0].rect.top(), layout.categories[2].rect.top());
    EXPECT_EQ(layout.categories[0].label, u"First"_s);
    EXPECT_DOUBLE_EQ(layout.categories[0].rect.right(), 600);
    EXPECT_DOUBLE_EQ(layout.plot.right(), 600 - layout.bands.labelBand);
    // The first category may stand at either end of the list, so it is picked by its index.
    const BarGeometry first = layout.bars.first().category == 0 ? layout.bars.first() : layout.bars.last();
    EXPECT_EQ(first.category, 0);
    EXPECT_DOUBLE_EQ(first.rect.right(), layout.plot.right());
    EXPECT_EQ(first.valueEnd, Qt::LeftEdge);
    // The group at the top is the first category's, and so is its tooltip.
    const std::optional<int> top = layout.hitTest(layout.groupArea(0).center());
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, 0);
    EXPECT_EQ(BarChartRules::tooltip(data, *top).title, u"First"_s);
    // Position 0 of three is the last item when the order is reversed. Otherwise the position is
    // rounded to the nearest item: 0.4 gives 0 and 1.6 gives 2.
    EXPECT_EQ(BarChartRules::itemAt(0, 3, true), 2);
    EXPECT_EQ(BarChartRules::itemAt(0.4, 3, false), 0);
    EXPECT_EQ(BarChartRules::itemAt(1.6, 3, false), 2);
}

TEST(BarChartLayout, HitsCountTheBarsWithTheirSlopButNotTheTrack) {
    const BarChartData data = oneSeries({u"A"_s, u"B"_s}, {2, 8});
    const BarChartLayout layout = layOutBars(data, 600);
    // With one series the group area is the bar itself. A point 3.5 pixels past its end still
    // hits, one 5 pixels past does not.
    const QRectF bar = layout.groupArea(0);
    EXPECT_EQ(layout.hitTest(bar.center()), 0);
    EXPECT_EQ(layout.hitTest(QPointF(bar.right() + 3.5, bar.center().y())), 0);
    EXPECT_EQ(layout.hitTest(QPointF(bar.right() + 5, bar.center().y())), std::nullopt);
    // The track of one series runs to the axis' end; touching it past the bar is no hit.
    ASSERT_EQ(layout.tracks.size(), 2);
    EXPECT_DOUBLE_EQ(layout.tracks[0].rect.right(), layout.plot.right());
    EXPECT_EQ(layout.hitTest(QPointF(layout.tracks[0].rect.right() - 2, bar.center().y())), std::nullopt);
    // This point lies in the label band, left of the plot.
    EXPECT_EQ(layout.hitTest(QPointF(10, 5)), std::nullopt);
}

TEST(BarChartLayout, ANegativeValueExtendsTheAxisByWholeIntervalsAndGrowsTowardsTheLabels) {
    const BarChartLayout layout = layOutBars(oneSeries({u"A"_s, u"B"_s}, {-10, 30}), 600);
    EXPECT_LT(layout.scale.min, 0);
    // The minimum must be a whole number of intervals below zero, so that zero itself falls on a
    // grid line.
    EXPECT_DOUBLE_EQ(std::fmod(-layout.scale.min, layout.scale.interval), 0);
    const BarGeometry negative = layout.bars[0].category == 0 ? layout.bars[0] : layout.bars[1];
    EXPECT_EQ(negative.valueEnd, Qt::LeftEdge);
    EXPECT_GT(negative.rect.left(), layout.plot.left() - 0.001);
}

TEST(BarChartLayout, SummariesAndTooltipsNameEveryDrawnCategoryAndSeries) {
    ScopedLanguage english(u"en"_s);
    BarChartData data = threeSeries(2);
    data.series[2].values = {4};  // the second category has no third value: it reads 0
    EXPECT_EQ(BarChartRules::semanticSummary(data),
              u"Bar chart. Zone 0: New 1, Delivered 1, Returned 4; Zone 1: New 2, Delivered 2, Returned 0"_s);
    const ChartTooltip tooltip = BarChartRules::tooltip(data, 1);
    EXPECT_EQ(tooltip.title, u"Zone 1"_s);
    EXPECT_EQ(tooltip.lines, (QList<ChartTooltipLine>{{1, u"New: 2"_s}, {2, u"Delivered: 2"_s}, {3, u"Returned: 0"_s}}));
    // Arabic changes the opening words and the separator between categories, while the series name
    // "Custody" is data and stays as given.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(BarChartRules::semanticSummary(oneSeries({u"أ"_s, u"ب"_s}, {1, 2})),
              u"رسم بياني بالأعمدة. أ: Custody 1؛ ب: Custody 2"_s);
}

}  // namespace
