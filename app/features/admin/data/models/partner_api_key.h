#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// One API key of the company, as listed: the key itself never comes back, only its first characters.
// Read with the partner record rules (partner_record_fields.h); `now` stands for a missing time.
struct PartnerApiKey {
    QString id;
    QString companyId;
    QString name;
    QString keyPrefix;
    QStringList scopes;
    bool isActive = true;
    std::optional<QDateTime> revokedAt;
    std::optional<QDateTime> expiresAt;
    std::optional<QDateTime> lastUsedAt;
    std::optional<QString> createdBy;
    QDateTime createdAt;
    QDateTime updatedAt;

    static PartnerApiKey fromJson(const Json& object, const QDateTime& now);
    friend bool operator==(const PartnerApiKey&, const PartnerApiKey&) = default;
};

// The answer to a key creation, the only record with the whole key in `secret`: it is shown once, and
// nothing keeps it (no provider, log or error text).
struct PartnerCreatedApiKey {
    QString id;
    QString keyPrefix;
    QString secret;
    QStringList scopes;
    std::optional<QDateTime> expiresAt;

    static PartnerCreatedApiKey fromJson(const Json& object);
    friend bool operator==(const PartnerCreatedApiKey&, const PartnerCreatedApiKey&) = default;
};

}  // namespace tarvo
