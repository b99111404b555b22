#pragma once

#include "core/theme/app_card_chrome.h"

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QImage>

class QPainter;

namespace tarvo {

// Paints a card frame into `rect`: its shadows (kept inside the rectangle's margin below it), fill,
// border (any fractional width) and rounded corners.
void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration);

// The same frame, its corners and edges kept as a small image between paints: a large frame repainted
// (a scrolled table, a hovered row) blends a few pieces of that image and fills its middle, rather than
// filling its layers of shapes over its whole area again; a side too short for two corners is kept
// whole. The image is made again when the decoration, the device's pixel ratio or a side kept whole
// changes. A frame at fractional pixels, on a fractional pixel ratio or
// under a scaling painter is painted afresh each time. Given the rectangle a paint event exposes, only the
// pieces that meet it are blended: a frame as tall as thousands of rows is otherwise thousands of pieces.
class CachedBoxDecoration {
public:
    void paint(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration, const QRect& exposed = {});

private:
    QImage image_;
    BoxDecoration decoration_;
    QSize keptSize_;  // the frame painted on the image
};

}  // namespace tarvo
