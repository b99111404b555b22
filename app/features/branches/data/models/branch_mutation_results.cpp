/*
 * Checks the result maps of staff changes key by key. For a move or a manager assignment the
 * returned object is empty, so coming back without an exception is the whole answer; a help grant
 * also hands back its end time.
 */
#include "features/branches/data/models/branch_mutation_results.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// Each reader calls this before looking up keys, so a result that is no object fails with this
// message and not over a missing key.
void requireResultMap(const Json& result) {
    if (!result.is_object()) throw TypeError(u"a branch change's result must be an object"_s);
}

}  // namespace

MoveBranchResult MoveBranchResult::fromResultMap(const Json& result) {
    requireResultMap(result);
    requiredTextField(presentField(result, "profile_id"), "profile_id");
    requiredTruncatedField(presentField(result, "target_hub_id"), "target_hub_id");
    requiredTextField(presentField(result, "membership_id"), "membership_id");
    return {};
}

ManagerAssignResult ManagerAssignResult::fromResultMap(const Json& result) {
    requireResultMap(result);
    requiredTruncatedField(presentField(result, "hub_id"), "hub_id");
    requiredTextField(presentField(result, "manager_id"), "manager_id");
    requiredTextField(presentField(result, "membership_id"), "membership_id");
    return {};
}

HelpGrantResult HelpGrantResult::fromResultMap(const Json& result) {
    requireResultMap(result);
    requiredTextField(presentField(result, "membership_id"), "membership_id");
    requiredTextField(presentField(result, "profile_id"), "profile_id");
    requiredTruncatedField(presentField(result, "hub_id"), "hub_id");
    // The start is checked and dropped; one that does not read fails the grant before the end is
    // looked at.
    requiredDateTimeField(presentField(result, "started_at"), "started_at");
    return {requiredDateTimeField(presentField(result, "ended_at"), "ended_at")};
}

}  // namespace tarvo
