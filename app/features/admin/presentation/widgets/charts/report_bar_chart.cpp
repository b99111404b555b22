/*
 * Draws a horizontal bar chart and wraps it with its legend, placeholder and spoken summary.
 * BarChartPlot computes its geometry in relayOut and keeps it in layout_; painting and hit testing
 * both read that one layout, so what is under the pointer matches what is drawn. A change of size,
 * language or direction must therefore pass through relayOut before the next paint. The pointer
 * handlers only change which category has the tooltip. ReportBarChart picks its children once,
 * when it is built, from the data it is given.
 */
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/charts/chart_painting.h"
#include "features/admin/presentation/widgets/charts/report_chart_style.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {

// Starts from the shared label style and overrides only colour and line height, so it is built
// anew at each paint with the current text colour.
TextStyle categoryStyle() {
    TextStyle style = AppType::label();
    style.color = AppColors::textOn();
    style.height = 1.25;
    return style;
}

}  // namespace

BarChartPlot::BarChartPlot(BarChartData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
    setObjectName(u"report-bar-chart-plot"_s);
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tells the parent layout that the height follows from the width, in step with
    // hasHeightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    relayOut();
}

// Needs only the number of drawn categories and series, so a parent layout can ask about any width
// without a full layout. Rounding up keeps the last fraction of a pixel from being cut off.
int BarChartPlot::heightForWidth(int width) const {
    return int(std::ceil(barChartBands(BarChartRules::drawnCount(data_), int(data_.series.size()), width).chartHeight));
}

QSize BarChartPlot::sizeHint() const {
    // Assumes at least 320 wide, so a plot that is still narrow does not ask for the height of a
    // cramped chart.
    const int width = std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

void BarChartPlot::relayOut() {
    const TextStyle tick = ReportChartStyle::axisLabel();
    // The layout gets text measuring as a function and a line height, both from the axis style
    // that paintEvent also uses for the ticks, so measured and drawn text agree.
    layout_ = layOutBarChart(
        data_, width(), layoutDirection() == Qt::RightToLeft,
        [&tick](const QString& text) { return chartTextWidth(tick, text); }, chartLineHeight(tick));
    // Asks the parent layout for a new height only when the current one is wrong. Doing it every
    // time would start another layout pass after each resize.
    if (heightForWidth(width()) != height()) updateGeometry();
    update();
}

void BarChartPlot::resizeEvent(QResizeEvent*) { relayOut(); }

void BarChartPlot::changeEvent(QEvent* event) {
    // New language or direction changes the text widths or the side the labels stand on, so the
    // stored geometry is out of date even at the same size.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) relayOut();
    QWidget::changeEvent(event);
}

void BarChartPlot::showTooltip(std::optional<int> category) {
    // Moves within one category end here, so the plot is not repainted for each pixel the pointer
    // travels.
    if (category == tooltip_) return;
    tooltip_ = category;
    update();
}

void BarChartPlot::mouseMoveEvent(QMouseEvent* event) { showTooltip(layout_.hitTest(event->position())); }

void BarChartPlot::mouseReleaseEvent(QMouseEvent* event) {
    // Covers a tap that had no pointer move before it.
    if (event->button() == Qt::LeftButton) showTooltip(layout_.hitTest(event->position()));
}

void BarChartPlot::leaveEvent(QEvent*) { showTooltip(std::nullopt); }

void BarChartPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection page = layoutDirection();
    painter.setPen(dashedPen(ReportChartStyle::gridLine(), 4, 4));
    for (qreal x : layout_.gridX) painter.drawLine(QPointF(x, layout_.plot.top()), QPointF(x, layout_.plot.bottom()));
    // Drops the dashed grid pen, which would otherwise outline the tracks and bars.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(ReportChartStyle::track()));
    // Tracks go first, so the bars are painted over them.
    for (const BarGeometry& track : layout_.tracks)
        painter.drawPath(roundedOnEdge(track.rect, track.valueEnd, track.radius));
    for (const BarGeometry& bar : layout_.bars) {
        painter.setBrush(QColor::fromRgba(bar.color));
        painter.drawPath(roundedOnEdge(bar.rect, bar.valueEnd, bar.radius));
    }
    const TextStyle axis = ReportChartStyle::axisLabel();
    for (const BarTick& tick : layout_.ticks)
        drawChartText(painter, tick.rect, tick.text, axis, Qt::AlignHCenter, page);
    const TextStyle label = categoryStyle();
    const qreal labelHeight = chartLineHeight(label);
    const qreal valueHeight = chartLineHeight(axis);
    for (const BarCategoryLabel& category : layout_.categories) {
        // Label and value are centred on the row as one block. With heights 16 and 13 and a row
        // centre at 50, the block is 29 high, the label starts at 35.5 and the value at 51.5.
        // Without a value the label alone is centred.
        const qreal block = labelHeight + (category.value.isEmpty() ? 0 : valueHeight);
        const qreal top = category.rect.center().y() - block / 2;
        drawChartText(painter, QRectF(category.rect.left(), top, category.rect.width(), labelHeight), category.label,
                      label, Qt::AlignLeading, page);
        if (!category.value.isEmpty())
            drawChartText(painter, QRectF(category.rect.left(), top + labelHeight, category.rect.width(), valueHeight),
                          category.value, axis, Qt::AlignLeading, page, ChartTextFit::shrink);
    }
    // Painted last, so the box covers bars and labels. Its text is made from the data at each
    // paint; only the category index is stored.
    if (tooltip_) {
        const ChartTooltip tooltip = BarChartRules::tooltip(data_, *tooltip_);
        const QRectF box = placeChartTooltip(chartTooltipSize(tooltip, page), layout_.groupArea(*tooltip_), rect());
        paintChartTooltip(painter, box, tooltip, page);
    }
}

ReportBarChart::ReportBarChart(BarChartData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
    setObjectName(u"report-bar-chart"_s);
    // The legend appears only for two or more series. The plot gets its own copy of the data,
    // while data_ stays here for the spoken summary.
    if (!BarChartRules::hasEnoughData(data_)) {
        Column{new ChartEmptyState(BarChartRules::emptyHeight)}.attachTo(this);
    } else if (data_.series.size() > 1) {
        Column{new BarChartPlot(data_), Space{AppSpace::s10}, new ChartLegend(legendEntriesOf(data_.series))}.attachTo(
            this);
    } else {
        Column{new BarChartPlot(data_)}.attachTo(this);
    }
    describe();
}

void ReportBarChart::describe() {
    setAccessibleName(trText(u"رسم بياني بالأعمدة"_s, u"Bar chart"_s));
    setAccessibleDescription(BarChartRules::hasEnoughData(data_) ? BarChartRules::semanticSummary(data_)
                                                                 : ReportChartStyle::emptyText());
}

void ReportBarChart::changeEvent(QEvent* event) {
    // Only the spoken texts are renewed here; the plot has its own handler for the language
    // change.
    if (event->type() == QEvent::LanguageChange) describe();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
