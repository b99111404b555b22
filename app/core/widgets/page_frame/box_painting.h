#pragma once

class QPainter;
class QRectF;

namespace tarvo {

struct BoxDecoration;

// Paints a card frame into `rect`: its shadows (kept inside the rectangle's margin below it), fill,
// border (any fractional width) and rounded corners.
void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration);

}  // namespace tarvo
