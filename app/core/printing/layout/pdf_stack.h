#pragma once

#include "core/printing/layout/pdf_block.h"

#include <optional>

namespace tarvo::pdf {

// A child placed at a point of the stack, measured from its top-left corner; without a width it takes
// its natural width (a text that does not wrap).
struct Positioned {
    BlockPtr block;
    QPointF at;
    std::optional<qreal> width;
    std::optional<qreal> height;
};

// A fixed-size area holding children at absolute positions, later ones over earlier ones, everything
// outside the area clipped. Positions are from the left edge whatever the reading direction.
BlockPtr stack(QSizeF size, std::vector<Positioned> children);

}  // namespace tarvo::pdf
