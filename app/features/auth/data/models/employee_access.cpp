/*
 * Turns a user's employee record into one of three fixed results that callers can compare by
 * value.
 */
#include "features/auth/data/models/employee_access.h"

namespace tarvo {

const EmployeeAccessResult EmployeeAccessResult::allowed{EmployeeAccessStatus::allowed};
const EmployeeAccessResult EmployeeAccessResult::missingProfile{EmployeeAccessStatus::missingProfile};
const EmployeeAccessResult EmployeeAccessResult::inactive{EmployeeAccessStatus::inactive};

EmployeeAccessResult evaluateEmployeeAccess(const std::optional<Json>& employee) {
    if (!employee) return EmployeeAccessResult::missingProfile;
    // The string check comes before the read, so a null or numeric status counts as inactive
    // instead of reaching the conversion.
    const auto status = employee->find("employee_status");
    const bool active = status != employee->end() && status->is_string() && status->get<QString>() == u"active";
    return active ? EmployeeAccessResult::allowed : EmployeeAccessResult::inactive;
}

}  // namespace tarvo
