#pragma once

#include "core/printing/layout/pdf_block.h"

namespace tarvo::pdf {

// How children share the main axis when none of them flexes.
enum class MainAlign { start, center, end, spaceBetween, spaceEvenly };
// Where children sit across the other axis; stretch gives every child the full cross size.
enum class CrossAlign { start, center, end, stretch };

struct FlexOptions {
    qreal gap = 0;
    MainAlign main = MainAlign::start;
    CrossAlign cross = CrossAlign::stretch;
};

// Children side by side from the start side (the right edge in a right-to-left context). Flexible
// children share the width the others leave, so a row with one takes the whole width offered.
BlockPtr row(std::vector<Flexed> children, FlexOptions options = {});
// Children one under another. Flexible children share the height left when the column is painted
// taller (or shorter) than its content: a flexible space pushes what follows to the bottom.
BlockPtr column(std::vector<Flexed> children, FlexOptions options = {});

}  // namespace tarvo::pdf
