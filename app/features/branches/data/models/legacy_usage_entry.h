#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One counter row of the branch telemetry: how often a legacy action still happens.
struct LegacyUsageEntry {
    QString legacyAction;
    QString tableName;
    qint64 totalOccurrences = 0;
    qint64 distinctRecords = 0;
    qint64 distinctActors = 0;

    // Strict: TypeError when "legacy_action", "table_name" or "company_id" is neither text nor absent,
    // or a counter neither a number (truncated) nor absent. Missing texts are empty, missing counters 0.
    static LegacyUsageEntry fromJson(const Json& row);

    friend bool operator==(const LegacyUsageEntry&, const LegacyUsageEntry&) = default;
};

}  // namespace tarvo
