#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Whether a branch's official manager matches a manager membership.
struct BranchManagerParity {
    qint64 hubId = 0;
    std::optional<QString> managerId;
    std::optional<QString> managerRole;
    bool hasManagerMembership = false;
    QString parityStatus = u"UNKNOWN"_s;

    // Strict: TypeError when "hub_id" is no number (truncated) or "manager_id", "manager_role",
    // "parity_status", "hub_name" or "company_id" is neither text nor absent. A missing status is
    // "UNKNOWN"; only a JSON true counts as a manager membership.
    static BranchManagerParity fromJson(const Json& row);

    // The status is exactly "MATCHED".
    bool isMatched() const { return parityStatus == u"MATCHED"_s; }

    friend bool operator==(const BranchManagerParity&, const BranchManagerParity&) = default;
};

}  // namespace tarvo
