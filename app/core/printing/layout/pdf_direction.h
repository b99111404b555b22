#pragma once

#include "core/printing/layout/pdf_block.h"

namespace tarvo::pdf {

// The child laid out in its own reading direction, whatever its parent's: right-to-left labels on a
// sheet that runs left to right.
BlockPtr directed(Qt::LayoutDirection direction, BlockPtr child);

}  // namespace tarvo::pdf
