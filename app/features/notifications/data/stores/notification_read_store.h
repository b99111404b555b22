#pragma once

#include "features/notifications/data/models/notification_read_state.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

class PreferenceStore;

// Which notifications a user has read in a company, kept in the preference store: seen-until (UTC) and
// at most maxReadIds ids read one by one, oldest first. Every call reads the store afresh.
class NotificationReadStore {
public:
    static constexpr qsizetype maxReadIds = 400;

    explicit NotificationReadStore(PreferenceStore& store) : store_(store) {}

    // The key of a user's read state in a company ("-" for no company), the ids escaped.
    static QString keyFor(const QString& userId, const std::optional<QString>& companyId);

    // The stored state; empty when nothing readable is stored.
    NotificationReadState load(const QString& userId, const std::optional<QString>& companyId) const;
    // Adds the id as the newest read one (moving it there when it was read before), dropping the oldest
    // beyond maxReadIds; returns the stored state.
    NotificationReadState markRead(const QString& userId, const std::optional<QString>& companyId,
                                   const QString& notificationId);
    // Everything up to `time` counts as read (a later seen-until stays), and the single ids are dropped;
    // returns the stored state.
    NotificationReadState markAllRead(const QString& userId, const std::optional<QString>& companyId,
                                      const QDateTime& time);

private:
    void store(const QString& key, const NotificationReadState& state);

    PreferenceStore& store_;
};

}  // namespace tarvo
