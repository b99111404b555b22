#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A short view of one order (a shipment of the backend) inside the seller answers.
struct SellerOrderBrief {
    QString id;
    QString trackingNumber;
    std::optional<QString> externalReference;  // the shop's own order number
    std::optional<QString> customerName;
    std::optional<QString> city;
    double amountToCollect = 0;

    // Never fails: missing members read as their defaults; "city" stands in for a missing "customer_city".
    static SellerOrderBrief fromJson(const Json& json);
};

}  // namespace tarvo
