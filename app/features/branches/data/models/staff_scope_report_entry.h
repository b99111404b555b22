#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One staff profile of the staff scope report.
struct StaffScopeReportEntry {
    QString profileId;
    QString fullName = u"—"_s;
    QString role;
    std::optional<qint64> hubId;
    std::optional<QString> staffScope;  // "company", "branch", or none while unclassified
    bool hasActivePrimaryMembership = false;
    QString triageStatus = u"UNCLASSIFIED"_s;
    std::optional<QString> expectedScope;  // the scope the server suggests

    // Strict: TypeError when "profile_id" is no text, "full_name", "role", "staff_scope",
    // "triage_status", "expected_scope" or "company_id" neither text nor absent, or "hub_id" neither a
    // number (truncated) nor absent. A missing name reads "—", a missing status "UNCLASSIFIED".
    static StaffScopeReportEntry fromJson(const Json& row);

    friend bool operator==(const StaffScopeReportEntry&, const StaffScopeReportEntry&) = default;
};

}  // namespace tarvo
