/*
 * Keeps each source's memory as JSON text in the preference store and converts remembered events
 * to and from that JSON. load() turns missing or unreadable text into an empty object, and save()
 * replaces the whole text, so a caller loads, builds a complete new object and saves it. toJson()
 * and events() are a pair and must use the same field names.
 */
#include "features/notifications/data/stores/notification_memory_store.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/services/preference_store.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/outside_json.h"
#include "features/notifications/data/models/newest_notifications.h"


namespace tarvo {

namespace {

// An absent text is stored as null and read back as absent, so it stays distinct from an empty
// one.
Json optionalEventText(const std::optional<QString>& text) { return text ? Json(*text) : Json(); }

std::optional<QString> storedEventText(const Json& event, const char* key) {
    const auto value = event.find(key);
    if (value == event.end() || value->is_null()) return std::nullopt;
    return jsonText(*value);
}

}  // namespace

// The "_" is replaced after the general escaping, so that the "%" of "%5F" is not escaped a second
// time.
QString notificationKeySegment(const QString& id) {
    QString segment = preferenceKeySegment(id);
    segment.replace(u'_', u"%5F"_s);
    return segment;
}

// Without escaping, user "a_b" in company "c" and user "a" in company "b_c" would both end in
// "a_b_c"; now they end in "a%5Fb_c" and "a_b%5Fc". The source name is used as given.
QString NotificationMemoryStore::keyFor(const QString& sourceName, const QString& userId, const QString& companyId) {
    return u"tarvo_notifications_mem_v1_"_s + sourceName + u'_' + notificationKeySegment(userId) + u'_' +
           notificationKeySegment(companyId);
}

Json NotificationMemoryStore::load(const QString& key) const {
    const std::optional<QString> stored = store_.getString(key);
    if (!stored || stored->isEmpty()) return Json::object();
    std::optional<Json> memory = parseOutsideJson(stored->toUtf8());
    if (!memory || !memory->is_object()) return Json::object();
    return std::move(*memory);
}

void NotificationMemoryStore::save(const QString& key, const Json& memory) {
    store_.setString(key, QString::fromStdString(memory.dump()));
}

QList<AppNotification> NotificationMemoryStore::events(const Json& memory) {
    QList<AppNotification> notifications;
    const auto stored = memory.is_object() ? memory.find("events") : memory.end();
    if (!memory.is_object() || stored == memory.end() || !stored->is_array()) return notifications;
    for (const Json& event : *stored) {
        if (!event.is_object()) continue;
        const auto kindValue = event.find("kind");
        const auto at = event.find("at");
        const auto id = event.find("id");
        // A bad element is skipped alone, and the events around it are kept.
        if (kindValue == event.end() || at == event.end() || id == event.end() || id->is_null()) continue;
        const std::optional<AppNotificationKind> kind =
            kindValue->is_string() ? parseAppNotificationKind(kindValue->get<QString>()) : std::nullopt;
        const std::optional<QDateTime> time = parseIsoDateTime(jsonText(*at));
        if (!kind || !time) continue;
        notifications.append({.id = jsonText(*id),
                              .kind = *kind,
                              .title = storedEventText(event, "title").value_or(QString()),
                              .body = storedEventText(event, "body"),
                              .time = *time,
                              .route = storedEventText(event, "route"),
                              .status = storedEventText(event, "status")});
    }
    return notifications;
}

QList<AppNotification> NotificationMemoryStore::merge(const QList<AppNotification>& fresh,
                                                      const QList<AppNotification>& remembered) {
    // With 30 remembered events and 2 fresh ones of new ids, the two oldest of the 32 drop out.
    return newestNotifications({remembered, fresh}, maxEvents);
}

// The kind is stored by name, so parseAppNotificationKind must accept every name written here or
// the event is skipped on reading. The time is stored in UTC.
Json NotificationMemoryStore::toJson(const AppNotification& notification) {
    return Json{{"id", notification.id},
                {"kind", appNotificationKindName(notification.kind)},
                {"title", notification.title},
                {"body", optionalEventText(notification.body)},
                {"at", isoDateTimeText(notification.time.toUTC())},
                {"route", optionalEventText(notification.route)},
                {"status", optionalEventText(notification.status)}};
}

}  // namespace tarvo
