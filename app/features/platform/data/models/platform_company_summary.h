#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One tenant company of the platform owner's directory, with its status, counters and line-haul flag.
struct PlatformCompanySummary {
    QString companyId;
    QString name;
    QString code;
    std::optional<QString> slug;
    std::optional<QString> logoUrl;  // as the backend gave it, not resolved
    QString companyStatus = u"active"_s;
    qint64 activeUsers = 0;
    qint64 branches = 0;
    qint64 couriers = 0;
    qint64 shipments30d = 0;
    bool hasActiveAdmin = false;
    bool linehaulSacks = false;

    // The id from "company_id", else "id"; either must be a text, and one is required. The other texts
    // are text or null (another kind throws TypeError); "company_status" is "active" when absent. The
    // counters read tolerantly (parseCount); the flags are true only for the JSON value true.
    static PlatformCompanySummary fromJson(const Json& json);
    // null gives 0, a number its integer part, any other value its text read as a decimal integer (0
    // when it does not read).
    static qint64 parseCount(const Json* value);

    friend bool operator==(const PlatformCompanySummary&, const PlatformCompanySummary&) = default;
};

}  // namespace tarvo
