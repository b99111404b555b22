/*
 * Decides from plain values whether a courier works at a branch and in which capacity. The date
 * check feeds a shared gate for role and account, and the two capacity checks add the primary flag
 * and the function on top. Nothing is stored between calls.
 */
#include "features/branches/data/models/branch_courier_predicates.h"

namespace tarvo {

namespace {

// The gate both capacities share. The role must match in case too, and a disabledAt refuses by
// being there at all; it is not compared with `now`.
bool isUsableCourier(const QString& role, bool membershipActive, bool profileActive,
                     const std::optional<QDateTime>& disabledAt, const QDateTime& startedAt,
                     const std::optional<QDateTime>& endedAt, const QDateTime& now) {
    return role.trimmed() == u"courier"_s &&
           BranchCourierPredicates::isTemporallyActive(membershipActive, startedAt, endedAt, now) && profileActive &&
           !disabledAt;
}

}  // namespace

// The period includes its start and leaves out its end: for 08:00 to 16:00, 08:00 counts and 16:00
// does not, so of two back-to-back memberships only the later holds at the handover.
bool BranchCourierPredicates::isTemporallyActive(bool membershipActive, const QDateTime& startedAt,
                                                 const std::optional<QDateTime>& endedAt, const QDateTime& now) {
    return membershipActive && startedAt <= now && (!endedAt || *endedAt > now);
}

bool BranchCourierPredicates::isPrimaryCourier(const QString& role, const QString& function, bool primary,
                                               bool membershipActive, bool profileActive,
                                               const std::optional<QDateTime>& disabledAt, const QDateTime& startedAt,
                                               const std::optional<QDateTime>& endedAt, const QDateTime& now) {
    // Functions are ruled out by name, so an empty or unknown one on a primary membership still
    // counts as primary.
    const QString name = function.trimmed();
    return isUsableCourier(role, membershipActive, profileActive, disabledAt, startedAt, endedAt, now) && primary &&
           name != u"helper"_s && name != u"viewer"_s;
}

bool BranchCourierPredicates::isHelperCourier(const QString& role, const QString& function, bool primary,
                                              bool membershipActive, bool profileActive,
                                              const std::optional<QDateTime>& disabledAt, const QDateTime& startedAt,
                                              const std::optional<QDateTime>& endedAt, const QDateTime& now) {
    // Here the function must be named, so a non-primary membership with an empty function is
    // neither primary nor helper.
    return isUsableCourier(role, membershipActive, profileActive, disabledAt, startedAt, endedAt, now) && !primary &&
           function.trimmed() == u"helper"_s;
}

}  // namespace tarvo
