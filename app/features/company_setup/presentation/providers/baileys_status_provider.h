#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// The WhatsApp gateway's session status of the signed-in user's company (the answer's "data" object),
// read again after an invalidation and when another user signs in; a failed read is its error.
extern const FutureProvider<Json> baileysStatusProvider;

}  // namespace tarvo
