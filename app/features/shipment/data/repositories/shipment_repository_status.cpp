/*
 * Changes shipment statuses, records courier deliveries with their photo and signature, and
 * handles delivery codes. Single and bulk status changes share staffUpdateShipmentStatus, so they
 * build the same request. A delivery first uploads its images to storage, then sends one body that
 * refers to them by path. Optional fields are left out of a body rather than sent as null, and
 * errors reach the caller except in the bulk change, which gathers them per shipment.
 */
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/utils/distinct_texts.h"
#include "core/utils/error_text_form.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/shipment/data/models/bulk_status_summary.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/repositories/shipment_repository.h"

namespace tarvo {

namespace {

void putTrimmedText(Json& body, const char* key, const std::optional<QString>& value) {
    if (const std::optional<QString> trimmed = trimmedUnlessBlank(value)) body[key] = *trimmed;
}

template <typename T>
void putPresent(Json& body, const char* key, const std::optional<T>& value) {
    // Tests for presence, not for value, so a count or coordinate of 0 is still sent.
    if (value) body[key] = *value;
}

}  // namespace

QCoro::Task<bool> ShipmentRepository::staffUpdateShipmentStatus(QString shipmentId, ShipmentStatus status,
                                                                 std::optional<QString> note,
                                                                 std::optional<QDateTime> rescheduledDate) const {
    Json extra = Json::object();
    putTrimmedText(extra, "note", note);
    if (rescheduledDate) extra["rescheduled_date"] = isoDateTimeText(*rescheduledDate);
    const Json answer = co_await api().updateStatus(shipmentId, shipmentStatusDbValue(status), extra);
    const Json* changed = presentField(answer, "changed");
    // False covers an answer without a boolean "changed" as well as a status that was already set;
    // a failed request throws instead.
    co_return changed && changed->is_boolean() && changed->get<bool>();
}

QCoro::Task<void> ShipmentRepository::updateShipmentStatus(QString shipmentId, ShipmentStatus status,
                                                           std::optional<QString> note,
                                                           std::optional<QDateTime> rescheduledDate) const {
    co_await staffUpdateShipmentStatus(shipmentId, status, note, rescheduledDate);
}

QCoro::Task<BulkStatusSummary> ShipmentRepository::staffUpdateShipmentsStatusBulk(
    QStringList shipmentIds, ShipmentStatus status, std::optional<QString> note,
    std::optional<QDateTime> rescheduledDate) const {
    // Duplicates are dropped first, so a shipment is updated once, and "requested" counts distinct
    // ids: " a ", "a" and "b" make 2.
    const QStringList ids = distinctTrimmedTexts(shipmentIds);
    BulkStatusSummary summary;
    summary.requested = ids.size();
    for (const QString& id : ids) {
        std::exception_ptr failure;
        // Shipments are updated one after another, and a failure is caught per id so the rest
        // still run. Each id ends up in exactly one of changed, unchanged or failures: if "a"
        // changes and "b" throws, the summary holds one changed and one failure.
        try {
            const bool changed = co_await staffUpdateShipmentStatus(id, status, note, rescheduledDate);
            ++(changed ? summary.changed : summary.unchanged);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) summary.failures.append({id, errorTextForm(failure)});
    }
    co_return summary;
}

QCoro::Task<void> ShipmentRepository::recordCourierDeliveryById(CourierDeliveryRecord record) const {
    LaravelStorageApi storage(client());
    std::optional<QString> photoPath;
    // Uploads come before the delivery because its body needs the returned paths; if one fails,
    // the exception leaves this method before the delivery is sent. File names build on the
    // idempotency key, so a retry with the same key uses the same names: key "k1" gives
    // "k1-photo.jpg" and "k1-signature.png".
    if (record.photoBytes)
        photoPath = co_await storage.upload(u"shipment_images"_s, *record.photoBytes,
                                            record.idempotencyKey + u"-photo.jpg"_s);
    std::optional<QString> signaturePath;
    if (record.signatureBytes)
        signaturePath = co_await storage.upload(u"courier_signatures"_s, *record.signatureBytes,
                                                record.idempotencyKey + u"-signature.png"_s);

    Json body = Json::object();
    body["status"] = shipmentStatusDbValue(record.status);
    body["collected_amount"] = record.collectedAmount;
    body["collection_method"] = record.collectionMethod;
    putTrimmedText(body, "transfer_reference", record.transferReference);
    putTrimmedText(body, "recipient_name", record.recipientName);
    putTrimmedText(body, "failure_reason", record.failureReason);
    putTrimmedText(body, "notes", record.notes);
    putTrimmedText(body, "photo_path", photoPath);
    putTrimmedText(body, "signature_path", signaturePath);
    putPresent(body, "delivered_item_count", record.deliveredItemCount);
    putPresent(body, "delivery_lat", record.deliveryLat);
    putPresent(body, "delivery_lng", record.deliveryLng);
    putPresent(body, "delivery_accuracy_m", record.deliveryAccuracyM);
    if (record.callLoggedAt) body["call_logged_at"] = isoDateTimeText(record.callLoggedAt->toUTC());
    putTrimmedText(body, "call_channel", record.callChannel);

    // The key that named the images also goes with the request, so a caller that retries must
    // reuse the record's key instead of making a new one.
    co_await api().recordDelivery(record.shipmentId, std::move(body), record.idempotencyKey);
}

QCoro::Task<void> ShipmentRepository::recordCourierDelivery(Shipment shipment, CourierDeliveryRecord record) const {
    // Overwrites whatever shipment id the record carried; the record is a copy, so the caller's
    // own stays as it was.
    record.shipmentId = shipment.id;
    co_await recordCourierDeliveryById(std::move(record));
}

QCoro::Task<void> ShipmentRepository::sendDeliveryOtp(QString shipmentId) const { co_await api().createOtp(shipmentId); }

// There is no result to inspect: a refused code can reach the caller only as an exception.
QCoro::Task<void> ShipmentRepository::verifyDeliveryOtp(QString shipmentId, QString code) const {
    co_await api().verifyOtp(shipmentId, code);
}

}  // namespace tarvo
