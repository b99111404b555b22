#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The stock of one product in one warehouse bin; a product may have several.
struct FulfillmentInventory {
    QString id;
    std::optional<QString> companyId;
    QString productId;  // the FulfillmentProduct it counts
    QString binLocation;
    qint64 quantityOnHand = 0;     // units in the bin
    qint64 quantityAllocated = 0;  // units reserved for orders
    qint64 quantityAvailable = 0;  // units free for new orders
    QDateTime createdAt;
    QDateTime updatedAt;

    // Strict (fulfillment_json_rules.h); missing quantities read as 0.
    static FulfillmentInventory fromJson(const Json& json);
    // Without the available quantity and the dates.
    Json toJson() const;

    bool operator==(const FulfillmentInventory&) const = default;
};

}  // namespace tarvo
