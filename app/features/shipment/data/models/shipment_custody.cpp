/*
 * Reads who holds a shipment and its money, and adds up the courier's transactions on it.
 */
#include "features/shipment/data/models/shipment_custody.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

ShipmentCustodySnapshot ShipmentCustodySnapshot::fromJson(const Json& json) {
    ShipmentCustodySnapshot snapshot;
    snapshot.custodyType = optionalTextField(presentField(json, "custody_type"), "custody_type").value_or(QString());
    snapshot.moneyState = optionalTextField(presentField(json, "money_state"), "money_state").value_or(QString());
    // The event is copied whole as JSON, so its contents are not checked here.
    if (const Json* event = presentField(json, "latest_custody_event"); event && event->is_object())
        snapshot.latestCustodyEvent = *event;
    return snapshot;
}

ShipmentCourierMoney ShipmentCourierMoney::fromRows(const QList<Json>& transactions) {
    ShipmentCourierMoney money;
    for (const Json& row : transactions) {
        const std::optional<QString> type = optionalTextField(presentField(row, "type"), "type");
        // Comparing an optional with a text is false when it is empty, so a row without a type
        // matches neither kind and is skipped.
        const bool cash = type == u"courier_cash_collection"_s;
        if (!cash && type != u"courier_commission"_s) continue;
        double amount = 0;
        if (const Json* value = presentField(row, "amount")) {
            // Checked after the type filter, so a malformed amount in a row of another type does
            // not fail the sum.
            if (!value->is_number()) throw TypeError(u"\"amount\" must be a number"_s);
            amount = value->get<double>();
        }
        if (cash) {
            money.cashCollected += amount;
            // Set apart from the sum, so a collection of 0, or 100 and -100 cancelling out, still
            // differs from no collection.
            money.hasCashCollection = true;
        } else {
            money.commission += amount;
            money.hasCommission = true;
        }
    }
    return money;
}

}  // namespace tarvo
