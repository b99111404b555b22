/*
 * Reads one row of the manager comparison into a BranchManagerParity. The verdict is taken from
 * the row as text; nothing here works it out again from the manager id or the membership flag.
 */
#include "features/branches/data/models/branch_manager_parity.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

BranchManagerParity BranchManagerParity::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"a manager parity row must be an object"_s);
    // Read for the check alone, with the results dropped: a number in "hub_name" rejects the row
    // although no name is kept.
    optionalTextField(presentField(row, "hub_name"), "hub_name");
    optionalTextField(presentField(row, "company_id"), "company_id");
    BranchManagerParity parity;
    parity.hubId = requiredTruncatedField(presentField(row, "hub_id"), "hub_id");
    parity.managerId = optionalTextField(presentField(row, "manager_id"), "manager_id");
    parity.managerRole = optionalTextField(presentField(row, "manager_role"), "manager_role");
    parity.hasManagerMembership = isJsonTrue(presentField(row, "has_manager_membership"));
    parity.parityStatus = optionalTextField(presentField(row, "parity_status"), "parity_status").value_or(u"UNKNOWN"_s);
    return parity;
}

}  // namespace tarvo
