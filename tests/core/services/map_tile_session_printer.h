#pragma once

#include "core/services/google_tile_session.h"

#include <ostream>

namespace tarvo {

// Readable sessions in failure messages.
inline void PrintTo(const GoogleTileSession& session, std::ostream* os) {
    *os << session.toJson().dump();
}

}  // namespace tarvo
