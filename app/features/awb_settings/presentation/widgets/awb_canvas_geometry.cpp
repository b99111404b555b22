/*
 * The arithmetic behind the label canvas: the size of a dropped element, where it may be placed,
 * how far it may grow, the box it is drawn in and what lies under the pointer. Everything here is
 * a pure function of its arguments, so the canvas widget owns the elements and writes the results
 * back itself. Painting and hit testing must both start from the boxes of awbDrawnRect, or clicks
 * would miss what is seen.
 */
#include "features/awb_settings/presentation/widgets/awb_canvas_geometry.h"

#include "features/awb_settings/data/models/awb_label_layout.h"

#include <algorithm>

namespace tarvo {

namespace {

// std::clamp is undefined when its bounds cross, so a negative upper bound becomes 0: a value of
// 30 with an upper bound of -20 gives 0.
double awbHeldWithin(double value, double upper) { return std::clamp(value, 0.0, std::max(0.0, upper)); }

// Clamped to the bounds, the lower winning when they cross.
double awbAtLeastWithin(double value, double lower, double upper) { return std::max(lower, std::min(value, upper)); }

}  // namespace

QSizeF awbNewElementSize(AwbElementType type) {
    switch (type) {
    case AwbElementType::barcode:
        return {200, 50};
    case AwbElementType::qr:
    case AwbElementType::logo:
        return {60, 60};
    case AwbElementType::box:
        return {100, 50};
    case AwbElementType::line:
        return {200, 2};
    case AwbElementType::text:
        break;
    }
    // 100 by 20 exceeds neither own-size threshold, so a new text element is drawn at the size of
    // its label.
    return {100, 20};
}

QPointF awbClampedPosition(QPointF wanted, QSizeF size) {
    return {awbHeldWithin(wanted.x(), awbCanvasWidth - size.width()),
            awbHeldWithin(wanted.y(), awbCanvasHeight - size.height())};
}

// With 5 units left to the right edge, a wanted width of 40 is first cut to 5 and then raised to
// the least width, 8.
QSizeF awbResizedSize(const AwbElement& element, QPointF delta) {
    return {awbAtLeastWithin(element.width + delta.x(), awbMinResizedWidth, awbCanvasWidth - element.x),
            awbAtLeastWithin(element.height + delta.y(), awbMinResizedHeight, awbCanvasHeight - element.y)};
}

// Width and height are decided separately: a text element of 330 by 20 keeps its width but takes
// the measured height. A width of exactly 100 still follows the text.
QRectF awbDrawnRect(const AwbElement& element, QSizeF textSize) {
    if (element.type != AwbElementType::text) return {element.x, element.y, element.width, element.height};
    return {element.x, element.y, element.width > awbTextOwnWidthAbove ? element.width : textSize.width(),
            element.height > awbTextOwnHeightAbove ? element.height : textSize.height()};
}

// Centred on the bottom-right corner: a corner at (150, 150) gives a square from 145 to 155 on
// both axes.
QRectF awbResizeHandleRect(const QRectF& drawn) {
    const double half = awbHandleSide / 2;
    return {drawn.right() - half, drawn.bottom() - half, awbHandleSide, awbHandleSide};
}

// `drawn` must be in paint order. The backward loop then finds the topmost box first, and the
// returned index is valid for the element list too.
AwbCanvasHit awbHitAt(QPointF point, const QList<QRectF>& drawn, int handleOwner) {
    using Kind = AwbCanvasHit::Kind;
    if (handleOwner >= 0 && handleOwner < drawn.size() && awbResizeHandleRect(drawn[handleOwner]).contains(point))
        return {Kind::resizeHandle, handleOwner};
    for (int i = int(drawn.size()) - 1; i >= 0; --i)
        if (drawn[i].contains(point)) return {Kind::element, i};
    return {};
}

// Both tests are needed: the first bounds the coordinates, the second drops boxes beside the
// canvas. A box that merely touches the canvas edge does not intersect it.
bool awbIsPaintable(const QRectF& drawn) {
    const QRectF canvas(0, 0, awbCanvasWidth, awbCanvasHeight);
    const QRectF reach(-awbPaintableReach, -awbPaintableReach, 2 * awbPaintableReach, 2 * awbPaintableReach);
    return reach.contains(drawn) && drawn.intersects(canvas);
}

}  // namespace tarvo
