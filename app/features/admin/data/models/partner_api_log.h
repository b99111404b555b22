#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One request a partner made with an API key, as the backend recorded it (no sensitive data). Strict:
// a text or number field holding another JSON kind throws TypeError, and so fails a whole list. A
// missing or unreadable "created_at" reads as `now`; a time with a zone or offset reads as UTC.
struct PartnerApiLog {
    QString id;
    QString companyId;
    std::optional<QString> apiKeyId;
    QString method = u"GET"_s;
    QString path;
    qint64 statusCode = 200;
    qint64 durationMs = 0;
    QString requestId;
    QDateTime createdAt;

    static PartnerApiLog fromJson(const Json& object, const QDateTime& now);
    friend bool operator==(const PartnerApiLog&, const PartnerApiLog&) = default;
};

}  // namespace tarvo
