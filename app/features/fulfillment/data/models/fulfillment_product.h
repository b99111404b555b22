#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A merchant's article stored in the company's warehouse.
struct FulfillmentProduct {
    QString id;
    std::optional<QString> companyId;  // the tenant
    QString merchantId;
    QString sku;  // the merchant's article code
    std::optional<QString> barcode;
    QString name;
    double weight = 0;
    std::optional<Json> dimensions;  // free-form
    bool isActive = true;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Strict (fulfillment_json_rules.h): a missing or unreadable weight fails with "Invalid fulfillment
    // product weight"; a missing "is_active" reads as active.
    static FulfillmentProduct fromJson(const Json& json);
    // Without the dates.
    Json toJson() const;

    bool operator==(const FulfillmentProduct&) const = default;
};

}  // namespace tarvo
