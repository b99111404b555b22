#pragma once

#include "core/printing/layout/pdf_block.h"

#include <QtGui/QImage>

namespace tarvo::pdf {

// A block of a fixed size drawn by a function (a barcode, a mark); the function gets the block's box.
BlockPtr painted(QSizeF size, std::function<void(QPainter&, const QRectF&)> paint);
// An image fitted into a box of `size`, keeping its proportions, centred.
BlockPtr image(QImage picture, QSizeF size);

}  // namespace tarvo::pdf
