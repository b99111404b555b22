/*
 * Computes the geometry, texts and value axis of a horizontal bar chart without painting anything.
 * The rules first settle how many categories are drawn, and that count then feeds the axis, the
 * height and the label band. layOutBarChart joins these into rectangles for bars, tracks, labels
 * and ticks, with text widths measured by the caller's function. The finished layout then answers
 * which category's bars lie under a point and which area they cover.
 */
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"

#include "core/localization/app_localization_context.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr qreal minLabelBand = 84;
constexpr qreal maxLabelBand = 170;
constexpr qreal labelBandShare = 0.3;
constexpr qreal groupSpacing = 12;

QString categoryText(const BarChartData& data, int category) {
    QStringList parts;
    for (const ChartSeries& series : data.series)
        parts << series.label + u' ' + ChartFormat::value(data.valueKind, series.valueAt(category));
    return data.labels.value(category) + u": "_s + parts.join(trText(u"، "_s, u", "_s));
}

}  // namespace

// A negative maxItems counts as 0, so the result can size lists and bound loops.
int BarChartRules::drawnCount(const BarChartData& data) {
    return int(std::min<qsizetype>(data.labels.size(), std::max(0, data.maxItems)));
}

// Values past the drawn categories do not count: with maxItems 8, a series whose only nonzero
// value is in the ninth category gives false. Negative values do count.
bool BarChartRules::hasEnoughData(const BarChartData& data) {
    const int drawn = drawnCount(data);
    for (const ChartSeries& series : data.series)
        for (int i = 0; i < drawn; ++i)
            if (series.valueAt(i) != 0) return true;
    return false;
}

int BarChartRules::barThickness(int seriesCount) { return seriesCount <= 1 ? 14 : seriesCount == 2 ? 9 : 7; }

// Stacks the bars with their gaps, then applies a floor: one series gives 14, raised to 34; two
// give 2 * 9 + 2 = 20, raised to 22; three give 3 * 7 + 2 * 2 = 25.
int BarChartRules::groupThickness(int seriesCount) {
    const int count = std::max(1, seriesCount);
    const int minimum = count == 1 ? 34 : 22;
    return std::max(count * barThickness(count) + (count - 1) * int(barGap), minimum);
}

// Each group brings its own spacing and the tick band is added once: 3 categories of one series
// give 3 * (34 + 12) + 26 = 164.
int BarChartRules::chartHeight(int drawn, int seriesCount) {
    return drawn * (groupThickness(seriesCount) + int(groupSpacing)) + tickBand;
}

// Rounds to the nearest position but does not limit it, so a position outside the drawn groups
// gives an index outside 0 to drawn - 1. With 5 drawn, right-to-left position 0 is category 4.
int BarChartRules::itemAt(double position, int drawn, bool rightToLeft) {
    const int index = int(std::lround(position));
    return rightToLeft ? drawn - 1 - index : index;
}

ChartScale BarChartRules::scaleOf(const BarChartData& data) {
    const int drawn = drawnCount(data);
    // Both ends start at 0, so the axis includes zero even when the values all lie on one side of
    // it.
    double low = 0;
    double high = 0;
    for (const ChartSeries& series : data.series)
        for (int i = 0; i < drawn; ++i) {
            low = std::min(low, series.valueAt(i));
            high = std::max(high, series.valueAt(i));
        }
    return ChartFormat::scale(low, high, data.valueKind == ChartValueKind::count);
}

QString BarChartRules::semanticSummary(const BarChartData& data) {
    QStringList categories;
    for (int i = 0; i < drawnCount(data); ++i) categories << categoryText(data, i);
    return trText(u"رسم بياني بالأعمدة. "_s + categories.join(u"؛ "_s), u"Bar chart. "_s + categories.join(u"; "_s));
}

ChartTooltip BarChartRules::tooltip(const BarChartData& data, int category) {
    ChartTooltip tooltip{data.labels.value(category), {}};
    for (const ChartSeries& series : data.series)
        tooltip.lines.append(
            {series.color, series.label + u": "_s + ChartFormat::value(data.valueKind, series.valueAt(category))});
    return tooltip;
}

// The band takes 30 % of the width within 84 to 170, so a width of 400 gives 120. The chart must
// end up clearly taller than its band: one category of one series is only 72 high, so the band
// drops to 84 and the height rises to 88.
BarChartBands barChartBands(int drawn, int seriesCount, qreal availableWidth) {
    qreal band = std::clamp(availableWidth * labelBandShare, minLabelBand, maxLabelBand);
    qreal height = BarChartRules::chartHeight(drawn, seriesCount);
    if (height <= band + 2) {
        band = std::max(height - 4, minLabelBand);
        height = std::max(height, band + 4);
    }
    return {band, height};
}

std::optional<int> BarChartLayout::hitTest(const QPointF& point) const {
    // Areas built by layOutBarChart do not overlap, because the spacing of 12 between groups
    // exceeds two slops of 4, so the first match is the only one.
    for (int category = 0; category < groupHitAreas.size(); ++category)
        if (groupHitAreas[category].contains(point)) return category;
    return std::nullopt;
}

QRectF BarChartLayout::groupArea(int category) const {
    QRectF area;
    // A bar of value 0 has no width but keeps its height, so it is not null and still gives an
    // area at the zero line. A category without bars gives a null area.
    for (const BarGeometry& bar : bars)
        if (bar.category == category) area = area.isNull() ? bar.rect : area.united(bar.rect);
    return area;
}

