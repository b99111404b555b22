#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// A new sales representative as the agent dialog hands it on.
struct SalesAgentForm {
    QString companyId;
    QString fullName;
    QString phone;
    QString email;
    QString notes;
    bool isActive = true;

    // POST /api/v1/sales-agents: "company_id", "full_name" trimmed, "phone", "email" and "notes" trimmed and
    // null when empty, "is_active".
    Json toJson() const;
};

}  // namespace tarvo
