#pragma once

#include "core/utils/json.h"
#include "features/fulfillment/data/models/fulfillment_statuses.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One line of an inbound request: a product and how many of it are expected and were received.
struct FulfillmentInboundItem {
    QString id;
    std::optional<QString> companyId;
    QString inboundRequestId;
    QString productId;
    qint64 expectedQuantity = 0;
    qint64 receivedQuantity = 0;

    // Strict; missing quantities read as 0.
    static FulfillmentInboundItem fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const FulfillmentInboundItem&) const = default;
};

// Goods a merchant announces to the warehouse.
struct FulfillmentInboundRequest {
    QString id;
    std::optional<QString> companyId;
    QString merchantId;
    InboundRequestStatus status = InboundRequestStatus::pending;
    std::optional<QDateTime> expectedDate;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;
    // None when the answer carries no lines (which is not an empty list).
    std::optional<QList<FulfillmentInboundItem>> items;

    // Strict (fulfillment_json_rules.h); an unknown status reads as pending.
    static FulfillmentInboundRequest fromJson(const Json& json);
    // Without the dates of the record and its lines; the expected date as a full ISO-8601 date-time.
    Json toJson() const;

    bool operator==(const FulfillmentInboundRequest&) const = default;
};

}  // namespace tarvo
