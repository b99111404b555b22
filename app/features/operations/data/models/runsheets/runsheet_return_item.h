#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/shipment.h"
#include "core/models/shipment_status.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A return comes back to the warehouse as a return; a line is a shipment that comes back still to be
// delivered (rescheduled, for one).
enum class RunsheetReturnItemType { returnShipment, line };

enum class RunsheetReturnReceiveStatus { pending, received, missing, cancelled };

// "pending", "received", "missing", "cancelled".
QString runsheetReturnReceiveStatusServerValue(RunsheetReturnReceiveStatus status);

// One shipment the warehouse expects back from the courier of a runsheet.
struct RunsheetReturnItem {
    QString id;
    qint64 runsheetId = 0;
    QString shipmentId;
    std::optional<QString> courierId;
    QString merchantId;
    RunsheetReturnItemType itemType = RunsheetReturnItemType::line;
    RunsheetReturnReceiveStatus receiveStatus = RunsheetReturnReceiveStatus::pending;
    ShipmentStatus sourceShipmentStatus = ShipmentStatus::created;
    std::optional<QDateTime> receivedAt;
    std::optional<QString> notes;
    std::optional<qint64> expectedQuantity;  // pieces expected back
    std::optional<qint64> receivedQuantity;  // pieces received
    std::optional<Shipment> shipment;

    // Strict: "id", "shipment_id" and "merchant_id" must be texts, "runsheet_id" a JSON integer,
    // "courier_id" and "notes" texts or null, the quantities numbers (truncated) or null, else
    // TypeError; a nested "shipment" object must read as a shipment. Only the exact words "return",
    // "received", "missing" and "cancelled" count; any other item type is a line, any other receive
    // state pending, any other source status created. "received_at" is read leniently.
    static RunsheetReturnItem fromJson(const Json& object);

    // The old parcel the courier took from the customer in an exchange.
    bool isExchangeReturn() const;
    // Received as a return (true) or as a line shipment (false).
    bool isReturnReceipt() const;
    // The Arabic noun of the success messages, shown in Arabic in both languages.
    QString receiptLabel() const;
    // The feedback event of a successful receipt.
    QString receiptFeedbackCue() const;

    friend bool operator==(const RunsheetReturnItem&, const RunsheetReturnItem&) = default;
};

}  // namespace tarvo
