#pragma once

#include "features/admin/presentation/widgets/charts/trend_chart_layout.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <optional>

namespace tarvo {

// The drawn part of a trend chart ("report-trend-chart-plot"): lines, the area under the first, ticks,
// thinned day labels, and the tooltip of the day under the pointer (or last tapped).
class TrendChartPlot : public QWidget {
    Q_OBJECT
public:
    explicit TrendChartPlot(TrendChartData data, QWidget* parent = nullptr);

    const TrendChartLayout& chartLayout() const { return layout_; }
    // The axis position whose tooltip shows.
    std::optional<int> touchedPosition() const { return touched_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayOut();
    void touch(std::optional<int> position);
    // The plot without the touched point's marks, drawn again only when the layout or the look changed.
    void paintBase(QPainter& painter) const;
    void paintTouched(QPainter& painter) const;

    TrendChartData data_;
    TrendChartLayout layout_;
    std::optional<int> touched_;
    QImage base_;
    QList<quint32> baseLook_;  // the theme's colours the base was drawn in
};

// One curved line per series over consecutive days, oldest first (at the right end in a right-to-left
// page), with its legend and one spoken summary for screen readers. Without enough data it shows the
// chart placeholder.
class ReportTrendChart : public QWidget {
    Q_OBJECT
public:
    explicit ReportTrendChart(TrendChartData data, QWidget* parent = nullptr);

    const TrendChartData& data() const { return data_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void describe();

    TrendChartData data_;
};

}  // namespace tarvo
