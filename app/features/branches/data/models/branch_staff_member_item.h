#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/branch_membership.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One staff membership of a branch joined with the member's profile (nested under "profiles").
struct BranchStaffMemberItem {
    QString profileId;
    QString fullName;
    std::optional<QString> phone;
    QString role;
    std::optional<QString> staffScope;  // "company", "branch" or none
    bool isProfileActive = true;
    std::optional<QDateTime> disabledAt;
    bool isMembershipActive = true;
    bool isPrimary = false;
    BranchAssignmentFunction assignmentFunction = BranchAssignmentFunction::operator_;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    std::optional<QString> reason;

    // Strict about kinds: TypeError when "profiles" is neither an object nor null, "id", "full_name",
    // "phone", "role", "staff_scope", "assignment_function", "reason" or "created_at" neither text nor
    // null, or "hub_id" neither a number nor null. The profile id is "profile_id", else the profile's
    // "id" (their text form); a missing name reads "موظف غير مسمى", a missing role "operation"; dates
    // read tolerantly, and a start that is missing or does not read is a day before `now`.
    static BranchStaffMemberItem fromJson(const Json& row, const QDateTime& now);

    // "نطاق شركة", "نطاق فرع" or "غير مصنف".
    QString staffScopeLabel() const;
    // The account can work: active and never disabled.
    bool isAccountUsable() const { return isProfileActive && !disabledAt; }

    friend bool operator==(const BranchStaffMemberItem&, const BranchStaffMemberItem&) = default;
};

}  // namespace tarvo
