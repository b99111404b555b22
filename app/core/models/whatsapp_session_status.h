#pragma once

#include "core/utils/json.h"

namespace tarvo {

// Whether a WhatsApp session status reports a live session: "connected" true at the top level or in its
// "data" object, or the first present of "status" and "state" at the top level, then of "status" and
// "state" in "data", as text and lower-cased, "open", "ready" or "connected".
bool isWhatsAppSessionConnected(const Json& status);

}  // namespace tarvo
