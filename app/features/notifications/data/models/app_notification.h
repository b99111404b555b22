#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What a notification is about, in this fixed order. The sources give the first six; pickupRequest and
// alert are only recognised when stored events are read back.
enum class AppNotificationKind { shipment, assignment, merchantJoin, courierJoin, customerRequest, complaint,
                                 pickupRequest, alert };

// The kind's stored name ("merchantJoin").
QString appNotificationKindName(AppNotificationKind kind);
// The kind whose stored name equals the text exactly; nothing for any other text.
std::optional<AppNotificationKind> parseAppNotificationKind(const QString& name);

// One entry of the notifications center. The id's prefix tells its source ("assign:", "shipment:",
// "complaint:", "creq:", "cjoin:", "mjoin:"); the title and body are already in the user's language.
struct AppNotification {
    QString id;
    AppNotificationKind kind = AppNotificationKind::shipment;
    QString title;
    std::optional<QString> body;
    QDateTime time;  // local
    std::optional<QString> route;
    std::optional<QString> status;  // a shipment status in its stored form

    // Kind and route take no part: the same event found again is the same notification.
    friend bool operator==(const AppNotification& a, const AppNotification& b) {
        return a.id == b.id && a.title == b.title && a.body == b.body && a.time == b.time && a.status == b.status;
    }
};

}  // namespace tarvo
