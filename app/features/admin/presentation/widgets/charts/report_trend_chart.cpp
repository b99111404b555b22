/*
 * Draws a trend chart into a widget and pairs it with a legend, or shows a placeholder when the
 * data is too thin. The geometry comes from layOutTrendChart and is recomputed in relayOut when
 * the size, language or direction changes; painting and hit testing both read that one result. The
 * costly part (grid, area, lines, dots, labels) is kept in an image, and the touched day's marks
 * and tooltip are painted over it. Pointer events just change the touched position, so following
 * the pointer does not redraw the lines.
 */
#include "features/admin/presentation/widgets/charts/report_trend_chart.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/charts/chart_painting.h"
#include "features/admin/presentation/widgets/charts/report_chart_style.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr qreal lineWidth = 2.4;
constexpr qreal dotRadius = 2.6;
constexpr qreal dotRing = 1.2;
constexpr qreal touchedRadius = 4;
constexpr qreal touchedRing = 2;
// Closer than this, neighbouring points are joined by straight strokes: a curve there is within a pixel
// of its chord, and far cheaper to draw.
constexpr qreal curvedFromSpacing = 6;

// The ring is in the card's surface colour, so the dot stands clear of its line. The pen is
// centred on the edge: radius 2.6 with ring 1.2 gives 2.0 of colour and 3.2 overall.
void drawDot(QPainter& painter, const QPointF& at, quint32 colour, qreal radius, qreal ring) {
    painter.setPen(QPen(QColor::fromRgba(AppColors::cardSurface()), ring));
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawEllipse(at, radius, radius);
}

// Each stretch between two points is stroked on its own: one stroke of a long zigzag costs the painter
// many times more, as it resolves the stroke's overlaps with itself.
void strokeLine(QPainter& painter, const TrendLine& line) {
    const qsizetype count = line.points.size();
    // The first gap stands for all of them, as the layout spaces points evenly. A 600 pixel plot
    // with 101 points has gaps of 6 and is curved; with 121 points they are 5 and it is straight.
    const bool curved = count > 1 && line.points[1].x() - line.points[0].x() >= curvedFromSpacing;
    const QPainterPath& curve = line.curve;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        if (!curved) {
            painter.drawLine(line.points[i], line.points[i + 1]);
            continue;
        }
        // Element 0 of the path is its moveTo and each gap adds three elements, two handles and an
        // end point, so gap 2 starts at element 7. This holds as long as monotoneCurve emits one
        // cubic per gap.
        const int at = int(1 + 3 * i);
        QPainterPath stretch(line.points[i]);
        stretch.cubicTo(curve.elementAt(at), curve.elementAt(at + 1), curve.elementAt(at + 2));
        painter.drawPath(stretch);
    }
}

}  // namespace

TrendChartPlot::TrendChartPlot(TrendChartData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
    setObjectName(u"report-trend-chart-plot"_s);
    setMouseTracking(true);
    setFixedHeight(int(data_.height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Laid out at once, so layout_ is usable before the first resize event.
    relayOut();
}

// Dropping the image makes its size differ from the widget's, which is what makes the next
// paintEvent draw the base again. touched_ may stay: it is an axis position, and the number of
// labels does not change after construction.
void TrendChartPlot::relayOut() {
    const TextStyle axis = ReportChartStyle::axisLabel();
    layout_ = layOutTrendChart(
        data_, width(), layoutDirection() == Qt::RightToLeft,
        [&axis](const QString& text) { return chartTextWidth(axis, text); }, chartLineHeight(axis));
    base_ = QImage();
    update();
}

void TrendChartPlot::resizeEvent(QResizeEvent*) { relayOut(); }

void TrendChartPlot::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::LanguageChange:
    // A change of direction mirrors the points and moves the value axis to the other side, so a
    // repaint alone would not do.
    case QEvent::LayoutDirectionChange:
        relayOut();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TrendChartPlot::touch(std::optional<int> position) {
    // Many moves land on the same position; returning here spares a repaint for each.
    if (position == touched_) return;
    touched_ = position;
    update();
}

void TrendChartPlot::mouseMoveEvent(QMouseEvent* event) { touch(layout_.hitPosition(event->position())); }

// A click or tap can come without a move before it, so the release picks the position too. One out
// of reach of a point clears the tooltip.
void TrendChartPlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) touch(layout_.hitPosition(event->position()));
}

void TrendChartPlot::leaveEvent(QEvent*) { touch(std::nullopt); }

void TrendChartPlot::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels to stay sharp on scaled screens: 400 x 220 at a ratio of
    // 1.5 gives 600 x 330.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QList<quint32> look{AppColors::cardSurface(), AppColors::borderColor(), ReportChartStyle::gridLine(),
                              AppColors::textSubOn()};
    // The size differs after relayOut or on a screen with another ratio; the colours differ after
    // a theme change. The series' own colours need no check, as data_ is fixed. A new theme colour
    // used in paintBase must be added to the list, or the image goes stale.
    if (base_.size() != pixels || look != baseLook_) {
        baseLook_ = look;
        base_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, paintBase can draw in the widget's logical coordinates, the ones
        // layout_ uses.
        base_.setDevicePixelRatio(ratio);
        base_.fill(Qt::transparent);
        QPainter onBase(&base_);
        paintBase(onBase);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), base_);
    paintTouched(painter);
}

