/*
 * Sends new shipments to the backend, singly or in bulk, and makes the requests around them: the
 * upload batch record, duplicate tracking numbers, price, delivery estimate and customer lookup.
 * Input is shaped into Json, passed through api() and the answer handed back. The bulk methods
 * need the signed-in user from BackendSession, whose id stands in when no merchant is given.
 * Creation lets errors reach the caller, while the estimate and the customer lookup turn them into
 * an empty result.
 */
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/state_error.h"
#include "features/shipment/data/models/intake/bulk_shipment_row.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment/data/models/intake/upload_validation_batch.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/repositories/shipment_repository.h"

#include <QtCore/QUuid>

namespace tarvo {

namespace {

std::optional<QString> sessionUserId() {
    const auto& user = BackendSession::instance().user();
    if (!user) return std::nullopt;
    return user->id;
}

// The answer object when its flag is the JSON literal true.
std::optional<Json> whenFlagged(const Json& answer, const char* flag) {
    // A flag of 1 or "true" is not a JSON boolean, so it counts as unset, just like a missing one.
    const Json* value = presentField(answer, flag);
    if (!value || !value->is_boolean() || !value->get<bool>()) return std::nullopt;
    return answer;
}

}  // namespace

QCoro::Task<Shipment> ShipmentRepository::createShipment(Json body) const {
    // A blank tracking number such as "  " is removed rather than sent; one with text in it goes
    // out exactly as given, without trimming.
    if (const Json* tracking = presentField(body, "tracking_number");
        !tracking || (tracking->is_string() && tracking->get<QString>().trimmed().isEmpty()))
        body.erase("tracking_number");
    // The merchant id is rewritten only when trimming leaves text: " m1 " becomes "m1", while a
    // blank or non-string value stays as it came.
    if (const Json* merchant = presentField(body, "merchant_id"); merchant && merchant->is_string()) {
        const QString trimmed = merchant->get<QString>().trimmed();
        if (!trimmed.isEmpty()) body["merchant_id"] = trimmed;
    }
    const Json created = co_await api().create(body);
    co_return Shipment::fromJson(created);
}

QCoro::Task<void> ShipmentRepository::createShipmentsBulk(QList<Json> rows, ShipmentStatus,
                                                          std::optional<QString> merchantId,
                                                          std::optional<BulkCreateKeys> keys,
                                                          std::function<void(qsizetype)> rowCreated) const {
    // The session check comes before the empty-list check, so a signed-out caller gets the
    // StateError even with no rows, while an empty list from a signed-in one ends without a
    // request.
    const std::optional<QString> userId = sessionUserId();
    if (!userId) throw StateError(u"Not authenticated"_s);
    if (rows.isEmpty()) co_return;
    const QString merchant = merchantId.value_or(*userId);
    for (Json& row : rows) row = bulkShipmentRow(row, merchant);
    // Without the caller's keys, one new key for the whole call: a repeated call is a new batch.
    const QString batchKey = keys ? keys->batchKey : QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QList<qsizetype> rowKeys = keys ? keys->rowKeys : QList<qsizetype>();
    auto creating = api().createBulk(std::move(rows), batchKey, rowKeys, std::move(rowCreated));
    co_await std::move(creating);
}

QCoro::Task<std::optional<QString>> ShipmentRepository::recordUploadValidationBatch(QString fileName,
                                                                                    std::optional<QString> merchantId,
                                                                                    BulkUploadParseResult sheet) const {
    const std::optional<QString> userId = sessionUserId();
    // Signed out means no request at all, even when a merchant id was given; the caller sees an
    // empty result instead of the exception createShipmentsBulk throws.
    if (!userId) co_return std::nullopt;
    Json body = uploadValidationBatchBody(fileName, merchantId.value_or(*userId), sheet);
    co_return co_await api().recordUploadBatch(std::move(body));
}

QCoro::Task<void> ShipmentRepository::markUploadBatchUploaded(QString batchId, bool partiallyUploaded) const {
    return api().markUploadBatchUploaded(batchId, partiallyUploaded);
}

QCoro::Task<QSet<QString>> ShipmentRepository::findExistingTrackingNumbers(QStringList trackingNumbers) const {
    return api().existingTrackingNumbers(trackingNumbers);
}

QCoro::Task<Json> ShipmentRepository::calculateShippingPrice(std::optional<QString> merchantId, QString serviceType,
                                                             qint64 zoneId, double cashOnDelivery, double weight,
                                                             bool isReturn) const {
    // A missing merchant travels as an explicit null, so the merchant_id key is there either way.
    const Json parameters{{"merchant_id", merchantId ? Json(*merchantId) : Json(nullptr)},
                          {"zone_id", zoneId},
                          {"weight", weight},
                          {"cod", cashOnDelivery},
                          {"service_type", serviceType},
                          {"is_return", isReturn}};
    return api().quote(parameters);
}

QCoro::Task<std::optional<Json>> ShipmentRepository::fetchDeliveryEstimate(qint64 zoneId) const {
    // The try covers the request as well as the flag test, so a time-out and an estimate flagged
    // unavailable look the same to the caller. lookupCustomerByPhone works the same way: an empty
    // result does not prove that the customer is unknown.
    try {
        co_return whenFlagged(co_await api().deliveryEstimate(zoneId), "available");
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<Json>> ShipmentRepository::lookupCustomerByPhone(QString phone) const {
    try {
        co_return whenFlagged(co_await api().customerLookup(phone), "found");
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace tarvo
