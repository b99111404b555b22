#pragma once

#include "features/notifications/data/models/app_notification.h"

#include <QtCore/QList>

namespace tarvo {

// The notifications of the lists, in order, each id once (a later list's notification replaces an earlier
// one of its id), newest first, at most `limit`.
QList<AppNotification> newestNotifications(const QList<QList<AppNotification>>& lists, qsizetype limit);

}  // namespace tarvo
