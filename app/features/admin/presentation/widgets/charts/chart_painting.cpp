/*
 * Holds the text and shape steps used to paint charts: measuring a line, drawing it fitted to a
 * box, rounding one side of a bar and making a dashed pen. The functions keep no state between
 * calls, and drawChartText restores the painter it changes.
 */
#include "features/admin/presentation/widgets/charts/chart_painting.h"

#include "framework/view/content_direction.h"
#include "framework/view/left_to_right_runs.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo {

// The style's line height only applies when both the factor and the font size are set, and never
// goes below the font's own height: 1.4 * 12 gives 16.8 unless the font needs more.
qreal chartLineHeight(const TextStyle& style) {
    const qreal natural = QFontMetricsF(style.toFont()).height();
    return style.height && style.fontSize ? std::max(natural, *style.height * *style.fontSize) : natural;
}

qreal chartTextWidth(const TextStyle& style, const QString& text) {
    return QFontMetricsF(style.toFont()).horizontalAdvance(text);
}

void drawChartText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
                   Qt::Alignment horizontal, Qt::LayoutDirection page, ChartTextFit fit) {
    if (text.isEmpty() || box.width() <= 0) return;
    QFont font = style.toFont();
    // Line breaks and runs of spaces become single spaces, since the text is drawn on one line.
    const QString line = text.simplified();
    QString shown = line;
    const qreal natural = QFontMetricsF(font).horizontalAdvance(line);
    if (natural > box.width()) {
        if (fit == ChartTextFit::shrink) {
            // Scales the size by the missing width: a text 100 wide in a box of 80 goes from 12 to
            // 9.6 points, with a floor of 1.
            font.setPointSizeF(std::max(1.0, font.pointSizeF() * box.width() / natural));
        } else {
            shown = QFontMetricsF(font).elidedText(line, Qt::ElideRight, box.width());
        }
    }
    // The direction is taken from the text after cutting, because that is what gets drawn.
    const ContentDirection direction = contentDirection(shown, page);
    painter.save();
    painter.setFont(font);
    // A style without a colour keeps the pen colour the caller had set.
    painter.setPen(style.color ? QColor::fromRgba(*style.color) : painter.pen().color());
    painter.setLayoutDirection(direction.order);
    painter.drawText(box, int(placedAlignment(horizontal, direction) | Qt::AlignVCenter | Qt::TextSingleLine),
                     textAsDrawn(shown, direction));
    painter.restore();
}

QPainterPath roundedOnEdge(const QRectF& rect, Qt::Edge edge, qreal radius) {
    QPainterPath path;
    // The radius is held to half the shorter side so the arcs cannot cross: a bar 2 wide and 14
    // high gets 1 instead of 4, and a bar without width becomes a plain rectangle. The rectangle
    // must not have negative sides.
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    const qreal d = 2 * r;
    if (edge == Qt::RightEdge) {
        path.moveTo(rect.topLeft());
        path.lineTo(rect.right() - r, rect.top());
        // Qt measures arc angles counter-clockwise from three o'clock, so the negative sweep
        // follows the right side clockwise; the other branch mirrors this with positive sweeps.
        path.arcTo(QRectF(rect.right() - d, rect.top(), d, d), 90, -90);
        path.lineTo(rect.right(), rect.bottom() - r);
        path.arcTo(QRectF(rect.right() - d, rect.bottom() - d, d, d), 0, -90);
        path.lineTo(rect.bottomLeft());
    } else {
        path.moveTo(rect.topRight());
        path.lineTo(rect.left() + r, rect.top());
        path.arcTo(QRectF(rect.left(), rect.top(), d, d), 90, 90);
        path.lineTo(rect.left(), rect.bottom() - r);
        path.arcTo(QRectF(rect.left(), rect.bottom() - d, d, d), 180, 90);
        path.lineTo(rect.bottomRight());
    }
    path.closeSubpath();
    return path;
}

QPen dashedPen(quint32 colour, qreal on, qreal off) {
    QPen pen(QColor::fromRgba(colour), 1);
    pen.setDashPattern({on, off});
    // Qt's default square cap would lengthen each dash and eat into the gaps. The dash pattern
    // counts in pen widths, which equal pixels at width 1.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

}  // namespace tarvo
