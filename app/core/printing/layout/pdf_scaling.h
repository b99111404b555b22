#pragma once

#include "core/printing/layout/pdf_block.h"

namespace tarvo::pdf {

// The child laid out in a box of `design` size, then scaled up or down to the box it is painted in,
// keeping its proportions, centred: a whole label page in one cell of a sheet.
BlockPtr fitted(BlockPtr child, QSizeF design);
// The child laid out at the full width it is given; when it is then taller than its box it is scaled
// down uniformly (never up) until it fits, anchored at the top centre. A label thus stays on its page.
BlockPtr shrinkToFit(BlockPtr child);

}  // namespace tarvo::pdf
