#pragma once

#include "core/utils/json.h"

namespace tarvo {

// Whether a WhatsApp session status reports a live session: "connected" true at the top level or in its
// "data" object, or "status" or "state" (top level first, then in "data"), lower-cased, "open", "ready"
// or "connected".
bool isWhatsAppSessionConnected(const Json& status);

}  // namespace tarvo
