#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Who holds a shipment and its money, as the backend names them; the default value is the empty
// snapshot.
struct ShipmentCustodySnapshot {
    QString custodyType;
    QString moneyState;
    std::optional<Json> latestCustodyEvent;

    // Absent texts are empty; an event that is no object is none. A text key holding another kind
    // throws TypeError.
    static ShipmentCustodySnapshot fromJson(const Json& json);

    friend bool operator==(const ShipmentCustodySnapshot&, const ShipmentCustodySnapshot&) = default;
};

// The courier's money on one shipment: the cash collected and the commission, each the sum of the
// shipment's transactions of that type, and whether any such transaction was seen (one of 0 counts).
struct ShipmentCourierMoney {
    double cashCollected = 0;
    double commission = 0;
    bool hasCashCollection = false;
    bool hasCommission = false;

    // Transactions of the types "courier_cash_collection" and "courier_commission"; others are left
    // out. An "amount" that is no number throws TypeError; an absent one counts 0.
    static ShipmentCourierMoney fromRows(const QList<Json>& transactions);

    friend bool operator==(const ShipmentCourierMoney&, const ShipmentCourierMoney&) = default;
};

struct ShipmentMoneyCustody {
    ShipmentCustodySnapshot custody;
    ShipmentCourierMoney money;

    friend bool operator==(const ShipmentMoneyCustody&, const ShipmentMoneyCustody&) = default;
};

}  // namespace tarvo
