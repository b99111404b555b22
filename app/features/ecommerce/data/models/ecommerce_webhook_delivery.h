#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One webhook call a store sent to the backend, with the state of its processing. A missing or null
// "delivery_id", or a value of the wrong kind, fails it with TypeError. Any status is carried unchanged.
struct EcommerceWebhookDelivery {
    QString deliveryId;
    QString provider = u"unknown"_s;
    std::optional<QString> integrationId;
    // Any value's text form, trimmed; blank counts as none.
    std::optional<QString> storeName;
    std::optional<QString> eventType;
    std::optional<QString> externalOrderId;
    QString status = u"received"_s;
    std::optional<qint64> httpStatus;
    qint64 attemptCount = 0;
    qint64 maxAttempts = 5;
    QDateTime receivedAt;
    std::optional<QDateTime> processingStartedAt;
    std::optional<QDateTime> processedAt;
    std::optional<QDateTime> nextAttemptAt;
    std::optional<QString> lastError;
    std::optional<QString> ecommerceOrderId;
    std::optional<QDateTime> replayRequestedAt;
    // Only the JSON value true.
    bool isReplayable = false;

    // `now` stands in for a missing arrival time.
    static EcommerceWebhookDelivery fromJson(const Json& object, const QDateTime& now);

    friend bool operator==(const EcommerceWebhookDelivery&, const EcommerceWebhookDelivery&) = default;
};

}  // namespace tarvo
