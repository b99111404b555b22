/*
 * Drives the real chart widgets with mouse events and reads back their state, to show that they
 * apply the rules and layouts tested separately. Sample data comes from statusSlices, zones and
 * week; each test shows a widget at a chosen width, moves or clicks at points taken from its own
 * layout, and checks selection, tooltip or placeholder. Widths and text direction matter, since
 * they decide columns, stacking and mirroring. The last test hands sample charts to the gallery
 * helper.
 */
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"
#include "features/admin/presentation/widgets/charts/report_trend_chart.h"

#include "core/localization/app_localization_context.h"
#include "features/admin/report_blocks_fixture.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

// Names and colours repeat after five slices, so a list of any length can be built.
QList<ChartSlice> statusSlices(QList<double> values) {
    const quint32 colours[] = {0xFF10B981, 0xFFF97316, 0xFFF59E0B, 0xFFEF4444, 0xFF0EA5E9};
    const char16_t* names[] = {u"Delivered", u"Partial", u"Returns", u"Failed", u"Out"};
    QList<ChartSlice> slices;
    for (int i = 0; i < values.size(); ++i)
        slices << ChartSlice{QString::fromUtf16(names[i % 5]), values[i], colours[i % 5]};
    return slices;
}

BarChartData zones() {
    return {{u"Cairo"_s, u"Giza"_s, u"Alexandria"_s},
            {{u"New"_s, 0xFF2563EB, {12, 7, 3}}, {u"Delivered"_s, 0xFF10B981, {9, 5, 1}}, {u"Returned"_s, 0xFFF59E0B, {1, 0, 2}}},
            ChartValueKind::count,
            8};
}

// Seven days with zero-padded labels, 03/04 to 03/10, and seven values in each series to match.
TrendChartData week() {
    TrendChartData data;
    for (int day = 4; day <= 10; ++day) {
        data.labels << u"03/%1"_s.arg(day, 2, 10, QChar(u'0'));
        data.fullLabels << u"2025-03-%1"_s.arg(day, 2, 10, QChar(u'0'));
    }
    data.series = {{u"Shipments"_s, 0xFF2563EB, {12, 18, 9, 22, 15, 30, 26}},
                   {u"Delivered"_s, 0xFF10B981, {8, 14, 6, 19, 11, 24, 20}},
                   {u"Returned"_s, 0xFFF59E0B, {2, 1, 3, 2, 4, 1, 2}}};
    return data;
}

// The leave event is sent directly, so the tests need not move the pointer out of the widget.
void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

class ReportChartsTest : public ReportBlocksTest {};

TEST_F(ReportChartsTest, HoveringAndClickingTheRingSelectsAsTheDonutRulesSay) {
    auto* donut = show(new ReportDonutChart(statusSlices({3, 1, 0}), ChartValueKind::count, u"Total statuses"_s), 600);
    DonutRing* ring = donut->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->centreValue(), u"4"_s);
    EXPECT_EQ(ring->centreCaption(), u"Total statuses"_s);
    // The offset of 50 each way is about 70.7 from the centre, between the hole's radius of 59 and
    // the outer edge of the ring.
    const QPoint onFirst(88 + 50, 88 - 50);  // up and to the right: the first slice's quarter
    QTest::mouseMove(ring, onFirst);
    EXPECT_EQ(donut->selectedIndex(), 0);
    // 29 is the thickness of a selected section; the others have 24.
    EXPECT_EQ(ring->sections()[0].outer - ring->sections()[0].inner, 29);
    EXPECT_EQ(ring->centreValue(), u"3"_s);
    EXPECT_EQ(ring->centreCaption(), u"Delivered · 75%"_s);
    // Hovering selected it already, so the click clears; the next move selects it again.
    QTest::mouseClick(ring, Qt::LeftButton, {}, onFirst);
    EXPECT_EQ(donut->selectedIndex(), std::nullopt);
    EXPECT_EQ(ring->centreValue(), u"4"_s);
    // One pixel on is a new position that is still over the same slice.
    QTest::mouseMove(ring, onFirst + QPoint(1, 0));
    EXPECT_EQ(donut->selectedIndex(), 0);
    QTest::mouseMove(ring, QPoint(88, 88));  // the hole
    EXPECT_EQ(donut->selectedIndex(), std::nullopt);
    // The slice is selected again first; otherwise the check after the leave would pass on a
    // selection that was already empty.
    QTest::mouseMove(ring, onFirst);
    leave(ring);
    EXPECT_EQ(donut->selectedIndex(), std::nullopt);
}

