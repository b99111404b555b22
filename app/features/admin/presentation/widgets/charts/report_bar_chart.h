#pragma once

#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"

#include <QtWidgets/QWidget>
#include <optional>

namespace tarvo {

// The drawn part of a bar chart ("report-bar-chart-plot"): bars, ticks, labels and the tooltip of the
// category under the pointer (or last tapped). As tall as its layout at its width.
class BarChartPlot : public QWidget {
    Q_OBJECT
public:
    explicit BarChartPlot(BarChartData data, QWidget* parent = nullptr);

    const BarChartLayout& chartLayout() const { return layout_; }
    std::optional<int> tooltipCategory() const { return tooltip_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayOut();
    void showTooltip(std::optional<int> category);

    BarChartData data_;
    BarChartLayout layout_;
    std::optional<int> tooltip_;
};

// Up to eight categories as horizontal bars, one per series, with the category names at the start side,
// value ticks below, a legend when there are several series, and one spoken summary for screen readers.
// Without enough data it shows the chart placeholder.
class ReportBarChart : public QWidget {
    Q_OBJECT
public:
    explicit ReportBarChart(BarChartData data, QWidget* parent = nullptr);

    const BarChartData& data() const { return data_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void describe();

    BarChartData data_;
};

}  // namespace tarvo
