#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One delivery attempt on a shipment and how it ended.
struct DeliveryAttemptForm {
    QString shipmentId;
    QString status = u"failed"_s;  // "delivered", "partial_delivered", "failed", "rescheduled", "returned"
    std::optional<QString> reason;
    std::optional<QDateTime> nextAttemptAt;
    std::optional<QString> notes;

    // "status", then "reason" trimmed, "next_attempt_at" as local ISO 8601 without a zone and "notes"
    // trimmed, each only when there is something to send; the shipment travels in the path.
    Json toJson() const;
};

}  // namespace tarvo
