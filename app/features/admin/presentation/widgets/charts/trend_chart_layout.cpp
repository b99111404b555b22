/*
 * Turns series values into the coordinates a trend chart is painted from, and words its tooltip
 * and spoken summary. layOutTrendChart works in a fixed order: the scale gives the value axis its
 * width, that width bounds the plot, and the plot places points, ticks and day labels. Two
 * numberings run through the code: an index counts days from the oldest, a position counts points
 * from the left, and indexFor converts between them. hitPosition goes the other way, from a
 * pointer to a position, and relies on the same even spacing.
 */
#include "features/admin/presentation/widgets/charts/trend_chart_layout.h"

#include "core/localization/app_localization_context.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr qreal axisCharWidth = 6.5;
constexpr qreal axisPadding = 12;
constexpr qreal minAxisWidth = 28;
constexpr qreal maxAxisWidth = 72;
// Room kept above the plot and past its far end, so the top tick and the end dots are not cut.
constexpr qreal topInset = 8;
constexpr qreal endInset = 8;

int sign(double value) { return (value > 0) - (value < 0); }

// Steffen's slopes: each no steeper than twice the gentler neighbouring chord, flat at a turn.
QList<double> monotoneSlopes(const QList<QPointF>& p) {
    const qsizetype n = p.size();
    // Needs at least two points, which monotoneCurve checks before calling.
    QList<double> chords(n - 1);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double h = p[i + 1].x() - p[i].x();
        // Points at the same x, as in a plot with no width, get a flat chord instead of a division
        // by zero.
        chords[i] = h > 0 ? (p[i + 1].y() - p[i].y()) / h : 0;
    }
    QList<double> slopes(n, 0.0);
    // An end point has a single neighbour, so it takes that chord's slope.
    slopes[0] = chords[0];
    slopes[n - 1] = chords[n - 2];
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const double h0 = p[i].x() - p[i - 1].x();
        const double h1 = p[i + 1].x() - p[i].x();
        const double weighted = h0 + h1 > 0 ? (chords[i - 1] * h1 + chords[i] * h0) / (h0 + h1) : 0;
        // The signs add up to 2 or -2 when both chords run the same way, and cancel to 0 at a peak
        // or dip. Chords 1 and 3 at even spacing weigh to 2, half of which is 1; the smallest of
        // 1, 3 and 1 is 1, times 2 gives a slope of 2.
        slopes[i] = (sign(chords[i - 1]) + sign(chords[i])) *
                    std::min({std::abs(chords[i - 1]), std::abs(chords[i]), 0.5 * std::abs(weighted)});
    }
    return slopes;
}

}  // namespace

// A line needs two labels to have any spacing, and a period whose values are all zero counts as no
// data.
bool TrendChartRules::hasEnoughData(const TrendChartData& data) {
    const qsizetype count = data.labels.size();
    if (count < 2) return false;
    for (const ChartSeries& series : data.series)
        for (int i = 0; i < count; ++i)
            if (series.valueAt(i) != 0) return true;
    return false;
}

// Mirroring is its own inverse, so the same call turns a position into an index and an index into
// a position.
int TrendChartRules::indexFor(double position, int count, bool rightToLeft) {
    const int index = int(std::lround(position));
    return rightToLeft ? count - 1 - index : index;
}

QString TrendChartRules::fullLabel(const TrendChartData& data, int index) {
    // Falls back to the short label when the long list is shorter, and to an empty string when the
    // index is outside both.
    return index >= 0 && index < data.fullLabels.size() ? data.fullLabels[index] : data.labels.value(index);
}

ChartScale TrendChartRules::scaleOf(const TrendChartData& data) {
    // Both ends start at zero, so the range handed on includes it: values from 5 to 9 give 0 to 9.
    double low = 0;
    double high = 0;
    for (const ChartSeries& series : data.series)
        for (int i = 0; i < data.labels.size(); ++i) {
            low = std::min(low, series.valueAt(i));
            high = std::max(high, series.valueAt(i));
        }
    return ChartFormat::scale(low, high, data.valueKind == ChartValueKind::count);
}

qreal TrendChartRules::valueAxisWidth(const ChartScale& scale) {
    const qsizetype longest = std::max({ChartFormat::compact(scale.max).size(), ChartFormat::compact(scale.min).size(),
                                        ChartFormat::compact(scale.interval).size()});
    // Four characters give 4 * 6.5 + 12 = 38. Two give 25, raised to 28; ten give 77, cut to 72.
    return std::clamp(qreal(longest) * axisCharWidth + axisPadding, minAxisWidth, maxAxisWidth);
}

