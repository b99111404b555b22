#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One line of a pulled order; a missing "id" fails it with TypeError.
struct EcommerceOrderItem {
    QString id;
    std::optional<QString> sku;
    QString name;
    std::optional<qint64> quantity;
    std::optional<double> price;

    static EcommerceOrderItem fromJson(const Json& object);

    friend bool operator==(const EcommerceOrderItem&, const EcommerceOrderItem&) = default;
};

// One order pulled from a store. A missing or null "id", "integration_id", "provider" or
// "external_order_id", a value of the wrong kind (a total sent as text included) or a line that is no
// object fails it with TypeError; "items" that is no list gives no lines.
struct EcommerceOrder {
    QString id;
    QString integrationId;
    QString provider;
    QString externalOrderId;
    QString externalOrderName;
    std::optional<QString> orderStatus;
    std::optional<QString> financialStatus;
    std::optional<QString> fulfillmentStatus;
    std::optional<QString> currency;
    double totalAmount = 0;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> customerEmail;
    std::optional<QString> shippingAddress;
    std::optional<QString> shippingCity;
    std::optional<QString> shippingArea;
    std::optional<QString> shipmentId;
    std::optional<QDateTime> delegatedAt;
    std::optional<QDateTime> createdAt;
    QList<EcommerceOrderItem> items;

    // A shipment id that is present and not empty (untrimmed).
    bool hasShipment() const;
    // No shipment yet, and a phone and an address that are not blank; e-mail and city play no part.
    bool canCreateShipment() const;

    static EcommerceOrder fromJson(const Json& object);

    friend bool operator==(const EcommerceOrder&, const EcommerceOrder&) = default;
};

}  // namespace tarvo