TEST_F(ReportChartsTest, LegendRowsSelectTheirSliceAndRowsAtZeroAreNoButtons) {
    auto* donut = show(new ReportDonutChart(statusSlices({3, 1, 0}), ChartValueKind::count, u"Total"_s), 600);
    click(donut, u"donut-legend-row-1"_s);
    EXPECT_EQ(donut->selectedIndex(), 1);
    EXPECT_EQ(donut->ring()->centreCaption(), u"Partial · 25%"_s);
    // Row 2 stands for the slice at zero, so the click must neither select it nor clear slice 1.
    click(donut, u"donut-legend-row-2"_s);
    EXPECT_EQ(donut->selectedIndex(), 1);
    EXPECT_FALSE(findByKey(donut, u"donut-legend-row-2"_s)->property("tarvoTappable").toBool());
    click(donut, u"donut-legend-row-1"_s);
    EXPECT_EQ(donut->selectedIndex(), std::nullopt);
}

TEST_F(ReportChartsTest, ASelectedSliceThatDropsToZeroAndComesBackIsSelectedAgain) {
    auto* donut = show(new ReportDonutChart(statusSlices({3, 1}), ChartValueKind::count, u"Total"_s), 600);
    click(donut, u"donut-legend-row-1"_s);
    // The stored index survives setSlices, but selection() reports it only while that slice is
    // above zero. With {3, 0} the centre falls back to the total, 3; with {3, 2} slice 1 counts
    // again and the centre shows its 2.
    donut->setSlices(statusSlices({3, 0}));
    EXPECT_EQ(donut->selection(), std::nullopt);
    EXPECT_EQ(donut->ring()->centreValue(), u"3"_s);
    EXPECT_EQ(donut->ring()->sections().size(), 1);
    donut->setSlices(statusSlices({3, 2}));
    EXPECT_EQ(donut->selection(), 1);
    EXPECT_EQ(donut->ring()->centreValue(), u"2"_s);
}

TEST_F(ReportChartsTest, TheDonutStandsBesideItsLegendFromItsSizeAndTwoHundredFortyPixels) {
    // The ring of 176 and a legend of 240 need 416 pixels. At 415 they are not side by side.
    auto* narrow = show(new ReportDonutChart(statusSlices({3, 1}), ChartValueKind::count, u"Total"_s), 176 + 239);
    EXPECT_FALSE(narrow->sideBySide());
    auto* wide = show(new ReportDonutChart(statusSlices({3, 1}), ChartValueKind::count, u"Total"_s), 176 + 240);
    EXPECT_TRUE(wide->sideBySide());
    // The last argument sets the ring size, and the placeholder takes the same height, so a chart
    // without data fills the space its ring would have had.
    auto* empty = show(new ReportDonutChart(statusSlices({0, 0}), ChartValueKind::count, u"Total"_s, 160), 400);
    EXPECT_EQ(findByKey(empty, u"chart-empty-state"_s)->height(), 160);
}

TEST_F(ReportChartsTest, TheTopGroupOfARightToLeftBarChartTooltipsTheFirstCategory) {
    auto* chart = show(new ReportBarChart(zones()), 600, Qt::RightToLeft);
    auto* plot = findByKey<BarChartPlot>(chart, u"report-bar-chart-plot"_s);
    const QRectF top = plot->chartLayout().groupArea(0);
    EXPECT_GT(top.center().x(), 0);
    // Mirroring swaps left and right only: the first category stays above the third.
    EXPECT_LT(top.center().y(), plot->chartLayout().groupArea(2).center().y());
    QTest::mouseMove(plot, top.center().toPoint());
    EXPECT_EQ(plot->tooltipCategory(), 0);
    leave(plot);
    EXPECT_EQ(plot->tooltipCategory(), std::nullopt);
    // A click opens the tooltip as well as a hover; the leave before it made sure none was open.
    QTest::mouseClick(plot, Qt::LeftButton, {}, plot->chartLayout().groupArea(2).center().toPoint());
    EXPECT_EQ(plot->tooltipCategory(), 2);
    EXPECT_TRUE(chart->accessibleDescription().contains(u"Cairo"_s));
    EXPECT_NE(findByKey(chart, u"chart-legend"_s), nullptr);
}

