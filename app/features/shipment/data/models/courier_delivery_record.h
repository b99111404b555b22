#pragma once

#include "core/models/shipment_status.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A courier's delivery outcome for one shipment, as recorded with the backend.
struct CourierDeliveryRecord {
    QString shipmentId;
    // The same key on every attempt of one record, so the backend recognises a repeat.
    QString idempotencyKey;
    ShipmentStatus status = ShipmentStatus::delivered;
    double collectedAmount = 0;
    QString collectionMethod = u"cash"_s;
    std::optional<QString> transferReference;
    std::optional<QString> recipientName;
    std::optional<QString> failureReason;
    std::optional<QString> notes;
    std::optional<QByteArray> photoBytes;
    std::optional<QByteArray> signatureBytes;
    std::optional<qint64> deliveredItemCount;
    std::optional<double> deliveryLat;
    std::optional<double> deliveryLng;
    std::optional<double> deliveryAccuracyM;
    std::optional<QDateTime> callLoggedAt;
    std::optional<QString> callChannel;
};

}  // namespace tarvo
