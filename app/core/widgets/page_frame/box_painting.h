#pragma once

#include "core/theme/app_card_chrome.h"

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <optional>
#include <utility>

class QPainter;
class QWidget;

namespace tarvo {

// Paints a card frame into `rect`: its shadows (kept inside the rectangle's margin below it), fill,
// border (any fractional width) and rounded corners.
void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration);

// A flat card on `widget`: the card surface, a 1-pixel border (the divider colour unless given) and
// rounded corners, with no shadow; for cards laid in lists, where a shadow per card is noise.
void paintOutlinedCard(QWidget& widget, qreal radius, std::optional<quint32> borderColor = std::nullopt);

// The same frame, its corners and edges kept as a small image between paints: a large frame repainted
// (a scrolled table, a hovered row) blends a few pieces of that image and fills its middle, rather than
// filling its layers of shapes over its whole area again; a side too short for two corners is kept
// whole. The image is made again when the decoration, the device's pixel ratio or a side kept whole
// changes; frames alike (the cards of a page made anew) share one image. A frame at fractional pixels, on a fractional pixel ratio or
// under a scaling painter is painted afresh each time. Given the rectangle a paint event exposes, only the
// pieces that meet it are blended: a frame as tall as thousands of rows is otherwise thousands of pieces.
class CachedBoxDecoration {
public:
    void paint(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration, const QRect& exposed = {});

private:
    void findPlainRows(int column, int reach);

    QImage image_;
    BoxDecoration decoration_;
    QSize keptSize_;  // the frame painted on the image
    std::pair<int, int> plainRows_;  // rows of one colour between the corners: from the top, from the bottom
    QColor plainColor_;
};

}  // namespace tarvo
