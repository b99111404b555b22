#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class ShipmentRepository;

// The shipment repository of the signed-in user: made afresh whenever another user signs in or the
// user signs out, so every list and detail built over it starts afresh too and nothing of one user's
// shipments reaches the next.
extern const Provider<std::shared_ptr<const ShipmentRepository>> shipmentRepositoryProvider;

}  // namespace tarvo
