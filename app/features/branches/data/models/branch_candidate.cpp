/*
 * Reads one profile row into a BranchCandidate, stopping with an exception at the first field of a
 * wrong kind, so no half-filled candidate is returned.
 */
#include "features/branches/data/models/branch_candidate.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

BranchCandidate BranchCandidate::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"a branch candidate must be an object"_s);
    BranchCandidate candidate;
    candidate.id = requiredTextField(presentField(row, "id"), "id");
    candidate.fullName = optionalTextField(presentField(row, "full_name"), "full_name").value_or(u"—"_s);
    candidate.companyId = optionalTextField(presentField(row, "company_id"), "company_id");
    // A profile without a branch leaves this empty instead of 0, so "no branch" cannot be mistaken
    // for a branch number.
    candidate.hubId = optionalTruncatedField(presentField(row, "hub_id"), "hub_id");
    candidate.role = optionalTextField(presentField(row, "role"), "role").value_or(QString());
    return candidate;
}

}  // namespace tarvo
