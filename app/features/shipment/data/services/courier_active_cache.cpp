/*
 * Keeps a courier's shipment list as JSON text in a preference per user and hands it back only on
 * the local calendar day it was saved. Saving and loading both read the clock first, then pass a
 * closure to onOwnStoreConnection with the file path and busy timeout copied at construction.
 * Saves also wait their turn in one queue shared by all instances; loads do not. An error in the
 * store work ends in a catch block, so a save is dropped and a load gives no copy.
 */
#include "features/shipment/data/services/courier_active_cache.h"

#include "core/services/preference_store.h"
#include "core/services/preference_store_worker.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/outside_json.h"
#include "framework/async/serial_queue.h"

namespace tarvo {

namespace {

// One line for every instance: two saves of one user never land out of order.
SerialQueue& saveLine() {
    // Built on first use and shared by the whole process; a queue per instance would not order the
    // saves of two instances.
    static SerialQueue queue;
    return queue;
}

}  // namespace

CourierActiveCache::CourierActiveCache() : CourierActiveCache(preferences(), [] { return QDateTime::currentDateTime(); }) {}

// Only the path and the timeout are taken from the store, so no reference to it is kept after
// construction.
CourierActiveCache::CourierActiveCache(PreferenceStore& store, Clock clock)
    : storeFile_(store.filePath()), busyTimeout_(store.busyTimeout()), clock_(std::move(clock)) {}

QString CourierActiveCache::keyFor(const QString& userId) {
    // Both save and load get their key here; with another prefix the copies already on the device
    // would no longer be found.
    return u"tarvo.courier.active_cache.v1."_s + preferenceKeySegment(userId);
}

QString CourierActiveCache::encode(const QList<Shipment>& rows, const QDateTime& savedAt) {
    Json copy = Json::object();
    copy["saved_at"] = localIsoDateTime(savedAt);
    Json cached = Json::array();
    for (const Shipment& shipment : rows) cached.push_back(shipment.toCacheJson());
    copy["rows"] = std::move(cached);
    return QString::fromStdString(copy.dump());
}

std::optional<CourierActiveCopy> CourierActiveCache::decode(const QString& text, const QDate& today) {
    try {
        const std::optional<Json> copy = parseOutsideJson(text.toUtf8());
        if (!copy || !copy->is_object()) return std::nullopt;
        const auto savedText = copy->find("saved_at");
        if (savedText == copy->end() || !savedText->is_string()) return std::nullopt;
        const std::optional<QDateTime> savedAt = parseIsoDateTime(savedText->get<QString>());
        // A copy saved at 23:50 on 4 May and loaded at 00:05 on 5 May has another date than
        // `today` and is refused, though it is only 15 minutes old.
        if (!savedAt || savedAt->toLocalTime().date() != today) return std::nullopt;
        const auto rows = copy->find("rows");
        if (rows == copy->end() || !rows->is_array()) return std::nullopt;
        CourierActiveCopy result{{}, savedAt->toLocalTime()};
        result.rows.reserve(qsizetype(rows->size()));
        for (const Json& row : *rows) {
            // One bad row refuses the whole copy, so a shortened list is never shown as the
            // complete one.
            if (!row.is_object()) return std::nullopt;
            result.rows.append(Shipment::fromJson(row));
        }
        return result;
    } catch (...) {
        return std::nullopt;  // a copy that does not read is no copy
    }
}

QCoro::Task<void> CourierActiveCache::save(QString userId, QList<Shipment> rows) const {
    // Taken before the save joins the queue: the copy carries the time of the call, not of the
    // write.
    const QDateTime savedAt = clock_();
    auto write = [key = keyFor(userId), rows = std::move(rows), savedAt](PreferenceStore& store) {
        return store.setString(key, encode(rows, savedAt));
    };
    // Mutable because it moves its captures on when it runs, so it can run only once.
    auto inTurn = [file = storeFile_, busy = busyTimeout_, write = std::move(write)]() mutable {
        return onOwnStoreConnection(std::move(file), busy, std::move(write));
    };
    try {
        // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
        QCoro::Task<bool> saving = saveLine().run(std::move(inTurn));
        co_await std::move(saving);
    } catch (...) {
        // The copy is a convenience: the fresh list is shown whether or not it was written.
    }
}

QCoro::Task<std::optional<CourierActiveCopy>> CourierActiveCache::load(QString userId) const {
    const QDate today = clock_().date();
    auto read = [key = keyFor(userId), today](PreferenceStore& store) -> std::optional<CourierActiveCopy> {
        const std::optional<QString> text = store.getString(key);
        return text ? decode(*text, today) : std::nullopt;
    };
    try {
        QCoro::Task<std::optional<CourierActiveCopy>> reading =
            onOwnStoreConnection(storeFile_, busyTimeout_, std::move(read));
        // Awaited inside the try, so that an error from the worker is caught here and not by the
        // caller.
        co_return co_await std::move(reading);
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace tarvo
