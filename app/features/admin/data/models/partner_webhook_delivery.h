#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One attempt, or series of attempts, to send one event to one endpoint, read with the partner record
// rules (partner_record_fields.h); `now` stands for a missing time. The status is "pending",
// "delivered", "failed" or "dead_letter", any other value kept as given.
struct PartnerWebhookDelivery {
    QString id;
    QString endpointId;
    QString companyId;
    QString eventId;
    QString eventType;
    Json payload = Json::object();
    qint64 attemptCount = 0;
    qint64 maxAttempts = 5;
    QString status = u"pending"_s;
    std::optional<qint64> httpStatus;
    std::optional<QString> responseSummary;
    std::optional<QDateTime> nextRetryAt;
    std::optional<QDateTime> deliveredAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    static PartnerWebhookDelivery fromJson(const Json& object, const QDateTime& now);
    // A failed delivery or one given up for good: the ones a user may send again.
    bool mayBeResent() const { return status == u"failed"_s || status == u"dead_letter"_s; }
    friend bool operator==(const PartnerWebhookDelivery&, const PartnerWebhookDelivery&) = default;
};

}  // namespace tarvo
