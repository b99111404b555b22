/*
 * Builds the request body for a new sales agent, trimming the texts and sending blank optional
 * ones as null.
 */
#include "features/admin/data/models/sales_agent_form.h"

namespace tarvo {

namespace {

// A text of spaces only counts as empty, since the trimmed form is tested.
Json textOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? Json(nullptr) : Json(trimmed);
}

}  // namespace

Json SalesAgentForm::toJson() const {
    return Json{{"company_id", companyId},
                {"full_name", fullName.trimmed()},
                {"phone", textOrNull(phone)},
                {"email", textOrNull(email)},
                {"notes", textOrNull(notes)},
                {"is_active", isActive}};
}

}  // namespace tarvo
