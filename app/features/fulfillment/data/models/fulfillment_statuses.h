#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Where an inbound request stands; on the wire its lower-case name.
enum class InboundRequestStatus { pending, receiving, completed, cancelled };
// Where a fulfillment order stands; on the wire its lower-case name.
enum class FulfillmentOrderStatus { pending, picking, packed, shipped, cancelled };

QString inboundRequestStatusName(InboundRequestStatus status);
QString fulfillmentOrderStatusName(FulfillmentOrderStatus status);
// Any other text, or none, is pending.
InboundRequestStatus inboundRequestStatusFrom(const std::optional<QString>& text);
FulfillmentOrderStatus fulfillmentOrderStatusFrom(const std::optional<QString>& text);

}  // namespace tarvo
