/*
 * Measures, places and paints a chart's tooltip: an optional title and one bulleted paragraph per
 * line. Measuring and painting both go through layOutTooltip, so they agree on line breaks and
 * heights as long as tooltip, page direction and styles are the same. A caller gets the size from
 * chartTooltipSize, passes it to placeChartTooltip and paints into the resulting rectangle. No
 * layout is kept between calls; each one builds its text anew.
 */
#include "features/admin/presentation/widgets/charts/chart_tooltip.h"

#include "features/admin/presentation/widgets/charts/report_chart_style.h"
#include "framework/view/content_direction.h"
#include "framework/view/left_to_right_runs.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

namespace tarvo {

namespace {

const QString bullet = u"• "_s;

// Owns its text layout through a pointer because QTextLayout cannot be copied. The height stays 0
// until layOut has run.
struct Paragraph {
    std::unique_ptr<QTextLayout> layout;
    qreal height = 0;
};

QTextCharFormat formatOf(const TextStyle& style) {
    QTextCharFormat format;
    format.setFont(style.toFont());
    if (style.color) format.setForeground(QColor::fromRgba(*style.color));
    return format;
}

qreal styledLineHeight(const TextStyle& style, qreal natural) {
    return style.height && style.fontSize ? std::max(natural, *style.height * *style.fontSize) : natural;
}

// Lays one paragraph out at `width`, its lines spaced by the style's line height; returns its width used.
qreal layOut(Paragraph& paragraph, qreal width, const TextStyle& style) {
    QTextLayout& layout = *paragraph.layout;
    // Drops the lines of an earlier pass, so the same paragraph can be laid out again at another
    // width.
    layout.clearLayout();
    layout.beginLayout();
    qreal y = 0;
    qreal used = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line is measured, since it decides how much text the
        // line takes.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += styledLineHeight(style, line.height());
        used = std::max(used, line.naturalTextWidth());
    }
    layout.endLayout();
    paragraph.height = y;
    return used;
}

struct LaidOut {
    std::vector<Paragraph> paragraphs;
    QSizeF content;
};

LaidOut layOutTooltip(const ChartTooltip& tooltip, Qt::LayoutDirection page) {
    const TextStyle title = ReportChartStyle::tooltipTitle();
    const TextStyle body = ReportChartStyle::tooltipBody();
    const ContentDirection direction{page, page};
    QTextOption option(Qt::AlignLeading);
    option.setTextDirection(page);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    LaidOut result;
    // Holds one style per paragraph, in the same order, pointing at the local title and body
    // styles; both lists must grow together.
    std::vector<const TextStyle*> styles;
    if (!tooltip.title.isEmpty()) {
        auto layout = std::make_unique<QTextLayout>(textAsDrawn(tooltip.title, direction), title.toFont());
        layout->setTextOption(option);
        layout->setFormats({{0, int(layout->text().size()), formatOf(title)}});
        result.paragraphs.push_back({std::move(layout), 0});
        styles.push_back(&title);
    }
    for (const ChartTooltipLine& line : tooltip.lines) {
        const QString text = bullet + textAsDrawn(line.text, direction);
        auto layout = std::make_unique<QTextLayout>(text, body.toFont());
        layout->setTextOption(option);
        // The bullet takes the series colour and the rest the body style. The second range starts
        // where the first ends, and its length comes from the finished text, because that is the
        // string the layout holds.
        layout->setFormats({{0, int(bullet.size()), formatOf(ReportChartStyle::tooltipBullet(line.color))},
                            {int(bullet.size()), int(text.size() - bullet.size()), formatOf(body)}});
        result.paragraphs.push_back({std::move(layout), 0});
        styles.push_back(&body);
    }
    // First at the widest allowed, then at the widest line, so lines aligned to the end side sit on the box.
    qreal widest = 0;
    for (std::size_t i = 0; i < result.paragraphs.size(); ++i)
        widest = std::max(widest, layOut(result.paragraphs[i], ChartTooltipBox::maxContentWidth, *styles[i]));
    // Rounding up leaves the second pass at least as much room as the widest line needed, so it
    // does not wrap earlier: 123.4 becomes 124.
    widest = std::ceil(widest);
    qreal height = 0;
    for (std::size_t i = 0; i < result.paragraphs.size(); ++i) {
        layOut(result.paragraphs[i], widest, *styles[i]);
        height += result.paragraphs[i].height;
    }
    result.content = QSizeF(widest, std::ceil(height));
    return result;
}

}  // namespace

QSizeF chartTooltipSize(const ChartTooltip& tooltip, Qt::LayoutDirection page) {
    const QSizeF content = layOutTooltip(tooltip, page).content;
    return {content.width() + 2 * ChartTooltipBox::paddingX, content.height() + 2 * ChartTooltipBox::paddingY};
}

// Centres the tooltip above the anchor and moves it below when it would cross the top of the
// bounds. Both axes are then held inside: a width of 100 around a centre at 30 would start at -20
// and moves to a left bound of 0. The outer max is applied last, so a tooltip larger than the
// bounds keeps its left and top edges inside and runs over on the other side.
QRectF placeChartTooltip(const QSizeF& size, const QRectF& anchor, const QRectF& bounds) {
    qreal x = anchor.center().x() - size.width() / 2;
    x = std::max(bounds.left(), std::min(x, bounds.right() - size.width()));
    qreal y = anchor.top() - ChartTooltipBox::gap - size.height();
    if (y < bounds.top()) y = anchor.bottom() + ChartTooltipBox::gap;
    y = std::max(bounds.top(), std::min(y, bounds.bottom() - size.height()));
    return {QPointF(x, y), size};
}

// The box should have the size chartTooltipSize gives for the same tooltip and page, because the
// text is neither refitted nor clipped to it.
void paintChartTooltip(QPainter& painter, const QRectF& box, const ChartTooltip& tooltip, Qt::LayoutDirection page) {
    LaidOut laidOut = layOutTooltip(tooltip, page);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(ReportChartStyle::tooltipBackground()));
    painter.drawRoundedRect(box, ChartTooltipBox::radius, ChartTooltipBox::radius);
    QPointF at = box.topLeft() + QPointF(ChartTooltipBox::paddingX, ChartTooltipBox::paddingY);
    for (const Paragraph& paragraph : laidOut.paragraphs) {
        paragraph.layout->draw(&painter, at);
        // Moves down by the styled height found in layout, so paragraphs follow each other without
        // extra space, as in the measured total.
        at.ry() += paragraph.height;
    }
    painter.restore();
}

}  // namespace tarvo
