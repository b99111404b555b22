#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A return received in the warehouse by the tracking number of its shipment.
struct ReturnReceipt {
    QString trackingNumber;
    QString itemCondition;
    std::optional<QString> reason;
    std::optional<qint64> receivedQuantity;  // for a partial return
    double returnShippingFee = 0;

    // "tracking_number" trimmed, "reason" trimmed when not blank, "received_quantity" when given,
    // "item_condition", "return_shipping_fee". No shipment id: the tracking number names the shipment.
    Json toJson() const;
};

}  // namespace tarvo
