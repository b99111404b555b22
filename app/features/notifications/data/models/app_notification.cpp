/*
 * Converts notification kinds to their stored names and back. The switch holds the only spelling
 * of the names, and parsing walks the array and compares each kind's name with the text. A new
 * kind therefore needs both a case and an array entry: without the latter it could be written but
 * not recognised when read back.
 */
#include "features/notifications/data/models/app_notification.h"

#include <array>

namespace tarvo {

namespace {
constexpr std::array notificationKinds = {
    AppNotificationKind::shipment,        AppNotificationKind::assignment, AppNotificationKind::merchantJoin,
    AppNotificationKind::courierJoin,     AppNotificationKind::customerRequest, AppNotificationKind::complaint,
    AppNotificationKind::pickupRequest,   AppNotificationKind::alert};
}  // namespace

QString appNotificationKindName(AppNotificationKind kind) {
    switch (kind) {
    case AppNotificationKind::shipment: return u"shipment"_s;
    case AppNotificationKind::assignment: return u"assignment"_s;
    case AppNotificationKind::merchantJoin: return u"merchantJoin"_s;
    case AppNotificationKind::courierJoin: return u"courierJoin"_s;
    case AppNotificationKind::customerRequest: return u"customerRequest"_s;
    case AppNotificationKind::complaint: return u"complaint"_s;
    case AppNotificationKind::pickupRequest: return u"pickupRequest"_s;
    case AppNotificationKind::alert: return u"alert"_s;
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about a kind that has no case.
    return {};
}

std::optional<AppNotificationKind> parseAppNotificationKind(const QString& name) {
    for (AppNotificationKind kind : notificationKinds)
        if (appNotificationKindName(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace tarvo
