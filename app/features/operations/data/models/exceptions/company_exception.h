#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One open operational exception of the company: an alert on a shipment with its service-level limit.
struct CompanyException {
    QString alertId;
    QString alertType;
    QString title;
    QString body;
    QString severityDb = u"medium"_s;
    std::optional<qint64> slaMinutes;
    std::optional<qint64> remainingMinutes;
    QString severitySla = u"ok"_s;  // "exceeded", "warning" or "ok"
    std::optional<QDateTime> createdAt;
    std::optional<Json> metadata;

    // Tolerant, never fails: texts take any value's text form (the default when absent or null); the
    // minutes are an integer or a text holding one; "created_at" is kept only when it reads as a
    // date-time; "metadata" only when it is an object.
    static CompanyException fromJson(const Json& row);

    friend bool operator==(const CompanyException&, const CompanyException&) = default;
};

// The rows of a list: each object whose "alert_id" is not blank, in order; anything but a list gives none.
QList<CompanyException> parseCompanyExceptionsRpcResponse(const Json& value);

}  // namespace tarvo
