#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <optional>

namespace tarvo {

class PreferenceStore;

// A courier's active shipments as the device last saved them.
struct CourierActiveCopy {
    QList<Shipment> rows;
    QDateTime savedAt;  // local time

    friend bool operator==(const CourierActiveCopy&, const CourierActiveCopy&) = default;
};

// The same-day device copy of each courier's active list: the only source of the list without a
// network. One text preference per user, "tarvo.courier.active_cache.v1." and the escaped user id,
// holding {"saved_at": local ISO 8601 time without a zone, "rows": the shipments' cache forms}. A copy
// of an earlier local calendar day reads as none; copies are never deleted (sign-out keeps them).
//
// Reads, writes and the JSON work run on a worker thread over a connection of their own; saves run
// one after another, so a later list is never overwritten by an earlier one. Neither call fails.
class CourierActiveCache {
public:
    using Clock = std::function<QDateTime()>;

    // The process's preference store and the system clock.
    CourierActiveCache();
    CourierActiveCache(PreferenceStore& store, Clock clock);

    static QString keyFor(const QString& userId);

    // Stores the rows, saved now; a failure is ignored and leaves the previous copy.
    QCoro::Task<void> save(QString userId, QList<Shipment> rows) const;
    // Today's copy; none when there is none, it is of another day or it does not read.
    QCoro::Task<std::optional<CourierActiveCopy>> load(QString userId) const;

    // The stored text of a copy, and a stored text read back as the copy of `today` (none otherwise).
    static QString encode(const QList<Shipment>& rows, const QDateTime& savedAt);
    static std::optional<CourierActiveCopy> decode(const QString& text, const QDate& today);

private:
    QString storeFile_;
    std::chrono::milliseconds busyTimeout_;
    Clock clock_;
};

}  // namespace tarvo
