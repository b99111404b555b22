/*
 * Merges the lists by id in one pass, then sorts and cuts the result. The hash maps each id to its
 * index in the merged list; those indexes hold because nothing is moved until the pass is over.
 */
#include "features/notifications/data/models/newest_notifications.h"

#include <QtCore/QHash>
#include <algorithm>

namespace tarvo {

QList<AppNotification> newestNotifications(const QList<QList<AppNotification>>& lists, qsizetype limit) {
    QList<AppNotification> merged;
    QHash<QString, qsizetype> positions;
    for (const QList<AppNotification>& list : lists) {
        for (const AppNotification& notification : list) {
            const auto known = positions.constFind(notification.id);
            if (known != positions.cend()) {
                // Replaced in place, even by an older time: with a at 10:00 and b at 9:00, then a
                // at 8:00, a limit of 1 leaves b.
                merged[*known] = notification;
            } else {
                positions.insert(notification.id, merged.size());
                merged.append(notification);
            }
        }
    }
    // Stable, so notifications of equal time keep their merged order from one call to the next.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const AppNotification& a, const AppNotification& b) { return a.time > b.time; });
    if (merged.size() > limit) merged.resize(limit);
    return merged;
}

}  // namespace tarvo
