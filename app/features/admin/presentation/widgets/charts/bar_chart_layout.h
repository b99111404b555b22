#pragma once

#include "features/admin/presentation/widgets/charts/chart_format.h"
#include "features/admin/presentation/widgets/charts/chart_models.h"
#include "features/admin/presentation/widgets/charts/chart_tooltip.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace tarvo {

// What a bar chart is given: categories shown top to bottom, one bar per series in each.
struct BarChartData {
    QStringList labels;
    QList<ChartSeries> series;
    ChartValueKind valueKind = ChartValueKind::count;
    int maxItems = 8;
};

// The sizes and texts of a bar chart that hold at any width.
struct BarChartRules {
    static constexpr int tickBand = 26;
    static constexpr int emptyHeight = 160;
    static constexpr qreal hitSlop = 4;
    static constexpr qreal labelGap = 8;
    static constexpr qreal tickGap = 4;
    static constexpr qreal tickInset = 6;
    static constexpr qreal barGap = 2;

    // The categories drawn: at most `maxItems`.
    static int drawnCount(const BarChartData& data);
    static bool hasEnoughData(const BarChartData& data);
    static int barThickness(int seriesCount);
    static int groupThickness(int seriesCount);
    static int chartHeight(int drawn, int seriesCount);
    // The category shown at a group position: positions run against the categories right to left.
    static int itemAt(double position, int drawn, bool rightToLeft);
    // The value axis of the drawn values, whole steps for counts.
    static ChartScale scaleOf(const BarChartData& data);
    // "Bar chart. Zone: New 5, Delivered 3; …" in the language in force.
    static QString semanticSummary(const BarChartData& data);
    static ChartTooltip tooltip(const BarChartData& data, int category);
};

// The label band and the chart's height at an available width.
struct BarChartBands {
    qreal labelBand = 0;
    qreal chartHeight = 0;

    friend bool operator==(const BarChartBands&, const BarChartBands&) = default;
};
BarChartBands barChartBands(int drawn, int seriesCount, qreal availableWidth);

struct BarGeometry {
    int category = 0;
    int series = 0;
    QRectF rect;
    quint32 color = 0;
    qreal radius = 0;
    // The side of the rectangle at the value's end, whose two corners are rounded.
    Qt::Edge valueEnd = Qt::RightEdge;
};

struct BarTick {
    double value = 0;
    QString text;
    QRectF rect;
};

struct BarCategoryLabel {
    int category = 0;
    QString label;
    QString value;  // the one series' value, else empty
    QRectF rect;    // the whole band beside the category's group
};

// Everything a bar chart draws at one width, in the widget's own coordinates.
struct BarChartLayout {
    BarChartBands bands;
    QRectF plot;
    ChartScale scale;
    QList<BarGeometry> tracks;
    QList<BarGeometry> bars;
    QList<qreal> gridX;
    QList<BarTick> ticks;
    QList<BarCategoryLabel> categories;
    QList<QRectF> groupHitAreas;  // by category

    // The category whose bars (with the slop around them) hold the point; a track alone does not count.
    std::optional<int> hitTest(const QPointF& point) const;
    // The area the tooltip of a category points at: its bars.
    QRectF groupArea(int category) const;
};

// `tickWidth` measures a tick text; `tickHeight` is its line height.
BarChartLayout layOutBarChart(const BarChartData& data, qreal width, bool rightToLeft,
                              const std::function<qreal(const QString&)>& tickWidth, qreal tickHeight);

}  // namespace tarvo
