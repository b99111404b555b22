/*
 * Turns JSON objects into sack and handover records and answers questions about a sack from its
 * fields. The small readers at the top fetch a member through sackMember() and turn an unusable
 * value into an empty one, so one bad field doesn't cost the whole record.
 */
#include "features/sacks/data/models/sack.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "features/sacks/data/models/sack_codes.h"

namespace tarvo {

namespace {

// Checks for an object first, so the readers built on it can be given JSON of any kind.
const Json* sackMember(const Json& json, const char* key) { return json.is_object() ? presentField(json, key) : nullptr; }

QString sackText(const Json& json, const char* key) { return anyTextField(sackMember(json, key)).value_or(QString()); }

std::optional<QDateTime> sackLocalTime(const Json& json, const char* key) {
    const std::optional<QDateTime> time = lenientDateTimeField(sackMember(json, key));
    if (!time) return std::nullopt;
    return time->toLocalTime();
}

std::optional<qint64> sackInteger(const Json& json, const char* key) {
    const Json* value = sackMember(json, key);
    return value ? flexibleInt(*value) : std::nullopt;
}

}  // namespace

SackHandover SackHandover::fromJson(const Json& json) {
    return {sackText(json, "kind"),
            sackLocalTime(json, "at"),
            anyTextField(sackMember(json, "courier_name")),
            anyTextField(sackMember(json, "recipient_name")),
            anyTextField(sackMember(json, "photo_url")),
            tolerantNumberField(sackMember(json, "lat")),
            tolerantNumberField(sackMember(json, "lng"))};
}

Sack Sack::fromJson(const Json& json) {
    Sack sack;
    sack.id = sackText(json, "id");
    sack.trackingNumber = sackText(json, "tracking_number");
    sack.code = sackText(json, "code");
    sack.status = sackText(json, "status");
    sack.merchantName = sackText(json, "merchant_name");
    sack.origin = sackText(json, "origin");
    sack.destination = sackText(json, "destination");
    sack.city = sackText(json, "city");
    sack.pieces = sackInteger(json, "pieces");
    sack.courierId = anyTextField(sackMember(json, "courier_id"));
    sack.courierName = anyTextField(sackMember(json, "courier_name"));
    sack.receiverGroupName = anyTextField(sackMember(json, "receiver_group_name"));
    sack.createdAt = sackLocalTime(json, "created_at");
    sack.pickedUpAt = sackLocalTime(json, "picked_up_at");
    sack.deliveredAt = sackLocalTime(json, "delivered_at");
    const Json* handovers = sackMember(json, "handovers");
    // Entries that are not objects are skipped; the others keep their order.
    if (handovers && handovers->is_array())
        for (const Json& handover : *handovers)
            if (handover.is_object()) sack.handovers.append(SackHandover::fromJson(handover));
    return sack;
}

// "Hub 3" with city "Giza" gives "Hub 3 (Giza)", while "Giza Hub" stays as it is. The comparison
// is case-sensitive.
QString Sack::place() const {
    if (city.isEmpty() || destination.contains(city)) return destination;
    return destination + u" ("_s + city + u')';
}

// Decided by the status alone; a named courier doesn't count.
bool Sack::isWithCourier() const {
    return status == u"out_for_delivery" || status == u"rescheduled" || status == u"not_received_from_courier";
}

// The order matters: the status is tested before courierId, so a sack that is out never reads as
// waiting. A status not named here or in isWithCourier() falls through to the courier test.
SackStage Sack::stage() const {
    if (status == u"delivered") return SackStage::delivered;
    if (isWithCourier()) return pickedUpAt ? SackStage::onTheWay : SackStage::withCourierNotPictured;
    return courierId ? SackStage::waitingToGoOut : SackStage::waitingForCourier;
}

bool Sack::matches(const QString& typed) const {
    const QString wanted = normalizeSackCode(typed);
    // Without this check a blank entry would equal the code of a sack that has none.
    if (wanted.isEmpty()) return false;
    return normalizeSackCode(code) == wanted || normalizeSackCode(trackingNumber) == wanted;
}

}  // namespace tarvo
