#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// One registered webhook address, read with the partner record rules (partner_record_fields.h); `now`
// stands for a missing time. It carries no signing secret: after creation none comes back.
struct PartnerWebhookEndpoint {
    QString id;
    QString companyId;
    QString name;
    QString url;
    QStringList subscribedEvents;
    bool isActive = true;
    QDateTime createdAt;
    QDateTime updatedAt;

    static PartnerWebhookEndpoint fromJson(const Json& object, const QDateTime& now);
    friend bool operator==(const PartnerWebhookEndpoint&, const PartnerWebhookEndpoint&) = default;
};

}  // namespace tarvo
