#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// Which notifications one user has read in one company: everything up to seen-until, and the ids read
// one by one (oldest first).
struct NotificationReadState {
    std::optional<QDateTime> seenUntil;
    QStringList readIds;

    // Read when its id was read, or when its time is not after seen-until.
    bool isRead(const QString& id, const QDateTime& time) const {
        return readIds.contains(id) || (seenUntil && time <= *seenUntil);
    }

    friend bool operator==(const NotificationReadState&, const NotificationReadState&) = default;
};

}  // namespace tarvo
