#pragma once

#include "features/awb_settings/data/models/awb_element.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

namespace tarvo {

// Where things go on the label editor's canvas, in canvas units (origin top-left, y downwards).

inline constexpr double awbMinResizedWidth = 8;
inline constexpr double awbMinResizedHeight = 2;
inline constexpr double awbHandleSide = 10;  // the resize square, overhanging the corner by half of it
// A text element keeps its own width or height only above these; below it takes its text's size.
inline constexpr double awbTextOwnWidthAbove = 100;
inline constexpr double awbTextOwnHeightAbove = 30;

// The size of an element newly dropped from the palette.
QSizeF awbNewElementSize(AwbElementType type);

// The top-left corner of an element of that size, held inside the canvas (at 0 when it is larger).
QPointF awbClampedPosition(QPointF wanted, QSizeF size);

// The element's size after its handle moved by `delta`: at least 8 by 2, and not past the right or
// bottom edge. When the element starts so near an edge that the two bounds cross, the least size wins.
QSizeF awbResizedSize(const AwbElement& element, QPointF delta);

// The box an element is drawn in; `textSize` is what its label measures (unused for other kinds).
QRectF awbDrawnRect(const AwbElement& element, QSizeF textSize);

QRectF awbResizeHandleRect(const QRectF& drawn);

// What a pointer at `point` is over: the handle of the element at `handleOwner` (-1 for none) first,
// then the topmost drawn element, else the bare canvas.
struct AwbCanvasHit {
    enum class Kind { canvas, element, resizeHandle };
    Kind kind = Kind::canvas;
    int index = -1;

    friend bool operator==(const AwbCanvasHit&, const AwbCanvasHit&) = default;
};
AwbCanvasHit awbHitAt(QPointF point, const QList<QRectF>& drawn, int handleOwner);

inline constexpr double awbPaintableReach = 1e6;
// Whether a drawn box can be painted: Qt's text layout overflows on far-off coordinates, which only
// stored layouts can hold, and those would lie off the canvas anyway. Within reach
// of the origin and over the canvas.
bool awbIsPaintable(const QRectF& drawn);

}  // namespace tarvo
