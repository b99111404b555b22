#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Who of a branch's operation staff works there now, and in which capacity. Roles and functions are
// compared trimmed, with their case kept.
struct BranchStaffPredicates {
    // "operation" or "hub_manager".
    static bool isOperationalStaffRole(const QString& role);
    // Active, started by `now`, and without an end or ending after `now`.
    static bool isTemporallyActive(bool membershipActive, const QDateTime& start, const std::optional<QDateTime>& end,
                                   const QDateTime& now);
    // Operational staff in force with a usable account on a primary membership whose function is none of
    // "manager", "helper" and "viewer".
    static bool isPrimaryOperator(const QString& function, const std::optional<QDateTime>& disabledAt,
                                  const std::optional<QDateTime>& end, bool membershipActive, bool primary,
                                  bool profileActive, const QDateTime& now, const QString& role,
                                  const QDateTime& start);
    // Operational staff in force with a usable account on a non-primary "helper" membership.
    static bool isHelperStaff(const QString& function, const std::optional<QDateTime>& disabledAt,
                              const std::optional<QDateTime>& end, bool membershipActive, bool primary,
                              bool profileActive, const QDateTime& now, const QString& role, const QDateTime& start);
};

}  // namespace tarvo