int TrendChartRules::dayLabelStep(int count, qreal axisLength) {
    // At least two labels are assumed to fit, which also keeps the divisor below from being zero.
    const int capacity = std::max(2, int(std::floor(axisLength / labelSpacing)));
    // Division rounded up: 31 days on 580 pixels have room for 10 labels, so the step is 4. The
    // outer bound keeps the step at 1 or more, as showsDayLabel takes a remainder by it.
    return std::max(1, (count + capacity - 1) / capacity);
}

bool TrendChartRules::showsDayLabel(int index, int count, qreal axisLength) {
    if (index < 0 || index >= count) return false;
    // Counting from the newest keeps its label at any step: 31 days with a step of 4 show indexes
    // 30, 26 and so on down to 2.
    return (count - 1 - index) % dayLabelStep(count, axisLength) == 0;
}

QString TrendChartRules::semanticSummary(const TrendChartData& data) {
    const int count = int(data.labels.size());
    QStringList parts;
    for (const ChartSeries& series : data.series) {
        double total = 0;
        int peak = 0;
        for (int i = 0; i < count; ++i) {
            total += series.valueAt(i);
            // Comparing with the value at index 0, not with zero, finds the right peak when all
            // values are negative. The strict test keeps the earlier of two equal days.
            if (series.valueAt(i) > series.valueAt(peak)) peak = i;
        }
        const QString totalText = ChartFormat::value(data.valueKind, total);
        const QString peakText = ChartFormat::value(data.valueKind, series.valueAt(peak));
        parts << trText(
            series.label + u": الإجمالي "_s + totalText + u"، الأعلى "_s + peakText + u" في "_s + fullLabel(data, peak),
            series.label + u": total "_s + totalText + u", peak "_s + peakText + u" on "_s + fullLabel(data, peak));
    }
    const QString period = fullLabel(data, 0) + u" - "_s + fullLabel(data, count - 1);
    return trText(u"رسم بياني للفترة "_s + period + u". "_s + parts.join(u"؛ "_s),
                  u"Trend chart for "_s + period + u". "_s + parts.join(u"; "_s));
}

ChartTooltip TrendChartRules::tooltip(const TrendChartData& data, int index) {
    ChartTooltip tooltip{fullLabel(data, index), {}};
    for (const ChartSeries& series : data.series)
        tooltip.lines.append(
            {series.color, series.label + u": "_s + ChartFormat::value(data.valueKind, series.valueAt(index))});
    return tooltip;
}

QPainterPath monotoneCurve(const QList<QPointF>& points, qreal smoothness) {
    QPainterPath path;
    if (points.isEmpty()) return path;
    path.moveTo(points[0]);
    if (points.size() < 2) return path;
    const QList<double> slopes = monotoneSlopes(points);
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        // Both handles reach the same share of the gap: points 50 apart at smoothness 0.22 have
        // handles 11 long, and a slope of 0.5 shifts a handle's y by 5.5.
        const qreal handle = (points[i + 1].x() - points[i].x()) * smoothness;
        path.cubicTo(QPointF(points[i].x() + handle, points[i].y() + slopes[i] * handle),
                     QPointF(points[i + 1].x() - handle, points[i + 1].y() - slopes[i + 1] * handle), points[i + 1]);
    }
    return path;
}

qreal TrendChartLayout::xOf(int position) const {
    // The first line speaks for all, as layOutTrendChart gives each line one point per label.
    const qsizetype count = lines.isEmpty() ? 0 : lines.first().points.size();
    if (count < 2) return plot.left();
    return plot.left() + plot.width() * position / qreal(count - 1);
}

std::optional<int> TrendChartLayout::hitPosition(const QPointF& point) const {
    const qsizetype count = lines.isEmpty() ? 0 : lines.first().points.size();
    if (count < 2 || plot.width() <= 0) return std::nullopt;
    const qreal spacing = plot.width() / qreal(count - 1);
    // Clamping first lets a pointer slightly past either end still reach the end point.
    const int position = int(std::clamp<qreal>(std::round((point.x() - plot.left()) / spacing), 0, qreal(count - 1)));
    // Height plays no part. With points 50 apart, a pointer 108 from the left edge hits position 2
    // at 100, while one at 112 is 12 away and hits nothing.
    if (std::abs(xOf(position) - point.x()) > TrendChartRules::hitReach) return std::nullopt;
    return position;
}

