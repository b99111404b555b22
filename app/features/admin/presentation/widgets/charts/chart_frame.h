#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/admin/presentation/widgets/charts/chart_models.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace tarvo {

// The frame of one chart: its title (two lines at most), an optional subtitle, then the chart.
class ReportChartCard : public AppSectionCard {
    Q_OBJECT
public:
    ReportChartCard(const QString& title, const QString& subtitle, QWidget* chart, QWidget* parent = nullptr);
};

// Cards side by side in equal columns that wrap in reading order, none narrower than `minItemWidth`
// unless the whole width is; no children draw nothing.
class ReportChartGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultMinItemWidth = 420;
    static constexpr int defaultSpacing = 12;

    explicit ReportChartGrid(const QList<QWidget*>& children, int minItemWidth = defaultMinItemWidth,
                             int spacing = defaultSpacing, QWidget* parent = nullptr);

    // The columns at a width for that many children: (width + spacing) / (minItemWidth + spacing).
    static int columnsFor(int width, int count, int minItemWidth = defaultMinItemWidth, int spacing = defaultSpacing);
};

// The placeholder of a chart without enough data, `height` tall.
class ChartEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit ChartEmptyState(int height, QWidget* parent = nullptr);
};

// A 10 × 10 rounded square of one colour; a slice at or below zero shows it faded.
QWidget* chartLegendDot(quint32 color, double opacity = 1.0);

// One entry per series, in series order.
QList<ChartLegendEntry> legendEntriesOf(const QList<ChartSeries>& series);

// Coloured dots with their labels, wrapping in reading order.
class ChartLegend : public QWidget {
    Q_OBJECT
public:
    explicit ChartLegend(const QList<ChartLegendEntry>& entries, QWidget* parent = nullptr);
};

}  // namespace tarvo
