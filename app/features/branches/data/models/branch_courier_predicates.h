#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The filter of the couriers tab, in its order.
enum class BranchCourierFilterType { all, primary, helper, disabled };

// Who of a branch's couriers works there now, and in which capacity. Roles and functions are compared
// trimmed; `now` is the current local time when not given.
struct BranchCourierPredicates {
    // Active, started by `now`, and not ended by then: an end exactly at `now` is over.
    static bool isTemporallyActive(bool membershipActive, const QDateTime& startedAt,
                                   const std::optional<QDateTime>& endedAt,
                                   const QDateTime& now = QDateTime::currentDateTime());
    // A courier in force with a usable account on a primary membership whose function is neither
    // "helper" nor "viewer".
    static bool isPrimaryCourier(const QString& role, const QString& function, bool primary, bool membershipActive,
                                 bool profileActive, const std::optional<QDateTime>& disabledAt,
                                 const QDateTime& startedAt, const std::optional<QDateTime>& endedAt,
                                 const QDateTime& now = QDateTime::currentDateTime());
    // A courier in force with a usable account on a non-primary "helper" membership.
    static bool isHelperCourier(const QString& role, const QString& function, bool primary, bool membershipActive,
                                bool profileActive, const std::optional<QDateTime>& disabledAt,
                                const QDateTime& startedAt, const std::optional<QDateTime>& endedAt,
                                const QDateTime& now = QDateTime::currentDateTime());
};

}  // namespace tarvo
