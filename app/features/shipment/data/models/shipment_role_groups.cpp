/*
 * Derives the permission flags from one role, each group widening the one before: managers are
 * staff, and staff may select.
 */
#include "features/shipment/data/models/shipment_role_groups.h"

namespace tarvo {

ShipmentRoleGroups ShipmentRoleGroups::of(std::optional<UserRole> role) {
    if (!role) return {};
    const bool manager = *role == UserRole::platformOwner || *role == UserRole::admin || *role == UserRole::operation;
    const bool staff = manager || *role == UserRole::hubManager;
    // Customer service selects rows to redistribute returns.
    const bool selection = staff || *role == UserRole::customerService || *role == UserRole::merchant;
    // Filled by position into four bools, so reordering the struct's members would silently swap
    // permissions.
    return {staff, manager, selection, *role == UserRole::merchant};
}

}  // namespace tarvo