TEST_F(ReportChartsTest, TheRightMostPointOfARightToLeftTrendIsTheFirstDay) {
    auto* chart = show(new ReportTrendChart(week()), 640, Qt::RightToLeft);
    auto* plot = findByKey<TrendChartPlot>(chart, u"report-trend-chart-plot"_s);
    EXPECT_EQ(plot->height(), 220);
    // The last point of the line is the right-most one, at position 6 of 0 to 6. Read right to
    // left, that is day 6 - 6 = 0.
    const QPointF last = plot->chartLayout().lines[0].points.last();
    QTest::mouseMove(plot, last.toPoint());
    // This must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(plot->touchedPosition());
    EXPECT_EQ(TrendChartRules::indexFor(*plot->touchedPosition(), 7, true), 0);
    leave(plot);
    EXPECT_EQ(plot->touchedPosition(), std::nullopt);
}

TEST_F(ReportChartsTest, ChartsWithoutEnoughDataShowThePlaceholderOfTheirHeight) {
    // One category whose only value is 0 is not enough to draw.
    auto* bars = show(new ReportBarChart({{u"Cairo"_s}, {{u"New"_s, 1, {0}}}, ChartValueKind::count, 8}), 400);
    EXPECT_EQ(findByKey(bars, u"chart-empty-state"_s)->height(), 160);
    TrendChartData oneDay = week();
    // Only the labels are cut to one day and the series keep seven values, so it is the number of
    // labels that makes the trend too short.
    oneDay.labels = oneDay.labels.mid(0, 1);
    auto* trend = show(new ReportTrendChart(oneDay), 400);
    EXPECT_EQ(findByKey(trend, u"chart-empty-state"_s)->height(), 165);
}

TEST_F(ReportChartsTest, ChartGridsShareTheWidthInColumnsOfAtLeastFourHundredTwenty) {
    // With a gap of 12, two columns of 420 need 852 pixels: 860 fits them, 800 does not. There are
    // never more columns than charts, as 2000 with 3 shows, nor fewer than one, as 100 shows.
    EXPECT_EQ(ReportChartGrid::columnsFor(860, 2), 2);
    EXPECT_EQ(ReportChartGrid::columnsFor(800, 2), 1);
    EXPECT_EQ(ReportChartGrid::columnsFor(2000, 3), 3);
    EXPECT_EQ(ReportChartGrid::columnsFor(100, 3), 1);
    auto* grid = show(new ReportChartGrid({new QWidget, new QWidget}), 860);
    const QList<QWidget*> cells = grid->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(cells.size(), 2);
    // (860 - 12) / 2 = 424 for each cell.
    EXPECT_EQ(cells[0]->width(), 424);
    EXPECT_EQ(cells[0]->y(), cells[1]->y());
    auto* single = show(new ReportChartGrid({new QWidget, new QWidget}), 800);
    EXPECT_EQ(single->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).first()->width(), 800);
    // A grid without charts takes no height, so it leaves no blank strip in a page.
    EXPECT_EQ(show(new ReportChartGrid({}), 800)->height(), 0);
}

TEST_F(ReportChartsTest, GalleryImages) {
    // Each builder creates a new widget and looks up its texts when it runs, so the wording
    // follows the language in force at that moment and not the one at the time of this call.
    galleryOf(u"report_bar_chart"_s, 640, [] {
        return new ReportChartCard(trText(u"أعلى المناطق حركة"_s, u"Top Zones by Activity"_s),
                                   trText(u"أعلى 8 مناطق"_s, u"Top 8 zones"_s), new ReportBarChart(zones()));
    });
    // Money values make the axis and tooltips use currency wording, with 1234.5 carrying a
    // fraction.
    galleryOf(u"report_bar_chart_money"_s, 520, [] {
        return new ReportBarChart({{u"Omar"_s, u"Sara"_s}, {{u"Custody"_s, 0xFFF59E0B, {1234.5, 400}}},
                                   ChartValueKind::money, 8});
    });
    galleryOf(u"report_trend_chart"_s, 720, [] {
        return new ReportChartCard(trText(u"حركة الشحنات اليومية"_s, u"Daily shipment movement"_s), QString(),
                                   new ReportTrendChart(week()));
    });
    galleryOf(u"report_donut_chart"_s, 640, [] {
        // The fifth slice is zero, so the picture includes a legend row that has no section in the
        // ring.
        return new ReportChartCard(trText(u"توزيع الحالات"_s, u"Status breakdown"_s), QString(),
                                   new ReportDonutChart(statusSlices({30, 5, 8, 3, 0}), ChartValueKind::count,
                                                        trText(u"مجموع الحالات"_s, u"Total statuses"_s)));
    });
    // Default data has no labels or series, which gives the placeholder.
    galleryOf(u"report_chart_empty"_s, 480, [] { return new ReportTrendChart(TrendChartData{}); });
}

}  // namespace
