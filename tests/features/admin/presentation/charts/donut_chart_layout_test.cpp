/*
 * Checks the arithmetic, selection rules, geometry and hit testing of the donut chart without a
 * widget. DonutRules decides which slices count and how pointer events and legend taps move the
 * selection; layOutDonut turns slices and a selection into ring sections, and donutSliceAt maps a
 * point back to a slice. Slices are named by their index in the full list throughout, even when
 * slices at or below zero have been left out of the ring.
 */
#include "features/admin/presentation/widgets/charts/donut_chart_layout.h"

#include "support/scoped_language.h"

#include <QtCore/QtMath>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Slices are called S0, S1 and so on, and each gets its own opaque colour.
QList<ChartSlice> donutSlices(QList<double> values) {
    QList<ChartSlice> list;
    for (int i = 0; i < values.size(); ++i) list << ChartSlice{u"S%1"_s.arg(i), values[i], 0xFF000000u + quint32(i)};
    return list;
}

// The point at an angle (degrees clockwise from the right) and a radius from the centre of a 176 square.
QPointF ringPoint(qreal degrees, qreal radius) {
    // The y axis points down, so growing angles run clockwise; 88 is half of 176.
    return QPointF(88 + radius * std::cos(qDegreesToRadians(degrees)), 88 + radius * std::sin(qDegreesToRadians(degrees)));
}

TEST(DonutChartLayout, TotalsSharesAndVisibleSlicesLeaveOutSlicesAtOrBelowZero) {
    const QList<ChartSlice> three = donutSlices({3, 1, 0, -2});
    // The -2 is left out rather than subtracted: 3 + 1 = 4.
    EXPECT_EQ(DonutRules::total(three), 4);
    EXPECT_EQ(DonutRules::visibleSlices(three), (QList<int>{0, 1}));
    EXPECT_DOUBLE_EQ(DonutRules::share(three[0], 4), 0.75);
    EXPECT_DOUBLE_EQ(DonutRules::share(three[1], 4), 0.25);
    EXPECT_DOUBLE_EQ(DonutRules::share(three[2], 4), 0);
    EXPECT_FALSE(DonutRules::hasEnoughData(donutSlices({0, 0, -1})));
    // The hole leaves room for the thickest section, 29: 88 - 29 = 59, and 80 - 29 = 51 for a
    // square of 160.
    EXPECT_EQ(DonutRules::holeRadius(176), 59);
    EXPECT_EQ(DonutRules::holeRadius(160), 51);
}

