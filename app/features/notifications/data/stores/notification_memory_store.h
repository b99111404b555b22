#pragma once

#include "core/utils/json.h"
#include "features/notifications/data/models/app_notification.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

class PreferenceStore;

// The memory of a source that reports what changed since its last poll: one JSON object per key in the
// preference store, holding its remembered events. Reads the store afresh at every call.
class NotificationMemoryStore {
public:
    static constexpr int maxEvents = 30;

    explicit NotificationMemoryStore(PreferenceStore& store) : store_(store) {}

    // The key of one source's memory for a user in a company; the ids are escaped so that they can
    // neither end the key early nor reach another user's or company's key.
    static QString keyFor(const QString& sourceName, const QString& userId, const QString& companyId);

    // The stored object; an empty object when nothing readable is stored.
    Json load(const QString& key) const;
    void save(const QString& key, const Json& memory);

    // The remembered events of a memory as notifications: elements without an id, a known kind or a
    // readable "at" are skipped.
    static QList<AppNotification> events(const Json& memory);
    // The fresh notifications over the remembered ones (a fresh one replaces a remembered one of its id),
    // newest first, at most maxEvents.
    static QList<AppNotification> merge(const QList<AppNotification>& fresh, const QList<AppNotification>& remembered);
    // One stored event.
    static Json toJson(const AppNotification& notification);

private:
    PreferenceStore& store_;
};

// An id as one segment of a notification store key: besides what every preference key escapes, the "_"
// that separates the segments.
QString notificationKeySegment(const QString& id);

}  // namespace tarvo
