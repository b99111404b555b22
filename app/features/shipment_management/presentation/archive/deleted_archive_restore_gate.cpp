/*
 * Allows a restore only when the role holds the right and the shipment's status is not a closed
 * one.
 */
#include "features/shipment_management/presentation/archive/deleted_archive_restore_gate.h"

namespace tarvo {

bool isFinanciallyClosed(ShipmentStatus status) {
    return status == ShipmentStatus::delivered || status == ShipmentStatus::partialDelivered ||
           status == ShipmentStatus::returnedToMerchant;
}

bool holdsArchiveRestoreRight(std::optional<UserRole> role) {
    // An empty optional fails before it is dereferenced, so no role means no right.
    return role && (*role == UserRole::platformOwner || *role == UserRole::admin || *role == UserRole::operation);
}

bool canRestoreFromArchive(std::optional<UserRole> role, ShipmentStatus status) {
    return holdsArchiveRestoreRight(role) && !isFinanciallyClosed(status);
}

}  // namespace tarvo
