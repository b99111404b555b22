/*
 * Turns one membership row, with the person's profile nested in it, into a BranchAssignmentItem,
 * and words that person's role in Arabic. Reading takes the facts of the tie from the row and the
 * facts of the person from the profile. The first field that fails its check ends the reading with
 * an exception, so a caller gets a whole item or none. The role wording works later from the
 * stored role and staff scope alone.
 */
#include "features/branches/data/models/branch_assignment_models.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

BranchAssignmentItem BranchAssignmentItem::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"a branch assignment must be an object"_s);
    // An empty object takes the place of an absent profile, so the profile reads below need no
    // null checks and simply find no fields.
    static const Json noProfile = Json::object();
    const Json* nested = presentField(row, "profiles");
    if (nested && !nested->is_object()) throw TypeError(u"\"profiles\" must be an object"_s);
    const Json& profile = nested ? *nested : noProfile;
    BranchAssignmentItem item;
    item.id = requiredTextField(presentField(row, "id"), "id");
    item.hubId = requiredTruncatedField(presentField(row, "hub_id"), "hub_id");
    item.profileId = requiredTextField(presentField(row, "profile_id"), "profile_id");
    // The fallback is chosen before trimming, so it depends on the name being absent, not on it
    // being blank.
    item.fullName =
        optionalTextField(presentField(profile, "full_name"), "full_name").value_or(u"مستخدم"_s).trimmed();
    item.phone = optionalTextField(presentField(profile, "phone"), "phone");
    item.role = optionalTextField(presentField(profile, "role"), "role").value_or(u"unknown"_s).trimmed();
    item.staffScope = optionalTextField(presentField(profile, "staff_scope"), "staff_scope");
    item.assignmentFunction = branchAssignmentFunctionFromServer(
        optionalTextField(presentField(row, "assignment_function"), "assignment_function"));
    // The two flags lean opposite ways: a row with neither key gives a membership that is active
    // but not primary.
    item.isPrimary = isJsonTrue(presentField(row, "is_primary"));
    item.isActive = !isJsonFalse(presentField(row, "is_active"));
    item.startedAt = requiredDateTimeField(presentField(row, "started_at"), "started_at");
    item.endedAt = lenientDateTimeField(presentField(row, "ended_at"));
    item.reason = optionalTextField(presentField(row, "reason"), "reason");
    item.createdAt = requiredDateTimeField(presentField(row, "created_at"), "created_at");
    item.profileIsActive = !isJsonFalse(presentField(profile, "is_active"));
    item.profileDisabledAt = lenientDateTimeField(presentField(profile, "disabled_at"));
    return item;
}

// Matches on a trimmed, lower-cased copy, so " Courier" still gets the courier wording, while an
// unmatched role comes back as stored. Staff scope matters for "operation" alone and is compared
// exactly; an absent scope gives the branch wording.
QString BranchAssignmentItem::roleDisplayName() const {
    const QString name = role.trimmed().toLower();
    if (name == u"hub_manager"_s) return u"مدير فرع"_s;
    if (name == u"operation"_s) return staffScope == u"company"_s ? u"مشغل شركة"_s : u"مشغل فرع"_s;
    if (name == u"courier"_s) return u"مندوب توزيع"_s;
    if (name == u"admin"_s) return u"مدير نظام"_s;
    if (name == u"platform_owner"_s) return u"مالك المنصة"_s;
    return role;
}

}  // namespace tarvo
