/*
 * Decides from plain membership and profile values who works in a branch at a given moment. The
 * two capacity checks share the role test and the time window, then part on the primary flag and
 * the function. No clock is read here: the caller passes `now`, so one value can serve a whole
 * list.
 */
#include "features/branches/data/models/branch_staff_predicates.h"

namespace tarvo {

bool BranchStaffPredicates::isOperationalStaffRole(const QString& role) {
    const QString trimmed = role.trimmed();
    return trimmed == u"operation"_s || trimmed == u"hub_manager"_s;
}

// The start is inclusive and the end exclusive: a membership from 08:00 to 16:00 counts at 08:00
// sharp but no longer at 16:00.
bool BranchStaffPredicates::isTemporallyActive(bool membershipActive, const QDateTime& start,
                                               const std::optional<QDateTime>& end, const QDateTime& now) {
    return membershipActive && start <= now && (!end || *end > now);
}

// Several neighbouring parameters share a type, so swapped arguments still compile; keep to the
// declared order.
bool BranchStaffPredicates::isPrimaryOperator(const QString& function, const std::optional<QDateTime>& disabledAt,
                                              const std::optional<QDateTime>& end, bool membershipActive,
                                              bool primary, bool profileActive, const QDateTime& now,
                                              const QString& role, const QDateTime& start) {
    const QString name = function.trimmed();
    // Functions are excluded by name, so an unknown or empty one still passes here, whereas
    // isHelperStaff demands an exact "helper".
    return isOperationalStaffRole(role) && name != u"manager"_s &&
           isTemporallyActive(membershipActive, start, end, now) && profileActive && !disabledAt && primary &&
           name != u"helper"_s && name != u"viewer"_s;
}

bool BranchStaffPredicates::isHelperStaff(const QString& function, const std::optional<QDateTime>& disabledAt,
                                          const std::optional<QDateTime>& end, bool membershipActive, bool primary,
                                          bool profileActive, const QDateTime& now, const QString& role,
                                          const QDateTime& start) {
    return isOperationalStaffRole(role) && isTemporallyActive(membershipActive, start, end, now) && profileActive &&
           !disabledAt && !primary && function.trimmed() == u"helper"_s;
}

}  // namespace tarvo
