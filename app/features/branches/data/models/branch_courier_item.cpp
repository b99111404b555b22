/*
 * Builds a courier's item from a membership row and answers whether that courier can work at a
 * given moment. Missing ids, names and times get fallbacks instead of failing the row, though some
 * fields of a wrong kind still throw. The questions about activity hold no rules of their own:
 * they pass the stored fields to BranchCourierPredicates.
 */
#include "features/branches/data/models/branch_courier_item.h"

#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/branch_courier_predicates.h"

namespace tarvo {

namespace {

// Tries the sources in the order given and returns nothing when none reads, which leaves the last
// fallback to the caller.
std::optional<QDateTime> firstMoment(std::initializer_list<const Json*> sources) {
    for (const Json* source : sources)
        if (std::optional<QDateTime> moment = lenientDateTimeField(source)) return moment;
    return std::nullopt;
}

}  // namespace

// The profile's role is not looked at, and workload is not filled from the row, so its counts stay
// 0 here.
BranchCourierItem BranchCourierItem::fromMembershipJson(const Json& row, const QDateTime& readAt) {
    static const Json noProfile = Json::object();
    const Json* nested = objectField(row, "profiles");
    const Json& profile = nested ? *nested : noProfile;
    BranchCourierItem item;
    item.id = anyTextField(presentField(row, "id")).value_or(QString());
    // Presence decides, not content: once the row has a "profile_id", the profile's own "id" is
    // not tried, even if that value yields no text.
    const Json* profileIdSource = presentField(row, "profile_id");
    item.profileId = anyTextField(profileIdSource ? profileIdSource : presentField(profile, "id")).value_or(QString());
    item.hubId = optionalTruncatedField(presentField(row, "hub_id"), "hub_id").value_or(0);
    const std::optional<QString> name = optionalTextField(presentField(profile, "full_name"), "full_name");
    item.fullName = name && !name->trimmed().isEmpty() ? *name : u"مندوب غير معروف"_s;
    item.phone = optionalTextField(presentField(profile, "phone"), "phone");
    // The reader is given the name "courier_code" even when the value comes from the profile's
    // "id".
    const Json* code = presentField(profile, "courier_code");
    item.courierCode = optionalTextField(code ? code : presentField(profile, "id"), "courier_code");
    item.vehicleType = optionalTextField(presentField(profile, "vehicle_type"), "vehicle_type");
    item.isOnline = isJsonTrue(presentField(profile, "is_online"));
    item.isProfileActive = !isJsonFalse(presentField(profile, "is_active"));
    item.disabledAt = lenientDateTimeField(presentField(profile, "disabled_at"));
    item.isMembershipActive = !isJsonFalse(presentField(row, "is_active"));
    item.isPrimary = isJsonTrue(presentField(row, "is_primary"));
    item.assignmentFunction = branchAssignmentFunctionFromServer(
        optionalTextField(presentField(row, "assignment_function"), "assignment_function"));
    // With an unreadable "started_at" and a "created_at" of 09:00 the start is 09:00; with neither
    // it is readAt, so the membership counts as begun for a check made at or after the reading.
    item.startedAt = firstMoment({presentField(row, "started_at"), presentField(row, "created_at")}).value_or(readAt);
    item.endedAt = lenientDateTimeField(presentField(row, "ended_at"));
    item.reason = optionalTextField(presentField(row, "reason"), "reason");
    item.createdAt = lenientDateTimeField(presentField(row, "created_at")).value_or(readAt);
    return item;
}

bool BranchCourierItem::isTemporallyActive(const QDateTime& now) const {
    return BranchCourierPredicates::isTemporallyActive(isMembershipActive, startedAt, endedAt, now);
}

// The item keeps no role, so "courier" is passed as a constant and the predicate's role check
// cannot fail here. An unknown function was already read as operator, so a primary membership with
// one can still count as a primary courier.
bool BranchCourierItem::isPrimaryCourier(const QDateTime& now) const {
    return BranchCourierPredicates::isPrimaryCourier(u"courier"_s, branchAssignmentFunctionName(assignmentFunction),
                                                     isPrimary, isMembershipActive, isProfileActive, disabledAt,
                                                     startedAt, endedAt, now);
}

bool BranchCourierItem::isHelperCourier(const QDateTime& now) const {
    return BranchCourierPredicates::isHelperCourier(u"courier"_s, branchAssignmentFunctionName(assignmentFunction),
                                                    isPrimary, isMembershipActive, isProfileActive, disabledAt,
                                                    startedAt, endedAt, now);
}

// At most one side can hold, since one needs the primary flag and the other its absence. A viewer,
// a primary helper or a non-primary operator meets neither.
bool BranchCourierItem::isOperationalActive(const QDateTime& now) const {
    return isPrimaryCourier(now) || isHelperCourier(now);
}

}  // namespace tarvo
