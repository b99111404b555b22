/*
 * Sorts a branch's memberships into a roster: the official manager, all staff, and the inactive,
 * primary and helper groups. fetchBranchEmployeeRoster takes each row once, in the answer's order,
 * and measures it against a single moment. Only when no row names the official manager does it ask
 * managerFromProfile, whose failures leave the roster without one.
 */
#include "features/branches/data/repositories/branch_employee_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/branch_employee_roster.h"
#include "features/branches/data/models/branch_staff_predicates.h"

namespace tarvo {

namespace {

// The official manager from the profile alone, when no manager membership names them.
QCoro::Task<std::optional<BranchStaffMemberItem>> managerFromProfile(QString managerId, QDateTime now) {
    try {
        const Json byId{{"id", managerId}};
        const QList<Json> rows = co_await LaravelOperationsApi(LaravelScope::backend()).profiles(byId);
        if (rows.isEmpty()) co_return std::nullopt;
        const Json& profile = rows.first();
        // Filled by hand, since there is no membership row to parse. A field of the wrong kind
        // throws into the catch below and gives no manager.
        BranchStaffMemberItem manager;
        manager.profileId = managerId;
        manager.fullName = optionalTextField(presentField(profile, "full_name"), "full_name").value_or(u"المدير المسند"_s);
        manager.phone = optionalTextField(presentField(profile, "phone"), "phone");
        manager.role = optionalTextField(presentField(profile, "role"), "role").value_or(u"hub_manager"_s);
        manager.staffScope = optionalTextField(presentField(profile, "staff_scope"), "staff_scope");
        // Only an explicit false makes the profile inactive; a missing value reads as active.
        manager.isProfileActive = !isJsonFalse(presentField(profile, "is_active"));
        manager.disabledAt = lenientDateTimeField(presentField(profile, "disabled_at"));
        // No membership stands behind this entry, so it is marked inactive while still carrying
        // the manager function. The roster's moment fills the start, for which there is no real
        // value.
        manager.isMembershipActive = false;
        manager.assignmentFunction = BranchAssignmentFunction::manager;
        manager.startedAt = now;
        co_return manager;
    } catch (...) {
        // The roster shows without a manager rather than failing for them.
        co_return std::nullopt;
    }
}

}  // namespace

QCoro::Task<BranchEmployeeRoster> BranchEmployeeRepository::fetchBranchEmployeeRoster(
    qint64 branchId, Hub branch, std::optional<BranchManagerParity> parity) const {
    // Memberships are not limited to active ones, so ended rows arrive too and have to be sorted
    // out below.
    const Json filters{{"branch_id", QString::number(branchId)}, {"per_page", "500"}};
    const QList<Json> rows = co_await LaravelOperationsApi(LaravelScope::backend()).memberships(filters);
    const QDateTime now = QDateTime::currentDateTime();
    const QString managerId = branch.managerId.value_or(QString()).trimmed();
    // The manager id must be read before this line, which moves the branch into the roster.
    BranchEmployeeRoster roster{.hub = std::move(branch), .managerParity = std::move(parity)};
    for (const Json& row : rows) {
        const Json* profile = objectField(row, "profiles");
        if (!profile) continue;
        // The role is tested on the raw row, so a courier's membership is skipped before it is
        // parsed and cannot fail the roster.
        if (!BranchStaffPredicates::isOperationalStaffRole(anyTextField(presentField(*profile, "role")).value_or(QString())))
            continue;
        BranchStaffMemberItem item = BranchStaffMemberItem::fromJson(row, now);
        // Both the person and the function must match. The hub's manager with an "operator" row is
        // listed as staff, and so is another person with a manager row. The match is kept out of
        // all the staff lists, and a later match replaces an earlier one.
        if (!managerId.isEmpty() && item.profileId == managerId &&
            item.assignmentFunction == BranchAssignmentFunction::manager) {
            roster.officialManager = std::move(item);
            continue;
        }
        roster.allStaff << item;
        // Tested before the groups, so a disabled primary operator lands among the inactive and
        // not among the operators.
        if (!item.isAccountUsable()) {
            roster.inactiveStaff << item;
            continue;
        }
        const QString function = branchAssignmentFunctionName(item.assignmentFunction);
        // A row joins at most one of the two groups. One that fits neither, such as a membership
        // that has ended on a usable account, stays in allStaff only.
        if (BranchStaffPredicates::isPrimaryOperator(function, item.disabledAt, item.endedAt, item.isMembershipActive,
                                                     item.isPrimary, item.isProfileActive, now, item.role,
                                                     item.startedAt))
            roster.primaryOperators << item;
        else if (BranchStaffPredicates::isHelperStaff(function, item.disabledAt, item.endedAt, item.isMembershipActive,
                                                      item.isPrimary, item.isProfileActive, now, item.role,
                                                      item.startedAt))
            roster.helpers << item;
    }
    // Has to wait for the end of the loop, since the manager's row may be the last one.
    if (!managerId.isEmpty() && !roster.officialManager)
        roster.officialManager = co_await managerFromProfile(managerId, now);
    co_return roster;
}

}  // namespace tarvo
