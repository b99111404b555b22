#pragma once

#include "core/utils/json.h"

#include <optional>

namespace tarvo {

enum class EmployeeAccessStatus {
    allowed,         // the employee record is active
    missingProfile,  // the user has no employee record
    inactive,        // the record exists but is not active
};

// Whether an employee may enter the employee workspace; anything but allowed signs the user out.
struct EmployeeAccessResult {
    EmployeeAccessStatus status;

    static const EmployeeAccessResult allowed;
    static const EmployeeAccessResult missingProfile;
    static const EmployeeAccessResult inactive;

    friend bool operator==(const EmployeeAccessResult&, const EmployeeAccessResult&) = default;
};

// The decision on the user's employee record (none when the user has none): allowed only when its
// "employee_status" is exactly "active".
EmployeeAccessResult evaluateEmployeeAccess(const std::optional<Json>& employee);

}  // namespace tarvo
