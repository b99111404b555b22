#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class ShipmentAttemptOutcome { planned, delivered, partialDelivered, failed, rescheduled, returned };

// One delivery attempt of a shipment.
struct ShipmentAttempt {
    qint64 attemptNo = 0;
    ShipmentAttemptOutcome outcome = ShipmentAttemptOutcome::planned;
    std::optional<QString> reason;
    std::optional<QDateTime> attemptedAt;
    std::optional<QDateTime> scheduledAt;
    std::optional<QDateTime> nextAttemptAt;
    std::optional<QString> notes;

    // "status" names the outcome ("partial_delivered", ...); any other, or none, is planned. Times that
    // do not read are none; a "reason", "notes" or "courier_id" that is no text, or an "attempt_no"
    // that is no number, throws TypeError.
    static ShipmentAttempt fromJson(const Json& json);

    friend bool operator==(const ShipmentAttempt&, const ShipmentAttempt&) = default;
};

}  // namespace tarvo
