#pragma once

#include "features/notifications/data/models/app_notification.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

class LaravelTarvoBackend;

// What every source polls with: the REST client, asked for afresh at each poll, and the clock (local
// time) that stands in for a row without a readable time. forThisProcess() gives the process's.
struct NotificationSourceContext {
    std::function<LaravelTarvoBackend&()> backend;
    std::function<QDateTime()> now;

    static NotificationSourceContext forThisProcess();
};

// One kind of events the center polls for a role.
class NotificationSource {
public:
    virtual ~NotificationSource() = default;
    // The kinds its notifications have.
    virtual QList<AppNotificationKind> kinds() const = 0;
    // One poll: its notifications, or the REST client's error. The task keeps what it needs, so the
    // source may go while it runs.
    virtual QCoro::Task<QList<AppNotification>> fetch() const = 0;
};

}  // namespace tarvo
