#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/qnamespace.h>

class QPainter;

namespace tarvo {

// One line of a chart tooltip: a bullet in the series colour, then "label: value".
struct ChartTooltipLine {
    quint32 color = 0;
    QString text;

    friend bool operator==(const ChartTooltipLine&, const ChartTooltipLine&) = default;
};

// What a chart's tooltip says: a title line, then one coloured line per series.
struct ChartTooltip {
    QString title;
    QList<ChartTooltipLine> lines;

    friend bool operator==(const ChartTooltip&, const ChartTooltip&) = default;
};

// The tooltip box: its padding around content at most 240 wide, its corners and its distance from what
// it points at.
struct ChartTooltipBox {
    static constexpr qreal paddingX = 10;
    static constexpr qreal paddingY = 8;
    static constexpr qreal radius = 8;
    static constexpr qreal maxContentWidth = 240;
    static constexpr qreal gap = 16;
};

// The box's size for its content, the lines wrapping at the widest content allowed.
QSizeF chartTooltipSize(const ChartTooltip& tooltip, Qt::LayoutDirection page);

// Where a box of `size` stands for a mark at `anchor`: centred on it, `gap` above it, or below when there
// is no room above; always inside `bounds` as far as it fits.
QRectF placeChartTooltip(const QSizeF& size, const QRectF& anchor, const QRectF& bounds);

// Paints the box and its lines, each aligned to the start of the page's direction.
void paintChartTooltip(QPainter& painter, const QRectF& box, const ChartTooltip& tooltip, Qt::LayoutDirection page);

}  // namespace tarvo
