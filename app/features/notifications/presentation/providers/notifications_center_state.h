#pragma once

#include "features/notifications/data/models/app_notification.h"
#include "features/notifications/data/models/notification_read_state.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <optional>

namespace tarvo {

// What the notifications center holds: at most 50 notifications, newest first, the user's read state,
// when the list was collected, and whether a source failed at that collection.
struct NotificationsCenterState {
    QList<AppNotification> notifications;
    NotificationReadState readState;
    std::optional<QDateTime> refreshedAt;
    bool partial = false;

    bool isRead(const AppNotification& notification) const {
        return readState.isRead(notification.id, notification.time);
    }
    int unreadCount() const {
        return int(std::count_if(notifications.cbegin(), notifications.cend(),
                                 [this](const AppNotification& n) { return !isRead(n); }));
    }
    NotificationsCenterState copyWith(NotificationReadState next) const {
        NotificationsCenterState copy = *this;
        copy.readState = std::move(next);
        return copy;
    }

    friend bool operator==(const NotificationsCenterState&, const NotificationsCenterState&) = default;
};

}  // namespace tarvo
