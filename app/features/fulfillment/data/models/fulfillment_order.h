#pragma once

#include "core/utils/json.h"
#include "features/fulfillment/data/models/fulfillment_statuses.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One line of a fulfillment order: a product, how many and at what unit price.
struct FulfillmentOrderItem {
    QString id;
    std::optional<QString> companyId;
    QString orderId;
    QString productId;
    qint64 quantity = 1;
    double price = 0;

    // Strict; a missing quantity reads as 1, a missing or unreadable price fails with "Invalid
    // fulfillment item price".
    static FulfillmentOrderItem fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const FulfillmentOrderItem&) const = default;
};

// An order to pick, pack and ship goods to one customer, with cash to collect on delivery.
struct FulfillmentOrder {
    QString id;
    std::optional<QString> companyId;
    QString merchantId;
    std::optional<QString> shipmentId;  // once a shipment is made for it
    FulfillmentOrderStatus status = FulfillmentOrderStatus::pending;
    QString customerName;
    QString customerPhone;
    QString customerAddress;
    QString city;
    std::optional<QString> notes;
    double amountToCollect = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    // None when the answer carries no lines (which is not an empty list).
    std::optional<QList<FulfillmentOrderItem>> items;

    // Strict (fulfillment_json_rules.h); an unknown status reads as pending, a missing or unreadable
    // amount fails with "Invalid fulfillment COD".
    static FulfillmentOrder fromJson(const Json& json);
    // Without the dates of the record and its lines.
    Json toJson() const;

    bool operator==(const FulfillmentOrder&) const = default;
};

}  // namespace tarvo