void TrendChartPlot::paintBase(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection page = layoutDirection();
    const QRectF plot = layout_.plot;
    painter.setPen(dashedPen(ReportChartStyle::gridLine(), 4, 4));
    for (qreal y : layout_.gridY) painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // The fill belongs to the first series alone, fading from 20% to 2% opacity. It goes under the
    // lines, so it is painted before them.
    if (!layout_.lines.isEmpty()) {
        const quint32 first = layout_.lines.first().color;
        QLinearGradient fade(plot.topLeft(), plot.bottomLeft());
        fade.setColorAt(0, QColor::fromRgba(color_space::withOpacity(first, 0.2)));
        fade.setColorAt(1, QColor::fromRgba(color_space::withOpacity(first, 0.02)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fade);
        painter.drawPath(layout_.area);
    }
    // Without this the gradient brush would stay set, and drawPath would fill the space between
    // each curved stretch and its chord.
    painter.setBrush(Qt::NoBrush);
    for (const TrendLine& line : layout_.lines) {
        QPen pen(QColor::fromRgba(line.color), lineWidth);
        // Round caps cover the joints, as neighbouring stretches are separate strokes with no join
        // between them.
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        strokeLine(painter, line);
    }
    // Dots wait until all lines are drawn, so that no line crosses another's dot.
    if (layout_.dots)
        for (const TrendLine& line : layout_.lines)
            for (const QPointF& point : line.points) drawDot(painter, point, line.color, dotRadius, dotRing);
    const TextStyle axis = ReportChartStyle::axisLabel();
    for (const TrendTick& tick : layout_.ticks)
        drawChartText(painter, tick.rect, tick.text, axis, Qt::AlignHCenter, page);
    for (const TrendDayLabel& label : layout_.dayLabels)
        drawChartText(painter, label.rect, label.text, axis, Qt::AlignHCenter, page);
}

// Marks the touched position on each line with a guide down to the axis and a larger dot, then
// places the tooltip around those dots.
void TrendChartPlot::paintTouched(QPainter& painter) const {
    if (!touched_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection page = layoutDirection();
    const int position = *touched_;
    QRectF anchor;
    for (const TrendLine& line : layout_.lines) {
        const QPointF point = line.points.value(position);
        painter.setPen(dashedPen(color_space::withOpacity(AppColors::textSubOn(), 0.5), 3, 3));
        painter.drawLine(point, QPointF(point.x(), layout_.plot.bottom()));
        drawDot(painter, point, line.color, touchedRadius, touchedRing);
        const QRectF mark(point - QPointF(touchedRadius, touchedRadius), QSizeF(2 * touchedRadius, 2 * touchedRadius));
        // The anchor grows to enclose all the dots: points at (100, 50) and (100, 90) give 96..104
        // by 46..94. The null check keeps the empty starting rectangle out of the union.
        anchor = anchor.isNull() ? mark : anchor.united(mark);
    }
    // The touched value counts from the left, the data from the oldest day. With 7 labels in a
    // right-to-left page, position 0 is index 6.
    const int index = TrendChartRules::indexFor(position, int(data_.labels.size()), page == Qt::RightToLeft);
    const ChartTooltip tooltip = TrendChartRules::tooltip(data_, index);
    paintChartTooltip(painter, placeChartTooltip(chartTooltipSize(tooltip, page), anchor, rect()), tooltip, page);
}

ReportTrendChart::ReportTrendChart(TrendChartData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
    setObjectName(u"report-trend-chart"_s);
    // Decided once: the data has no setter, so the choice between placeholder and plot holds for
    // the widget's life.
    if (!TrendChartRules::hasEnoughData(data_))
        Column{new ChartEmptyState(TrendChartRules::emptyHeight)}.attachTo(this);
    else
        Column{new TrendChartPlot(data_), Space{AppSpace::s10}, new ChartLegend(legendEntriesOf(data_.series))}
            .attachTo(this);
    describe();
}

void ReportTrendChart::describe() {
    // trText picks the language when called, so these strings have to be set again after a
    // language change.
    setAccessibleName(trText(u"رسم بياني للاتجاه"_s, u"Trend chart"_s));
    setAccessibleDescription(TrendChartRules::hasEnoughData(data_) ? TrendChartRules::semanticSummary(data_)
                                                                   : ReportChartStyle::emptyText());
}

void ReportTrendChart::changeEvent(QEvent* event) {
    // Just the spoken texts are renewed here; the plot handles the same event itself.
    if (event->type() == QEvent::LanguageChange) describe();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
