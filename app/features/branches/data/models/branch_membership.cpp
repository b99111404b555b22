/*
 * Reads a membership row, translates the branch function from and to the server's text, and tells
 * whether a membership is in force at a moment.
 */
#include "features/branches/data/models/branch_membership.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

// The match is exact, so "Manager" or " manager" becomes operator, and an absent text equals none
// of the names and ends there too. An unknown text is therefore lost and would be written back as
// "operator".
BranchAssignmentFunction branchAssignmentFunctionFromServer(const std::optional<QString>& text) {
    using enum BranchAssignmentFunction;
    if (text == u"manager"_s) return manager;
    if (text == u"helper"_s) return helper;
    if (text == u"viewer"_s) return viewer;
    return operator_;
}

QString branchAssignmentFunctionName(BranchAssignmentFunction function) {
    switch (function) {
    case BranchAssignmentFunction::manager: return u"manager"_s;
    case BranchAssignmentFunction::helper: return u"helper"_s;
    case BranchAssignmentFunction::viewer: return u"viewer"_s;
    // Operator leaves the switch for the final return, which would also name any new enumerator
    // that has no case.
    case BranchAssignmentFunction::operator_: break;
    }
    return u"operator"_s;
}

BranchMembership BranchMembership::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"a branch membership must be an object"_s);
    // These four are checked but not kept, so a row can be refused over a field the membership
    // does not carry.
    requiredTextField(presentField(row, "id"), "id");
    requiredTextField(presentField(row, "company_id"), "company_id");
    requiredDateTimeField(presentField(row, "created_at"), "created_at");
    optionalTextField(presentField(row, "reason"), "reason");
    BranchMembership membership;
    membership.hubId = requiredTruncatedField(presentField(row, "hub_id"), "hub_id");
    membership.profileId = requiredTextField(presentField(row, "profile_id"), "profile_id");
    membership.assignmentFunction = branchAssignmentFunctionFromServer(
        optionalTextField(presentField(row, "assignment_function"), "assignment_function"));
    membership.isPrimary = isJsonTrue(presentField(row, "is_primary"));
    membership.isActive = !isJsonFalse(presentField(row, "is_active"));
    membership.startedAt = requiredDateTimeField(presentField(row, "started_at"), "started_at");
    membership.endedAt = lenientDateTimeField(presentField(row, "ended_at"));
    return membership;
}

// BranchCourierPredicates::isTemporallyActive spells out the same rule separately, so a change to
// one does not reach the other.
bool BranchMembership::isCurrentlyActive(const QDateTime& now) const {
    return isActive && startedAt <= now && (!endedAt || *endedAt > now);
}

}  // namespace tarvo