TEST(DonutChartLayout, PointerEventsMoveTheSelectionAsSpecified) {
    using P = DonutPointer;
    // Each row reads stored selection, event, slice under the pointer, resulting selection. A
    // hover or tap on no slice clears; an event of another kind keeps what was stored, even over a
    // different slice.
    const struct {
        std::optional<int> stored;
        P event;
        std::optional<int> touched;
        std::optional<int> after;
    } cases[] = {
        {std::nullopt, P::hover, 2, 2},   {2, P::hover, std::nullopt, std::nullopt},
        {2, P::exit, std::nullopt, std::nullopt},
        {std::nullopt, P::tapUp, 1, 1},   {1, P::tapUp, 1, std::nullopt},  // a second tap clears
        {1, P::tapUp, 0, 0},              {1, P::tapUp, std::nullopt, std::nullopt},
        {1, P::other, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DonutRules::afterPointer(c.stored, c.event, c.touched), c.after)
            << int(c.event) << " from " << c.stored.value_or(-1);
    // A mouse hover selects before the click, so the click clears; the next move selects again.
    std::optional<int> selected = DonutRules::afterPointer(std::nullopt, P::hover, 0);
    selected = DonutRules::afterPointer(selected, P::tapUp, 0);
    EXPECT_EQ(selected, std::nullopt);
    EXPECT_EQ(DonutRules::afterPointer(selected, P::hover, 0), 0);
}

TEST(DonutChartLayout, LegendTapsToggleSlicesAboveZeroOnly) {
    const QList<ChartSlice> list = donutSlices({3, 0, 2});
    EXPECT_EQ(DonutRules::afterLegendTap(list, std::nullopt, 2), 2);
    EXPECT_EQ(DonutRules::afterLegendTap(list, 2, 2), std::nullopt);
    // Slice 1 is zero, so tapping its row leaves slice 2 selected.
    EXPECT_EQ(DonutRules::afterLegendTap(list, 2, 1), 2);
    EXPECT_EQ(DonutRules::afterLegendTap(list, 2, 0), 0);
}

TEST(DonutChartLayout, ASelectionIsHonouredOnlyWhileItsSliceIsAboveZero) {
    EXPECT_EQ(DonutRules::selection(donutSlices({3, 0}), 1), std::nullopt);
    EXPECT_EQ(DonutRules::selection(donutSlices({3, 4}), 1), 1);
    // An index past the end of the list counts as no selection instead of being read.
    EXPECT_EQ(DonutRules::selection(donutSlices({3}), 5), std::nullopt);
}

TEST(DonutChartLayout, SectionsStartAtTheTopAndTheSelectionIsThicker) {
    // Of a total of 4, the first slice takes 90 degrees from the top (-90) to the right (0), and
    // the last takes the other 270. The zero slice yields no section, so the second section
    // carries slice index 2.
    const QList<DonutSection> ring = layOutDonut(donutSlices({1, 0, 3}), 2, 176);
    ASSERT_EQ(ring.size(), 2);
    EXPECT_EQ(ring[0].slice, 0);
    EXPECT_DOUBLE_EQ(ring[0].startDegrees, -90);
    EXPECT_DOUBLE_EQ(ring[0].sweepDegrees, 90);
    EXPECT_EQ(ring[1].slice, 2);
    EXPECT_DOUBLE_EQ(ring[1].startDegrees, 0);
    EXPECT_DOUBLE_EQ(ring[0].outer - ring[0].inner, 24);
    EXPECT_DOUBLE_EQ(ring[1].outer - ring[1].inner, 29);
    EXPECT_DOUBLE_EQ(ring[1].outer, 88);  // a selected section just reaches the square's edge
    // Two sections leave a gap between them; one alone closes the ring.
    EXPECT_FALSE(ring[0].path.contains(ringPoint(0, 70)));
    const QList<DonutSection> one = layOutDonut(donutSlices({0, 5, 0}), std::nullopt, 176);
    ASSERT_EQ(one.size(), 1);
    // Half a degree before the start is where a gap would show if the lone section did not close.
    EXPECT_TRUE(one[0].path.contains(ringPoint(-90.5, 70)));
    EXPECT_TRUE(one[0].path.contains(ringPoint(180, 70)));
}

TEST(DonutChartLayout, HitsFindTheSliceUnderThePointOnTheRingOnly) {
    const QList<DonutSection> ring = layOutDonut(donutSlices({1, 0, 3}), std::nullopt, 176);
    // The angles -45 and 135 are the middles of the two sections, far from the gaps between them.
    EXPECT_EQ(donutSliceAt(ring, ringPoint(-45, 70), 176), 0);
    EXPECT_EQ(donutSliceAt(ring, ringPoint(135, 70), 176), 2);
    EXPECT_EQ(donutSliceAt(ring, ringPoint(135, 40), 176), std::nullopt);  // in the hole
    EXPECT_EQ(donutSliceAt(ring, ringPoint(135, 86), 176), std::nullopt);  // past a section that is not selected
    // The selected section reaches out to 88, so radius 86 now hits; unselected sections are 24
    // thick and end at 83.
    EXPECT_EQ(donutSliceAt(layOutDonut(donutSlices({1, 0, 3}), 2, 176), ringPoint(135, 86), 176), 2);
}

TEST(DonutChartLayout, SummariesListEverySliceWithItsShare) {
    ScopedLanguage english(u"en"_s);
    // The summary names the zero slice too, although the ring does not draw it.
    EXPECT_EQ(DonutRules::semanticSummary(donutSlices({3, 1, 0}), ChartValueKind::count),
              u"Donut chart. Total 4. S0 3 (75%), S1 1 (25%), S2 0 (0%)"_s);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(DonutRules::semanticSummary(donutSlices({1, 1}), ChartValueKind::count),
              u"رسم دائري. الإجمالي 2. S0 1 (50%)، S1 1 (50%)"_s);
}

}  // namespace
