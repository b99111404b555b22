#pragma once

#include "core/printing/layout/pdf_block.h"
#include "core/theme/app_palette.h"

#include <QtCore/QMarginsF>
#include <optional>

namespace tarvo::pdf {

struct BoxStyle {
    QMarginsF padding;
    qreal borderWidth = 0;  // 0: no border
    quint32 borderColor = AppPalette::black;
    qreal radius = 0;
    std::optional<quint32> fill;
    std::optional<qreal> width;  // a fixed outer size; else the child's with the padding
    std::optional<qreal> height;
};

// A frame around one child (or none: an empty square, a spacer): padding, border, rounded corners, fill.
BlockPtr box(BlockPtr child, BoxStyle style);
// An empty block of a fixed size: a gap in a row or column.
BlockPtr space(qreal width, qreal height);
// A flexible gap for a column or row: takes the share of the room left that its flex gives it.
Flexed flexibleSpace(qreal flex = 1);

}  // namespace tarvo::pdf