BarChartLayout layOutBarChart(const BarChartData& data, qreal width, bool rightToLeft,
                              const std::function<qreal(const QString&)>& tickWidth, qreal tickHeight) {
    using R = BarChartRules;
    BarChartLayout layout;
    const int drawn = R::drawnCount(data);
    const int seriesCount = int(data.series.size());
    layout.bands = barChartBands(drawn, seriesCount, width);
    layout.scale = R::scaleOf(data);
    const qreal plotHeight = layout.bands.chartHeight - R::tickBand;
    layout.plot = rightToLeft ? QRectF(0, 0, width - layout.bands.labelBand, plotHeight)
                              : QRectF(layout.bands.labelBand, 0, width - layout.bands.labelBand, plotHeight);
    const QRectF plot = layout.plot;
    const ChartScale scale = layout.scale;
    // Values grow from the category labels towards the far side.
    const auto xOf = [&](double value) {
        // The scale's max must lie above its min, which ChartFormat::scale ensures. On a plot from
        // 120 to 400 with an axis of 0 to 4, the value 3 lands at 120 + 0.75 * 280 = 330; right to
        // left the plot is 0 to 280 and it lands at 70.
        const qreal fraction = (value - scale.min) / (scale.max - scale.min);
        return rightToLeft ? plot.right() - fraction * plot.width() : plot.left() + fraction * plot.width();
    };
    const qreal thickness = R::barThickness(seriesCount);
    const qreal radius = seriesCount == 1 ? 4 : 3;
    const qreal slot = drawn > 0 ? plotHeight / drawn : 0;
    const qreal block = seriesCount * thickness + std::max(0, seriesCount - 1) * R::barGap;
    // Sized up front because the loop fills both lists by category, and right to left it starts
    // from the last one.
    layout.groupHitAreas.resize(drawn);
    layout.categories.resize(drawn);
    for (int position = 0; position < drawn; ++position) {
        // Turned a quarter counter-clockwise, right to left feeds the groups from the bottom.
        const int slotFromTop = rightToLeft ? drawn - 1 - position : position;
        // The two reversals cancel out, so category equals slotFromTop and category 0 stays at the
        // top in both directions; only the order in which bars are appended changes.
        const int category = R::itemAt(position, drawn, rightToLeft);
        const qreal centre = (slotFromTop + 0.5) * slot;
        QRectF hit;
        for (int s = 0; s < seriesCount; ++s) {
            const double value = data.series[s].valueAt(category);
            const qreal top = centre - block / 2 + s * (thickness + R::barGap);
            const qreal zeroX = xOf(0);
            const qreal valueX = xOf(value);
            // Ordering the two ends keeps the width from going negative when the value lies left
            // of zero, as positive values do right to left.
            const QRectF rect(QPointF(std::min(zeroX, valueX), top), QPointF(std::max(zeroX, valueX), top + thickness));
            const Qt::Edge valueEnd = valueX >= zeroX ? Qt::RightEdge : Qt::LeftEdge;
            layout.bars.append({category, s, rect, data.series[s].color, radius, valueEnd});
            hit = s == 0 ? rect : hit.united(rect);
            // Only a lone series gets tracks, each spanning the whole axis at its bar's height.
            if (seriesCount == 1) {
                const qreal minX = xOf(scale.min);
                const qreal maxX = xOf(scale.max);
                layout.tracks.append(
                    {category, s,
                     QRectF(QPointF(std::min(minX, maxX), top), QPointF(std::max(minX, maxX), top + thickness)), 0,
                     radius, rightToLeft ? Qt::LeftEdge : Qt::RightEdge});
            }
        }
        layout.groupHitAreas[category] = hit.adjusted(-R::hitSlop, -R::hitSlop, R::hitSlop, R::hitSlop);
        const qreal labelWidth = layout.bands.labelBand - R::labelGap;
        const qreal labelX = rightToLeft ? width - labelWidth : 0;
        layout.categories[category] = {
            category, data.labels.value(category),
            seriesCount == 1 ? ChartFormat::value(data.valueKind, data.series[0].valueAt(category)) : QString(),
            QRectF(labelX, slotFromTop * slot, labelWidth, slot)};
    }
    for (int k = 0; k < ChartScale::mostTicks; ++k) {
        const double tick = scale.min + k * scale.interval;
        // The slack absorbs rounding in the tick's sum, which could otherwise drop the last tick.
        if (tick > scale.max + ChartScale::tickSlack) break;
        const qreal x = xOf(tick);
        layout.gridX.append(x);
        const QString text = ChartFormat::compact(tick);
        const qreal textWidth = tickWidth(text);
        // Centres the text on its grid line but keeps it 6 inside the plot: a text 8 wide at x 120
        // would start at 116 and moves to 126. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp does not allow, when the text is wider than the
        // plot.
        const qreal left = std::clamp(x - textWidth / 2, plot.left() + R::tickInset,
                                      std::max(plot.left() + R::tickInset, plot.right() - R::tickInset - textWidth));
        layout.ticks.append({tick, text, QRectF(left, plot.bottom() + R::tickGap, textWidth, tickHeight)});
    }
    return layout;
}

}  // namespace tarvo
