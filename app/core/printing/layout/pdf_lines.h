#pragma once

#include "core/printing/layout/pdf_block.h"
#include "core/theme/app_palette.h"

namespace tarvo::pdf {

struct LineStyle {
    qreal thickness = 1;
    quint32 color = AppPalette::black;
    qreal dash = 0;  // 0: solid; else the dash and the gap between dashes
};

// A line across the full width, centred in a band of `band` points (a rule, a signing line, a cut line).
BlockPtr horizontalLine(qreal band, LineStyle style);
// A line down the full height, centred in a band `band` points wide (a cut line between columns).
BlockPtr verticalLine(qreal band, LineStyle style);

}  // namespace tarvo::pdf
