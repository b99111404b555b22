#pragma once

#include "core/models/user_role.h"

#include <optional>

namespace tarvo {

// What the signed-in role may do on the shipment table; no profile means no role and nothing but viewing.
struct ShipmentRoleGroups {
    bool staff = false;      // status, assignment, edit, delete, runsheets
    bool manager = false;    // also discounts and bulk delete
    bool selection = false;  // may select rows, print and export them
    bool merchant = false;

    static ShipmentRoleGroups of(std::optional<UserRole> role);
};

}  // namespace tarvo
