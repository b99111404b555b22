#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArrayView>
#include <optional>

namespace tarvo {

// Containers nested deeper than this are refused: far more than any real answer or stored record holds,
// and few enough that the recursive copies, comparisons and dumps of a document stay well inside the stack.
inline constexpr int outsideJsonDepthLimit = 256;

// The one reader of JSON that comes from outside the process (answers, stored entries, manifests, files):
// the value of the UTF-8 text, or nothing when it is not JSON or nests lists and objects more than
// outsideJsonDepthLimit deep. The parse itself never builds anything deeper. Never throws.
std::optional<Json> parseOutsideJson(QByteArrayView utf8);

}  // namespace tarvo
