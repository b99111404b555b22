#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A profile offered as a branch's manager or helper.
struct BranchCandidate {
    QString id;
    QString fullName = u"—"_s;
    std::optional<QString> companyId;
    std::optional<qint64> hubId;  // the profile's primary branch
    QString role;

    // Strict: TypeError when "id" is no text, "full_name", "company_id" or "role" neither text nor
    // absent, or "hub_id" neither a number (truncated) nor absent. A missing name reads "—".
    static BranchCandidate fromJson(const Json& row);

    friend bool operator==(const BranchCandidate&, const BranchCandidate&) = default;
};

}  // namespace tarvo
