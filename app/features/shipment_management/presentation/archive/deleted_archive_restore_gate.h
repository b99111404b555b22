#pragma once

#include "core/models/shipment_status.h"
#include "core/models/user_role.h"

#include <optional>

namespace tarvo {

// Delivered, partly delivered and returned to the merchant: money has moved, so such a shipment never
// comes back from the archive.
bool isFinanciallyClosed(ShipmentStatus status);
// The platform owner, administrators and operation staff restore; everyone else reads the archive.
bool holdsArchiveRestoreRight(std::optional<UserRole> role);
bool canRestoreFromArchive(std::optional<UserRole> role, ShipmentStatus status);

}  // namespace tarvo
