#pragma once

#include "features/admin/presentation/widgets/charts/chart_format.h"
#include "features/admin/presentation/widgets/charts/chart_models.h"
#include "features/admin/presentation/widgets/charts/chart_tooltip.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QPainterPath>
#include <functional>
#include <optional>

namespace tarvo {

// What a trend chart is given: consecutive labels, oldest first, and one value per label in each series.
struct TrendChartData {
    QStringList labels;      // short ("MM/dd")
    QStringList fullLabels;  // long, for tooltips and the spoken summary; may be shorter
    QList<ChartSeries> series;
    ChartValueKind valueKind = ChartValueKind::count;
    qreal height = 220;
};

struct TrendChartRules {
    static constexpr int emptyHeight = 165;
    static constexpr int dayBand = 28;
    static constexpr int mostDotted = 16;
    static constexpr qreal labelSpacing = 58;
    static constexpr qreal hitReach = 10;
    static constexpr qreal tickGap = 6;
    static constexpr qreal smoothness = 0.22;

    static bool hasEnoughData(const TrendChartData& data);
    // The label shown at a position of the axis: time runs from right to left in a right-to-left page.
    static int indexFor(double position, int count, bool rightToLeft);
    static QString fullLabel(const TrendChartData& data, int index);
    static ChartScale scaleOf(const TrendChartData& data);
    // The longest tick text in characters, times 6.5, plus 12, within 28 .. 72.
    static qreal valueAxisWidth(const ChartScale& scale);
    // Every `step`-th label counted back from the newest, the step fitting one label per 58 pixels.
    static int dayLabelStep(int count, qreal axisLength);
    static bool showsDayLabel(int index, int count, qreal axisLength);
    // Each series' total and its earliest peak, over the period, in the language in force.
    static QString semanticSummary(const TrendChartData& data);
    static ChartTooltip tooltip(const TrendChartData& data, int index);
};

struct TrendLine {
    int series = 0;
    quint32 color = 0;
    QList<QPointF> points;  // by axis position, left to right
    QPainterPath curve;
};

struct TrendTick {
    double value = 0;
    QString text;
    QRectF rect;
};

struct TrendDayLabel {
    int index = 0;
    QString text;
    QRectF rect;
};

// Everything a trend chart draws at one width, in the widget's own coordinates.
struct TrendChartLayout {
    QRectF plot;
    ChartScale scale;
    qreal valueAxisWidth = 0;
    bool dots = false;
    QList<TrendLine> lines;
    QPainterPath area;  // under the first line
    QList<qreal> gridY;
    QList<TrendTick> ticks;
    QList<TrendDayLabel> dayLabels;

    // The axis position nearest the point along the axis, within reach.
    std::optional<int> hitPosition(const QPointF& point) const;
    qreal xOf(int position) const;
};

// A curve through the points that never leaves the range of two neighbouring points (a monotone cubic
// with handles a `smoothness` share of the spacing long).
QPainterPath monotoneCurve(const QList<QPointF>& points, qreal smoothness);

// `textWidth` measures an axis text; `textHeight` is its line height.
TrendChartLayout layOutTrendChart(const TrendChartData& data, qreal width, bool rightToLeft,
                                  const std::function<qreal(const QString&)>& textWidth, qreal textHeight);

}  // namespace tarvo
