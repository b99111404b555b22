#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The fields of a shipment that staff edit administratively.
struct ShipmentAdminEdit {
    QString adminNote;
    QString city;
    QString courierId;  // blank: no courier
    QString customerAddress;
    QString customerName;
    double amountToCollect = 0;
    double shippingCost = 0;
    double weight = 0;
    QString customerPhone;
    qint64 maxDeliveryAttempts = 3;
    QString merchantId;
    QString serviceType;
    std::optional<qint64> zoneId;
};

}  // namespace tarvo
