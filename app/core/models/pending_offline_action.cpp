/*
 * Works on a queued action: copies it with new attempt details, finds the shipment in its payload
 * and writes its stored form.
 */
#include "core/models/pending_offline_action.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

namespace {

// A blank value counts as absent, which lets trackingNumber() go on to its second key.
std::optional<QString> trimmedPayloadText(const Json& payload, const char* key) {
    const auto found = payload.find(key);
    if (found == payload.end() || found->is_null()) return std::nullopt;
    const QString text = jsonText(*found).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

PendingOfflineAction PendingOfflineAction::copyWith(int newAttemptCount, std::optional<QDateTime> newLastAttemptAt,
                                                    std::optional<QString> newLastError) const {
    PendingOfflineAction copy = *this;
    // All three values are replaced outright: passing none clears an earlier time or error instead
    // of keeping it.
    copy.attemptCount = newAttemptCount;
    copy.lastAttemptAt = std::move(newLastAttemptAt);
    copy.lastError = std::move(newLastError);
    return copy;
}

std::optional<QString> PendingOfflineAction::shipmentId() const {
    return trimmedPayloadText(payload, "shipmentId");
}

std::optional<QString> PendingOfflineAction::trackingNumber() const {
    if (auto number = trimmedPayloadText(payload, "trackingNumber")) return number;
    return trimmedPayloadText(payload, "tracking_number");
}

Json PendingOfflineAction::toJson() const {
    Json json = Json::object();
    json["id"] = id;
    json["type"] = type;
    // A payload of another kind is stored as an empty object, so the stored key holds an object in
    // every case.
    json["payload"] = payload.is_object() ? payload : Json::object();
    json["timestamp"] = localIsoDateTime(timestamp);
    // An empty owner is left out, the same as none.
    if (ownerUserId && !ownerUserId->isEmpty()) json["ownerUserId"] = *ownerUserId;
    json["attemptCount"] = attemptCount;
    if (lastAttemptAt) json["lastAttemptAt"] = localIsoDateTime(*lastAttemptAt);
    if (lastError) {
        // The error is stored trimmed and a blank one is dropped, so the stored form can differ
        // from the record in memory.
        const QString trimmed = lastError->trimmed();
        if (!trimmed.isEmpty()) json["lastError"] = trimmed;
    }
    return json;
}

}  // namespace tarvo