TrendChartLayout layOutTrendChart(const TrendChartData& data, qreal width, bool rightToLeft,
                                  const std::function<qreal(const QString&)>& textWidth, qreal textHeight) {
    using R = TrendChartRules;
    TrendChartLayout layout;
    const int count = int(data.labels.size());
    layout.scale = R::scaleOf(data);
    layout.valueAxisWidth = R::valueAxisWidth(layout.scale);
    layout.dots = count <= R::mostDotted;
    const qreal bottom = data.height - R::dayBand;
    // The value axis takes the left side, or the right one in a right-to-left page. At width 400
    // with an axis of 40, the plot spans 40..392 or 8..360.
    layout.plot = rightToLeft ? QRectF(QPointF(endInset, topInset), QPointF(width - layout.valueAxisWidth, bottom))
                              : QRectF(QPointF(layout.valueAxisWidth, topInset), QPointF(width - endInset, bottom));
    const QRectF plot = layout.plot;
    const ChartScale scale = layout.scale;
    // Screen y grows downwards, so scale.min lies on the bottom edge. With a scale of 0..10 on a
    // plot from 8 to 192, the value 5 lands at 100. The scale's max must exceed its min.
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - scale.min) / (scale.max - scale.min) * plot.height();
    };
    // Same formula as xOf, which cannot serve here because it counts the points of lines not yet
    // added. The two must agree, or hits would miss the drawn points.
    const auto xAt = [&](int position) {
        return count < 2 ? plot.left() : plot.left() + plot.width() * position / qreal(count - 1);
    };
    for (int s = 0; s < data.series.size(); ++s) {
        TrendLine line{s, data.series[s].color, {}, {}};
        for (int position = 0; position < count; ++position)
            line.points.append(
                QPointF(xAt(position), yOf(data.series[s].valueAt(R::indexFor(position, count, rightToLeft)))));
        line.curve = monotoneCurve(line.points, R::smoothness);
        layout.lines.append(line);
    }
    // Without labels the lines have no points, and first() and last() must not be called on an
    // empty list.
    if (!layout.lines.isEmpty() && count > 0) {
        layout.area = layout.lines.first().curve;
        // The area is closed along the plot's bottom edge, which stands for scale.min, so with
        // negative values it reaches below the zero level.
        layout.area.lineTo(layout.lines.first().points.last().x(), plot.bottom());
        layout.area.lineTo(layout.lines.first().points.first().x(), plot.bottom());
        layout.area.closeSubpath();
    }
    // Each tick is a multiple of the interval, so rounding errors do not add up, and the slack
    // keeps a top tick that lands a hair above the maximum. The fixed bound ends the loop whatever
    // the interval.
    for (int k = 0; k < ChartScale::mostTicks; ++k) {
        const double tick = scale.min + k * scale.interval;
        if (tick > scale.max + ChartScale::tickSlack) break;
        const qreal y = yOf(tick);
        layout.gridY.append(y);
        const QString text = ChartFormat::compact(tick);
        const qreal w = textWidth(text);
        // Tick texts end 6 pixels before the plot, or start 6 pixels after it in a right-to-left
        // page. A text 20 wide beside a plot starting at 40 takes 14..34.
        const qreal x = rightToLeft ? plot.right() + R::tickGap : plot.left() - R::tickGap - w;
        layout.ticks.append({tick, text, QRectF(x, y - textHeight / 2, w, textHeight)});
    }
    for (int position = 0; position < count; ++position) {
        const int index = R::indexFor(position, count, rightToLeft);
        if (!R::showsDayLabel(index, count, plot.width())) continue;
        const QString text = data.labels.value(index);
        const qreal w = textWidth(text);
        // Centred on its point but kept inside the widget: at width 400, a text 36 wide at x 392
        // moves from 374 to 364. The inner max keeps the upper bound from falling below the lower
        // one, which std::clamp does not allow, when the text is wider than the widget.
        const qreal x = std::clamp(xAt(position) - w / 2, 0.0, std::max(0.0, width - w));
        layout.dayLabels.append({index, text, QRectF(x, plot.bottom() + R::tickGap, w, textHeight)});
    }
    return layout;
}

}  // namespace tarvo
