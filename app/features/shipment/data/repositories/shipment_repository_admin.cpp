/*
 * Carries out the administrative writes on shipments: courier assignment, edits, status reversal,
 * deletion, restoring, redistribution and label print logs. Methods tidy their input, build a JSON
 * body where one is needed and await the REST client, whose exceptions pass through to the caller.
 * Bulk courier assignment goes to the branch gateway instead. Nothing is kept between calls, so
 * the outcome of a write is known only from its answer.
 */
#include "core/localization/app_localization_context.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/distinct_texts.h"
#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/data/models/shipment_redistribution_result.h"
#include "features/shipment/data/repositories/shipment_repository.h"

namespace tarvo {

namespace {

qint64 copiesOf(const Json& configSnapshot) {
    const Json* copies = presentField(configSnapshot, "default_copies");
    // The type is checked before reading, so a count sent as text, such as "3", gives 1 copy
    // instead of reaching the numeric reader.
    if (!copies || !copies->is_number()) return 1;
    return optionalTruncatedField(copies, "default_copies").value_or(1);
}

Json printEntry(const Shipment& shipment, const QString& printType, qint64 copies, const Json& configSnapshot) {
    Json entry = Json::object();
    entry["shipment_id"] = shipment.id;
    entry["awb_number"] = shipment.trackingNumber;
    entry["print_type"] = printType;
    entry["copy_count"] = copies;
    entry["config_snapshot"] = configSnapshot;
    // Set explicitly to an empty object, since a default Json value would be sent as null.
    entry["metadata"] = Json::object();
    return entry;
}

}  // namespace

QCoro::Task<CourierBulkOutcome> ShipmentRepository::assignCourierBulk(QStringList shipmentIds, QString courierId,
                                                                      std::optional<QString> overrideReason) const {
    // The branch rules decide the assignment, so their gateway classifies every refusal.
    return BranchMutationRepository().assignCourierBulkGuarded(courierId, overrideReason, shipmentIds);
}

QCoro::Task<void> ShipmentRepository::updateShipmentAdmin(ShipmentAdminEdit edit, Shipment current) const {
    const QString courier = edit.courierId.trimmed();
    // A blank courier becomes nullopt, so clearing the field in the edit leads to unassignCourier,
    // while a changed id leads to assignCourier. An unchanged courier sends no courier request.
    const std::optional<QString> newCourier = courier.isEmpty() ? std::nullopt : std::optional(courier);
    if (newCourier != current.courierId) {
        if (newCourier)
            co_await api().assignCourier(current.id, *newCourier, std::nullopt);
        else
            co_await api().unassignCourier(current.id);
    }
    const std::optional<QString> note = trimmedUnlessBlank(edit.adminNote);
    // The courier is not among these fields, because its own request above has already dealt with
    // it. The customer texts are trimmed here; the merchant id and service type go as the edit
    // holds them.
    Json fields = Json::object();
    fields["customer_name"] = edit.customerName.trimmed();
    fields["customer_phone"] = edit.customerPhone.trimmed();
    fields["customer_address"] = edit.customerAddress.trimmed();
    fields["customer_city"] = edit.city.trimmed();
    fields["merchant_id"] = edit.merchantId;
    // An edit without a zone leaves the key out altogether rather than sending null.
    if (edit.zoneId) fields["zone_id"] = *edit.zoneId;
    fields["amount_to_collect"] = edit.amountToCollect;
    fields["shipping_cost"] = edit.shippingCost;
    fields["weight"] = edit.weight;
    fields["service_type"] = edit.serviceType;
    fields["max_delivery_attempts"] = edit.maxDeliveryAttempts;
    if (note) fields["admin_notes"] = *note;
    // The note travels twice, as the "admin_notes" field and as the separate note argument; a
    // blank one is left out of the fields and passed as nullopt.
    co_await api().adminUpdate(current.id, fields, note);
}

QCoro::Task<void> ShipmentRepository::updateShippingCost(QString shipmentId, ShipmentStatus expectedStatus,
                                                         std::optional<QString> note, double newCost) const {
    const std::optional<QString> trimmed = trimmedUnlessBlank(note);
    // A braced list of pairs that start with a text becomes a JSON object, here with a single key.
    Json fields{{"shipping_cost", newCost}};
    if (trimmed) fields["admin_notes"] = *trimmed;
    // Passes the status the caller saw along with the change, in its stored text form, which
    // updateShipmentAdmin does not do.
    co_await api().adminUpdate(shipmentId, fields, trimmed, shipmentStatusDbValue(expectedStatus));
}

QCoro::Task<void> ShipmentRepository::reopenShipmentWithFinancialReversal(QString shipmentId,
                                                                          std::optional<QString> adminNotes,
                                                                          QString reason,
                                                                          ShipmentStatus targetStatus) const {
    // Blank admin notes become nullopt, but the reason is passed even when trimming leaves it
    // empty.
    co_await api().overrideStatus(shipmentId, trimmedUnlessBlank(adminNotes), reason.trimmed(),
                                          shipmentStatusDbValue(targetStatus));
}

QCoro::Task<void> ShipmentRepository::softDeleteShipment(Shipment shipment, QString reason) const {
    const QStringList ids{shipment.id};  // a braced list in a co_await expression trips the compiler
    // Shares the bulk path, so the id clean-up and default reason apply here too; the returned
    // count is dropped.
    co_await softDeleteShipments(ids, reason);
}

QCoro::Task<qint64> ShipmentRepository::softDeleteShipments(QStringList shipmentIds, QString reason) const {
    // Cleaning comes before the empty check, so a list of only blank ids also ends without a
    // request. The ids "7 ", "7" and "" leave just "7".
    const QStringList ids = distinctTrimmedTexts(shipmentIds);
    if (ids.isEmpty()) co_return 0;
    QString given = reason.trimmed();
    if (given.isEmpty())
        given = trText(u"تم حذف الشحنة إداريا من لوحة التحكم"_s, u"Administratively deleted from control panel"_s);
    const Json answer = co_await api().bulkDelete(ids, given);
    // The result is the answer's "changed" count, not the number of ids sent, so callers can tell
    // when fewer shipments were deleted than asked for.
    co_return countField(answer, "changed");
}

QCoro::Task<void> ShipmentRepository::restoreShipment(Shipment shipment, QString) const {
    co_await api().restore(shipment.id);
}

QCoro::Task<ShipmentRedistributionResult> ShipmentRepository::redistributeShipments(QStringList shipmentIds,
                                                                                    QString note) const {
    const Json answer = co_await api().redistribute(distinctTrimmedTexts(shipmentIds), note.trimmed());
    ShipmentRedistributionResult result;
    // Only the length of the "redistributed" array is used. When it is missing or no array, the
    // result keeps its default count.
    if (const Json* moved = presentField(answer, "redistributed"); moved && moved->is_array())
        result.redistributed = qint64(moved->size());
    if (const Json* failed = presentField(answer, "failed"); failed && failed->is_array()) {
        for (const Json& entry : *failed) {
            // Entries that are no objects have no fields to read and are skipped, so there can be
            // fewer failures listed than entries received.
            if (!entry.is_object()) continue;
            // A missing reason becomes an empty text, while a missing tracking number stays
            // absent.
            result.failures.append({anyTextField(presentField(entry, "reason")).value_or(QString()),
                                    anyTextField(presentField(entry, "tracking_number"))});
        }
    }
    co_return result;
}

QCoro::Task<void> ShipmentRepository::recordAwbPrints(Json configSnapshot, QString printType,
                                                      QList<Shipment> shipments) const {
    if (shipments.isEmpty()) co_return;
    // Read once, since the configuration is the same for the whole print run.
    const qint64 copies = copiesOf(configSnapshot);
    QList<Json> entries;
    entries.reserve(shipments.size());
    // Each entry holds its own copy of the configuration, so a log entry can be read without the
    // others. All entries go out in a single request.
    for (const Shipment& shipment : shipments) entries.append(printEntry(shipment, printType, copies, configSnapshot));
    co_await api().recordAwbPrints(entries);
}

}  // namespace tarvo
