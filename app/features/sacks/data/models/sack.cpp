#include "features/sacks/data/models/sack.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

const Json* sackMember(const Json& json, const char* key) { return json.is_object() ? presentField(json, key) : nullptr; }

std::optional<QDateTime> sackLocalTime(const Json& json, const char* key) {
    const std::optional<QDateTime> time = lenientDateTimeField(sackMember(json, key));
    if (!time) return std::nullopt;
    return time->toLocalTime();
}

}  // namespace

SackHandover SackHandover::fromJson(const Json& json) {
    return {anyTextField(sackMember(json, "kind")).value_or(QString()),
            sackLocalTime(json, "at"),
            anyTextField(sackMember(json, "courier_name")),
            anyTextField(sackMember(json, "recipient_name")),
            anyTextField(sackMember(json, "photo_url")),
            tolerantNumberField(sackMember(json, "lat")),
            tolerantNumberField(sackMember(json, "lng"))};
}

Sack Sack::fromJson(const Json& json) {
    Sack sack{anyTextField(sackMember(json, "id")).value_or(QString()), {}};
    const Json* handovers = sackMember(json, "handovers");
    if (handovers && handovers->is_array())
        for (const Json& handover : *handovers)
            if (handover.is_object()) sack.handovers.append(SackHandover::fromJson(handover));
    return sack;
}

}  // namespace tarvo
