#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One business action kept on the device until the backend has accepted it.
struct PendingOfflineAction {
    QString id;
    // "update_status", "record_courier_delivery", "partial_delivery" (older versions), "corrupted" or "unknown".
    QString type;
    Json payload = Json::object();
    QDateTime timestamp;
    // Who queued it; none for an action that belongs to no account.
    std::optional<QString> ownerUserId;
    int attemptCount = 0;
    std::optional<QDateTime> lastAttemptAt;
    std::optional<QString> lastError;

    // The same action after another failed attempt.
    PendingOfflineAction copyWith(int newAttemptCount, std::optional<QDateTime> newLastAttemptAt,
                                  std::optional<QString> newLastError) const;

    // The payload's "shipmentId", trimmed; none when absent or blank.
    std::optional<QString> shipmentId() const;
    // The payload's "trackingNumber", else its "tracking_number", trimmed; none when absent or blank.
    std::optional<QString> trackingNumber() const;

    // The stored form: keys in a fixed order, optional ones only when set.
    Json toJson() const;

    bool operator==(const PendingOfflineAction&) const = default;
};

}  // namespace tarvo
