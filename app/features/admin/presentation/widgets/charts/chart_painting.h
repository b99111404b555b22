#pragma once

#include "core/theme/text_style.h"

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

class QPainter;

namespace tarvo {

// The drawing steps the report charts share.

// The height of one line in the style (its line height when it sets one).
qreal chartLineHeight(const TextStyle& style);
qreal chartTextWidth(const TextStyle& style, const QString& text);

enum class ChartTextFit { elide, shrink };

// One line of text in `box`, placed at the start, centre or end of the page's direction (`horizontal`
// is logical: AlignLeading, AlignHCenter or AlignTrailing) and centred vertically; it takes its own
// order, like every text shown. Too wide, it is cut with an ellipsis or shrunk to fit.
void drawChartText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
                   Qt::Alignment horizontal, Qt::LayoutDirection page, ChartTextFit fit = ChartTextFit::elide);

// A rectangle with the two corners of one side rounded, the others square.
QPainterPath roundedOnEdge(const QRectF& rect, Qt::Edge edge, qreal radius);

// A 1-pixel line dashed `on` and `off` pixels.
QPen dashedPen(quint32 colour, qreal on, qreal off);

}  // namespace tarvo
