#pragma once

#include "features/hr/data/models/employee_profile.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One line of the staff directory: a department's heading, or one of its employees.
struct StaffDirectoryEntry {
    bool isHeading = false;
    DepartmentType department = DepartmentType::other;
    int members = 0;  // a heading's count
    EmployeeProfile employee;
};

// The records grouped by department: groups in the order their department first occurs, members in the
// list's order, each group led by its heading.
QList<StaffDirectoryEntry> staffDirectoryEntries(const QList<EmployeeProfile>& employees);

// "التشغيل (3)" / "Operations (3)".
QString departmentHeading(DepartmentType department, int members);

struct StaffSummary {
    int total = 0;
    int active = 0;
    double baseSalaries = 0;  // every record, whatever its status
};

StaffSummary staffSummary(const QList<EmployeeProfile>& employees);

// The badge's letter: the first character of the trimmed name, else that of "موظف" / "Employee".
QString employeeBadgeLetter(const std::optional<QString>& fullName);

}  // namespace tarvo
