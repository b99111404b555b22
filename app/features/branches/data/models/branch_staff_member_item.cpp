/*
 * Turns one JSON membership row into a flat item and gives its staff scope an Arabic label.
 * Account facts come from the nested profile and membership facts from the row itself, so the two
 * "is_active" flags stay apart. A wrong kind in a strictly read field leaves by exception, so no
 * half-filled item is returned.
 */
#include "features/branches/data/models/branch_staff_member_item.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// Seconds, as addSecs takes them: 24 * 60 * 60. With `now` at 10:00 UTC on the 5th, the fallback
// start is 10:00 UTC on the 4th.
constexpr qint64 staffStartFallback = 86400;

}  // namespace

BranchStaffMemberItem BranchStaffMemberItem::fromJson(const Json& row, const QDateTime& now) {
    // Stands in for an absent or null profile, so the profile lookups below fall to their
    // defaults; static, because `profile` refers to it.
    static const Json noProfile = Json::object();
    const Json* nested = presentField(row, "profiles");
    if (nested && !nested->is_object()) throw TypeError(u"\"profiles\" must be an object"_s);
    const Json& profile = nested ? *nested : noProfile;
    // These three are read only for their TypeError; the item has no field for them.
    optionalTextField(presentField(row, "id"), "id");
    optionalTruncatedField(presentField(row, "hub_id"), "hub_id");
    optionalTextField(presentField(row, "created_at"), "created_at");

    BranchStaffMemberItem item;
    const Json* profileId = presentField(row, "profile_id");
    item.profileId = anyTextField(profileId ? profileId : presentField(profile, "id")).value_or(QString());
    item.fullName = optionalTextField(presentField(profile, "full_name"), "full_name").value_or(u"موظف غير مسمى"_s);
    item.phone = optionalTextField(presentField(profile, "phone"), "phone");
    item.role = optionalTextField(presentField(profile, "role"), "role").value_or(u"operation"_s);
    item.staffScope = optionalTextField(presentField(profile, "staff_scope"), "staff_scope");
    // Tested against false, not for true: a value other than JSON false leaves the profile active.
    // "is_primary" is tested the other way round.
    item.isProfileActive = !isJsonFalse(presentField(profile, "is_active"));
    item.disabledAt = lenientDateTimeField(presentField(profile, "disabled_at"));
    item.isMembershipActive = !isJsonFalse(presentField(row, "is_active"));
    item.isPrimary = isJsonTrue(presentField(row, "is_primary"));
    item.assignmentFunction = branchAssignmentFunctionFromServer(
        optionalTextField(presentField(row, "assignment_function"), "assignment_function"));
    item.startedAt = lenientDateTimeField(presentField(row, "started_at")).value_or(now.addSecs(-staffStartFallback));
    item.endedAt = lenientDateTimeField(presentField(row, "ended_at"));
    item.reason = optionalTextField(presentField(row, "reason"), "reason");
    return item;
}

QString BranchStaffMemberItem::staffScopeLabel() const {
    // An empty optional equals neither text, so a missing scope and an unknown one both reach the
    // last label.
    if (staffScope == u"company"_s) return u"نطاق شركة"_s;
    if (staffScope == u"branch"_s) return u"نطاق فرع"_s;
    return u"غير مصنف"_s;
}

}  // namespace tarvo
