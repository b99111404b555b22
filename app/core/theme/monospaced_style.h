#pragma once

#include "core/theme/text_style.h"

#include <optional>

namespace tarvo {

// The monospaced face at a size, for codes, ids, paths and addresses; the text colour unless one is given.
TextStyle monospacedStyle(qreal size, std::optional<quint32> colour = std::nullopt, bool bold = false);

}  // namespace tarvo
