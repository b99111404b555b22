/*
 * Packs two kinds of shipment action into plain JSON entries that can be stored and carried out
 * later. Each builder fills its own payload, and a shared helper wraps it with the type that tells
 * the two apart. The type and key names form a contract with whatever reads the entries, so
 * renaming one here affects entries already stored.
 */
#include "features/shipment/data/models/queued_shipment_action.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

// JSON has no type for raw bytes, hence Base64: the bytes 1, 2, 3 become "AQID". No file gives
// null, while an empty one gives an empty text.
Json base64OrNull(const std::optional<QByteArray>& bytes) {
    if (!bytes) return nullptr;
    return Json(QString::fromLatin1(bytes->toBase64()));
}

Json entry(const char* type, Json payload) { return Json{{"type", type}, {"payload", std::move(payload)}}; }

}  // namespace

Json queuedStatusChange(const QString& shipmentId, ShipmentStatus status, const std::optional<QString>& note,
                        const std::optional<QDateTime>& rescheduledDate) {
    Json payload{{"shipmentId", shipmentId}, {"status", shipmentStatusDbValue(status)}, {"note", jsonOrNull(note)}};
    // A missing date leaves the key out, whereas a missing note is written as null, so a reader
    // must allow for both forms.
    if (rescheduledDate) payload["rescheduledDate"] = isoDateTimeText(*rescheduledDate);
    return entry("update_status", std::move(payload));
}

Json queuedCourierDelivery(const Shipment& shipment, const CourierDeliveryRecord& record) {
    Json payload = Json::object();
    // The id comes from the shipment and not from record.shipmentId, so the caller must pass a
    // record that belongs to this shipment.
    payload["shipmentId"] = shipment.id;
    payload["trackingNumber"] = shipment.trackingNumber;
    // Copied, not generated here, so an attempt made from this entry can carry the same key as an
    // earlier direct one.
    payload["idempotencyKey"] = record.idempotencyKey;
    payload["status"] = shipmentStatusDbValue(record.status);
    payload["collectedAmount"] = record.collectedAmount;
    payload["collectionMethod"] = record.collectionMethod;
    payload["transferReference"] = jsonOrNull(record.transferReference);
    payload["recipientName"] = jsonOrNull(record.recipientName);
    payload["failureReason"] = jsonOrNull(record.failureReason);
    payload["notes"] = jsonOrNull(record.notes);
    payload["photoBase64"] = base64OrNull(record.photoBytes);
    payload["signatureBase64"] = base64OrNull(record.signatureBytes);
    payload["deliveredItemCount"] = jsonOrNull(record.deliveredItemCount);
    payload["deliveryLat"] = jsonOrNull(record.deliveryLat);
    payload["deliveryLng"] = jsonOrNull(record.deliveryLng);
    payload["deliveryAccuracyM"] = jsonOrNull(record.deliveryAccuracyM);
    // A call logged at 14:00 with offset +02:00 is written as 12:00 UTC. The null branch is
    // wrapped in Json because both branches need a common type.
    payload["callLoggedAt"] = record.callLoggedAt ? Json(isoDateTimeText(record.callLoggedAt->toUTC())) : Json(nullptr);
    payload["callChannel"] = jsonOrNull(record.callChannel);
    return entry("record_courier_delivery", std::move(payload));
}

}  // namespace tarvo
