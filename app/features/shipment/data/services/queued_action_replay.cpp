/*
 * Turns the stored payload of an offline action back into typed values and sends it through the
 * shipment repository. The action's type picks the reader, and the reader finishes the whole value
 * before the repository is called, so an unreadable payload throws before anything is sent.
 * Reading is strict for ids, the status, proof images and the rescheduled date, which throw when
 * bad. It is lenient for the amount, item count, coordinates and call time, which fall back to
 * zero or to none.
 */
#include "features/shipment/data/services/queued_action_replay.h"

#include "core/models/pending_offline_action.h"
#include "core/utils/finite_number.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_optional_text.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_digits.h"
#include "core/utils/type_error.h"
#include "core/utils/unsupported_operation_error.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/repositories/shipment_repository.h"

namespace tarvo {

namespace {

// Turns the none that optional fields accept into a TypeError naming the key, so the ids can be
// used without a further check.
QString requiredText(const Json& payload, const char* key) {
    if (auto text = optionalJsonText(payload, key)) return *text;
    throw TypeError(u"\"%1\" must be a text"_s.arg(QString::fromLatin1(key)));
}

// Never guessed: a change replayed with a status nobody chose would be worse than none.
ShipmentStatus requiredStatus(const Json& payload) {
    const auto text = optionalJsonText(payload, "status");
    // A missing text and an unknown status both become none here and share the one error below.
    const auto status = text ? tryParseShipmentStatus(*text) : std::nullopt;
    if (!status) {
        throw FormatError(
            u"حالة الشحنة في العملية المحفوظة ناقصة أو مش معروفة. محتاجة مراجعة من الدعم."_s);
    }
    return *status;
}

// Accepts a number or a text, since either may be stored. A comma in a text counts as the decimal
// separator: "12,5" becomes "12.5" and reads as 12.5. An absent field, another kind of value or a
// text that is no finite number gives 0.
double collectedAmountOf(const Json& payload) {
    const Json* amount = presentField(payload, "collectedAmount");
    if (!amount) return 0;
    if (amount->is_number()) return amount->get<double>();
    if (!amount->is_string()) return 0;
    QString text = normalizeLocalizedDigits(amount->get<QString>());
    return parseFiniteDouble(text.replace(u',', u'.')).value_or(0);
}

std::optional<QByteArray> decodedImage(const Json& payload, const char* key) {
    const Json* value = presentField(payload, key);
    // An absent, non-text or empty value means that no image was taken along; only a text that
    // does not decode is an error.
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty()) return std::nullopt;
    // Without the abort option Qt skips invalid characters and returns whatever bytes remain, so a
    // damaged image would be sent as if it were whole.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(value->get<std::string>()),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw FormatError(u"صورة الإثبات أو التوقيع في العملية المحفوظة بايظة. محتاجة مراجعة من الدعم."_s);
    return std::move(decoded.decoded);
}

std::optional<qint64> itemCountOf(const Json& payload) {
    const Json* count = presentField(payload, "deliveredItemCount");
    if (!count) return std::nullopt;
    // In nlohmann's JSON this also holds for unsigned numbers, so only values stored as floating
    // point, such as 3.0, go on to the truncation.
    if (count->is_number_integer()) return count->get<qint64>();
    if (count->is_number_float()) return truncateToInteger(count->get<double>());
    if (count->is_string())
        return parseInteger(normalizeLocalizedDigits(count->get<QString>()).trimmed());
    return std::nullopt;
}

// Gives none and not 0 for a missing coordinate, because 0 is itself a valid latitude or
// longitude. Unlike the amount, a number stored as text is not parsed.
std::optional<double> numberOf(const Json& payload, const char* key) {
    const Json* value = presentField(payload, key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

// A queued rescheduling keeps its date; one that does not read is not replayed without it.
std::optional<QDateTime> rescheduledDateOf(const Json& payload) {
    const auto text = optionalJsonText(payload, "rescheduledDate");
    // A payload without a date is valid; only a text that is there and does not parse throws
    // below.
    if (!text) return std::nullopt;
    auto date = readIsoDateTime(*text);
    if (!date) throw FormatError(u"ميعاد التأجيل في العملية المحفوظة بايظ. محتاجة مراجعة من الدعم."_s);
    return date;
}

// Unlike the rescheduled date, a call time that does not parse is dropped and the delivery is
// still replayed without it.
std::optional<QDateTime> callTimeOf(const Json& payload) {
    const Json* value = presentField(payload, "callLoggedAt");
    if (!value || !value->is_string()) return std::nullopt;
    return parseIsoDateTime(value->get<QString>());
}

}  // namespace

QueuedStatusChangeRead readQueuedStatusChange(const Json& payload) {
    QueuedStatusChangeRead change;
    change.shipmentId = requiredText(payload, "shipmentId");
    change.status = requiredStatus(payload);
    change.note = optionalJsonText(payload, "note");
    change.rescheduledDate = rescheduledDateOf(payload);
    return change;
}

CourierDeliveryRecord readQueuedCourierDelivery(const Json& payload) {
    CourierDeliveryRecord record;
    record.shipmentId = requiredText(payload, "shipmentId");
    // The stored key is passed on and no new one is made, so each replay of the same action
    // carries the same key.
    record.idempotencyKey = requiredText(payload, "idempotencyKey");
    record.status = requiredStatus(payload);
    record.collectedAmount = collectedAmountOf(payload);
    // A payload that names no collection method is replayed as cash.
    record.collectionMethod = optionalJsonText(payload, "collectionMethod").value_or(u"cash"_s);
    record.transferReference = optionalJsonText(payload, "transferReference");
    record.recipientName = optionalJsonText(payload, "recipientName");
    record.failureReason = optionalJsonText(payload, "failureReason");
    record.notes = optionalJsonText(payload, "notes");
    record.photoBytes = decodedImage(payload, "photoBase64");
    record.signatureBytes = decodedImage(payload, "signatureBase64");
    record.deliveredItemCount = itemCountOf(payload);
    record.deliveryLat = numberOf(payload, "deliveryLat");
    record.deliveryLng = numberOf(payload, "deliveryLng");
    record.deliveryAccuracyM = numberOf(payload, "deliveryAccuracyM");
    record.callLoggedAt = callTimeOf(payload);
    record.callChannel = optionalJsonText(payload, "callChannel");
    return record;
}

// A plain function, not a coroutine: it has no co_await or co_return and hands back the
// repository's task. That is why a reader's exception leaves at the call itself; a co_await added
// here would move those errors into the returned task.
QCoro::Task<void> replayQueuedAction(const ShipmentRepository& repository, const PendingOfflineAction& action) {
    const Json& payload = action.payload;
    if (action.type == u"update_status"_s) {
        QueuedStatusChangeRead change = readQueuedStatusChange(payload);
        return repository.updateShipmentStatus(change.shipmentId, change.status, change.note, change.rescheduledDate);
    }
    if (action.type == u"record_courier_delivery"_s)
        return repository.recordCourierDeliveryById(readQueuedCourierDelivery(payload));
    // This type is recognised but never sent; it has its own branch so that its message differs
    // from that of an unknown type.
    if (action.type == u"partial_delivery"_s)
        throw UnsupportedOperationError(u"عملية تسليم جزئي من نسخة قديمة من التطبيق. محتاجة مراجعة من الدعم."_s);
    if (action.type == u"corrupted"_s)
        throw FormatError(u"العملية المحفوظة بايظة. محتاجة مراجعة من الدعم."_s);
    // The unknown type is put into the message, so the error shows which one was queued.
    throw UnsupportedOperationError(u"نوع عملية مش معروف: "_s + action.type);
}

}  // namespace tarvo
