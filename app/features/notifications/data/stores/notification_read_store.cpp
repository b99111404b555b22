/*
 * Keeps the read marks of a user and company as one JSON object under one preference key. Both
 * marking methods load the stored state, change it, write it back whole and return it, so the
 * caller can show the state that was written. Input that can't be read leaves the matching part of
 * the state empty.
 */
#include "features/notifications/data/stores/notification_read_store.h"

#include "core/services/preference_store.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json.h"
#include "core/utils/outside_json.h"
#include "features/notifications/data/stores/notification_memory_store.h"

namespace tarvo {

QString NotificationReadStore::keyFor(const QString& userId, const std::optional<QString>& companyId) {
    return u"tarvo_notifications_read_v1_"_s + notificationKeySegment(userId) + u'_' +
           (companyId ? notificationKeySegment(*companyId) : u"-"_s);
}

NotificationReadState NotificationReadStore::load(const QString& userId,
                                                  const std::optional<QString>& companyId) const {
    NotificationReadState state;
    const std::optional<QString> stored = store_.getString(keyFor(userId, companyId));
    if (!stored || stored->isEmpty()) return state;
    const std::optional<Json> decoded = parseOutsideJson(stored->toUtf8());
    if (!decoded || !decoded->is_object()) return state;
    // Each field is checked on its own: a missing or wrongly typed seen_until still lets read_ids
    // load, and an id that isn't a string is skipped without losing the rest.
    const auto seen = decoded->find("seen_until");
    if (seen != decoded->end() && seen->is_string()) state.seenUntil = parseIsoDateTime(seen->get<QString>());
    const auto ids = decoded->find("read_ids");
    if (ids != decoded->end() && ids->is_array())
        for (const Json& id : *ids)
            if (id.is_string()) state.readIds.append(id.get<QString>());
    return state;
}

NotificationReadState NotificationReadStore::markRead(const QString& userId, const std::optional<QString>& companyId,
                                                      const QString& notificationId) {
    NotificationReadState state = load(userId, companyId);
    // Removing before appending keeps an id from being listed twice: marking a in [a, b, c] gives
    // [b, c, a].
    state.readIds.removeAll(notificationId);
    state.readIds.append(notificationId);
    // With 400 ids held, a new one makes 401, and mid(1) drops the front one, the oldest.
    if (state.readIds.size() > maxReadIds) state.readIds = state.readIds.mid(state.readIds.size() - maxReadIds);
    store(keyFor(userId, companyId), state);
    return state;
}

NotificationReadState NotificationReadStore::markAllRead(const QString& userId,
                                                         const std::optional<QString>& companyId,
                                                         const QDateTime& time) {
    NotificationReadState state = load(userId, companyId);
    // An earlier time must not pull the bound back, or notifications already covered would turn
    // unread.
    if (!state.seenUntil || *state.seenUntil <= time) state.seenUntil = time;
    state.readIds.clear();
    store(keyFor(userId, companyId), state);
    return state;
}

void NotificationReadStore::store(const QString& key, const NotificationReadState& state) {
    // A missing bound is written as JSON null, which load() passes over because it isn't a string.
    const Json stored{{"seen_until", state.seenUntil ? Json(isoDateTimeText(state.seenUntil->toUTC())) : Json()},
                      {"read_ids", state.readIds}};
    store_.setString(key, QString::fromStdString(stored.dump()));
}

}  // namespace tarvo
