#pragma once

#include "core/printing/layout/pdf_block.h"

namespace tarvo::pdf {

// Children at their natural sizes, one after another from the start side, wrapping into further runs.
BlockPtr wrap(std::vector<BlockPtr> children, qreal spacing, qreal runSpacing);

}  // namespace tarvo::pdf
