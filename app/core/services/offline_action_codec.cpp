/*
 * Turns queued offline actions into text and back, and builds new ones from a caller's map.
 * Reading fills in defaults where it can and reports when the entry should be stored again; an id,
 * payload or last error of the wrong kind makes the whole entry corrupted, with its text kept.
 * Building a new action checks the same kinds but throws, since the caller still has the map and
 * can correct it.
 */
#include "core/services/offline_action_codec.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/services/signed_in_user_id.h"
#include "core/utils/finite_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"

#include <QtCore/QUuid>
#include <limits>

namespace tarvo {

namespace {

const QString corruptedReason = u"مش قادرين نقرا العملية المحفوظة. خلي الدعم يراجعها قبل ما تمسحها."_s;

QString newActionId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Needs a JSON string, as get throws for other kinds; callers test is_string first.
QString text(const Json& value) {
    return value.get<QString>();
}

std::optional<QDateTime> dateTimeOf(const Json* value) {
    return parseIsoDateTime(value ? jsonText(*value) : QString());
}

// Takes a number or a numeric text: 3 and " 3 " both give 3. A count that is missing, unparseable
// or outside int, such as 3000000000, becomes 0 and does not make the entry unreadable.
int attemptCountOf(const Json* value) {
    std::optional<qint64> count;
    if (!value) return 0;
    if (value->is_number_integer()) count = value->get<qint64>();
    else if (value->is_number_float()) count = truncateToInteger(value->get<double>());
    else if (value->is_string()) count = parseInteger(text(*value).trimmed());
    if (!count || *count < std::numeric_limits<int>::min() || *count > std::numeric_limits<int>::max()) return 0;
    return int(*count);
}

QString typeOf(const Json& object) {
    const Json* type = presentField(object, "type");
    return type ? jsonText(*type) : u"unknown"_s;
}

// Nothing when the entry is unreadable.
std::optional<StoredOfflineAction> decode(const QString& stored, const QDateTime& now) {
    std::optional<Json> parsed = parseOutsideJson(stored.toUtf8());
    if (!parsed) return std::nullopt;
    Json& object = *parsed;
    // A stored null is read as an empty entry: it gets a new id, the type "unknown" and the
    // current time, and is marked for rewriting. Lists, numbers and plain texts are unreadable.
    if (object.is_null()) object = Json::object();
    if (!object.is_object()) return std::nullopt;

    StoredOfflineAction read;
    PendingOfflineAction& action = read.action;
    if (const Json* payload = presentField(object, "payload")) {
        if (!payload->is_object()) return std::nullopt;
        action.payload = *payload;
    }
    action.type = typeOf(object);
    if (action.type == u"record_courier_delivery"_s) {
        const Json* key = presentField(action.payload, "idempotencyKey");
        // A key of another kind makes the entry corrupted instead of being replaced, because under
        // a new key a retry would look like a different delivery.
        if (key && !key->is_string()) return std::nullopt;
        if (!key || key->get_ref<const std::string&>().empty()) {
            // Given once and stored, so every later attempt carries the same key.
            action.payload["idempotencyKey"] = newActionId();
            read.needsRewrite = true;
        }
    }
    const Json* id = presentField(object, "id");
    if (id && !id->is_string()) return std::nullopt;
    action.id = id ? text(*id).trimmed() : QString();
    if (action.id.isEmpty()) {
        action.id = newActionId();
        read.needsRewrite = true;
    }
    if (const auto timestamp = dateTimeOf(presentField(object, "timestamp"))) {
        action.timestamp = *timestamp;
    } else {
        // Marked for rewriting, or the action would get a later time at each read.
        action.timestamp = now;
        read.needsRewrite = true;
    }
    action.ownerUserId = normalizedUserId(object.value("ownerUserId", Json()));
    action.attemptCount = attemptCountOf(presentField(object, "attemptCount"));
    action.lastAttemptAt = dateTimeOf(presentField(object, "lastAttemptAt"));
    if (const Json* lastError = presentField(object, "lastError")) {
        if (!lastError->is_string()) return std::nullopt;
        action.lastError = text(*lastError);
    }
    // An entry without an attempt count reads as 0, and this asks for the field to be written out.
    if (!object.contains("id") || !object.contains("attemptCount")) read.needsRewrite = true;
    return read;
}

}  // namespace

StoredOfflineAction readStoredOfflineAction(const QString& text, const QDateTime& now) {
    if (auto read = decode(text, now)) return std::move(*read);
    StoredOfflineAction corrupted;
    corrupted.action.id = newActionId();
    corrupted.action.type = u"corrupted"_s;
    corrupted.action.payload = Json{{"raw", text}};
    corrupted.action.timestamp = now;
    corrupted.action.lastError = corruptedReason;
    // The rewrite fixes the id and time given here; without it the next read would make up others.
    corrupted.needsRewrite = true;
    return corrupted;
}

QString storedOfflineActionText(const PendingOfflineAction& action) {
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default would throw and
    // the action could not be stored. Other non-ASCII text stays unescaped.
    return QString::fromStdString(action.toJson().dump(-1, ' ', false, Json::error_handler_t::replace));
}

// An idempotency key is not given here; decode adds a missing one when the stored text of a
// delivery is read back.
PendingOfflineAction newOfflineAction(const Json& map, const std::optional<QString>& owner, const QDateTime& now) {
    if (!map.is_object()) throw TypeError(u"an offline action must be a map"_s);
    PendingOfflineAction action;
    const Json* id = presentField(map, "id");
    if (id && !id->is_string()) throw TypeError(u"\"id\" must be a text"_s);
    action.id = id ? text(*id).trimmed() : QString();
    if (action.id.isEmpty()) action.id = newActionId();
    action.type = typeOf(map);
    if (const Json* payload = presentField(map, "payload")) {
        if (!payload->is_object()) throw TypeError(u"\"payload\" must be a map"_s);
        action.payload = *payload;
    }
    action.timestamp = dateTimeOf(presentField(map, "timestamp")).value_or(now);
    action.ownerUserId = owner ? owner : normalizedUserId(map.value("ownerUserId", Json()));
    action.attemptCount = attemptCountOf(presentField(map, "attemptCount"));
    action.lastAttemptAt = dateTimeOf(presentField(map, "lastAttemptAt"));
    if (const Json* lastError = presentField(map, "lastError")) {
        if (!lastError->is_string()) throw TypeError(u"\"lastError\" must be a text"_s);
        action.lastError = text(*lastError);
    }
    return action;
}

}  // namespace tarvo
