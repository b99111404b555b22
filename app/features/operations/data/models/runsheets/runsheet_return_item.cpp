/*
 * Reads one expected item of a runsheet and works out how its receipt is presented. fromJson
 * refuses bad identity fields but lets unknown state words fall back to defaults. isReturnReceipt
 * then decides between return and line from the source status and, where that is silent, the item
 * type. receiptFeedbackCue follows that decision directly, while receiptLabel checks for an
 * exchange and a partial delivery before it.
 */
#include "features/operations/data/models/runsheets/runsheet_return_item.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

#include <algorithm>
#include <initializer_list>

namespace tarvo {

namespace {

// A value that isn't a text counts as absent here, where optionalTextField would throw. The state
// words use this reader so that an odd value leads to a default.
std::optional<QString> exactText(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<QString>();
}

// Matches against the words runsheetReturnReceiveStatusServerValue gives, so both directions share
// one spelling. Case matters: "Received" reads as pending. A new state needs an entry in this list
// as well as in that switch, or it will read as pending.
RunsheetReturnReceiveStatus receiveStatusOf(const Json& object) {
    const std::optional<QString> text = exactText(object, "receive_status");
    for (const RunsheetReturnReceiveStatus status : {RunsheetReturnReceiveStatus::received,
                                                     RunsheetReturnReceiveStatus::missing,
                                                     RunsheetReturnReceiveStatus::cancelled})
        if (text == runsheetReturnReceiveStatusServerValue(status)) return status;
    return RunsheetReturnReceiveStatus::pending;
}

bool isOneOf(ShipmentStatus status, std::initializer_list<ShipmentStatus> statuses) {
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

}  // namespace

QString runsheetReturnReceiveStatusServerValue(RunsheetReturnReceiveStatus status) {
    switch (status) {
    case RunsheetReturnReceiveStatus::pending:
        return u"pending"_s;
    case RunsheetReturnReceiveStatus::received:
        return u"received"_s;
    case RunsheetReturnReceiveStatus::missing:
        return u"missing"_s;
    case RunsheetReturnReceiveStatus::cancelled:
        return u"cancelled"_s;
    }
    // Reached only by a value outside the named states. With no default case above, the compiler
    // can warn when a new state isn't handled.
    return u"pending"_s;
}

RunsheetReturnItem RunsheetReturnItem::fromJson(const Json& object) {
    if (!object.is_object()) throw TypeError(u"A return item must be an object"_s);
    RunsheetReturnItem item;
    item.id = requiredTextField(presentField(object, "id"), "id");
    // The optional reader accepts null, so the required check follows separately.
    const std::optional<qint64> runsheetId = optionalIntegerField(presentField(object, "runsheet_id"), "runsheet_id");
    if (!runsheetId) throw TypeError(u"\"runsheet_id\" is required"_s);
    item.runsheetId = *runsheetId;
    item.shipmentId = requiredTextField(presentField(object, "shipment_id"), "shipment_id");
    item.courierId = optionalTextField(presentField(object, "courier_id"), "courier_id");
    item.merchantId = requiredTextField(presentField(object, "merchant_id"), "merchant_id");
    // An absent optional never equals a text, so a missing type lands on line.
    item.itemType = exactText(object, "item_type") == u"return"_s ? RunsheetReturnItemType::returnShipment
                                                                  : RunsheetReturnItemType::line;
    item.receiveStatus = receiveStatusOf(object);
    item.sourceShipmentStatus = parseShipmentStatus(exactText(object, "source_shipment_status"));
    item.receivedAt = lenientDateTimeField(presentField(object, "received_at"));
    item.notes = optionalTextField(presentField(object, "notes"), "notes");
    item.expectedQuantity = optionalTruncatedField(presentField(object, "expected_quantity"), "expected_quantity");
    item.receivedQuantity = optionalTruncatedField(presentField(object, "received_quantity"), "received_quantity");
    // Without a nested object the shipment stays empty, and code that uses it has to test for
    // that.
    if (const Json* shipment = objectField(object, "shipment")) item.shipment = Shipment::fromJson(*shipment);
    return item;
}

// Either sign is enough, so a delivered source status answers true even when no shipment is
// nested.
bool RunsheetReturnItem::isExchangeReturn() const {
    return sourceShipmentStatus == ShipmentStatus::delivered || (shipment && shipment->isExchange());
}

bool RunsheetReturnItem::isReturnReceipt() const {
    using enum ShipmentStatus;
    // The source status outranks the item type: a delivered item typed as a line is still received
    // as a return.
    if (isOneOf(sourceShipmentStatus,
                {delivered, partialDelivered, returned, returnInWarehouse, returnedToMerchant, lost, damaged}))
        return true;
    // The reverse case: a rescheduled item typed "return" is received as a line.
    if (isOneOf(sourceShipmentStatus, {rescheduled, outForDelivery, processing, lineInWarehouse, notReceivedFromCourier}))
        return false;
    // Other statuses, including the created that an unknown word falls back to, leave the choice
    // to the item type.
    return itemType == RunsheetReturnItemType::returnShipment;
}

QString RunsheetReturnItem::receiptLabel() const {
    // The order matters: delivered and partialDelivered also satisfy isReturnReceipt, so the
    // general return label must come after the two specific ones. A rescheduled item with a nested
    // exchange shipment gets the exchange label here, though its cue is the line one.
    if (isExchangeReturn()) return u"طرد الاستبدال"_s;
    if (sourceShipmentStatus == ShipmentStatus::partialDelivered) return u"المرتجع الجزئي"_s;
    if (isReturnReceipt()) return u"المرتجع"_s;
    return u"الخط"_s;
}

QString RunsheetReturnItem::receiptFeedbackCue() const {
    return isReturnReceipt() ? u"scan_return_received"_s : u"scan_line_received"_s;
}

}  // namespace tarvo
