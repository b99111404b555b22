#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The HR enumerations, in the order the screens list them. Each parse compares the backend's string
// exactly (case and blanks count); anything else, none included, gives the fallback named below.

// Fallback: other.
enum class DepartmentType { operations, customerService, warehouse, delivery, management, accounting, other };
// Fallback: fullTime.
enum class EmploymentType { fullTime, partTime, freelance, contract };
// Fallback: active.
enum class EmployeeStatus { active, suspended, terminated, onLeave };
// Fallback: salaryOnly.
enum class SalaryModel { salaryOnly, commissionOnly, salaryPlusCommission };
// Fallback: present.
enum class AttendanceStatus { present, absent, late, leave, dayOff, holiday };
// Fallback: draft.
enum class PayrollStatus { draft, reviewed, approved, paid };

class DepartmentTypeX {
public:
    static DepartmentType parse(const std::optional<QString>& text);
    static QString serverText(DepartmentType value);
    // Arabic in every language.
    static QString label(DepartmentType value);
    static const QList<DepartmentType>& values();
};

class EmploymentTypeX {
public:
    static EmploymentType parse(const std::optional<QString>& text);
    static QString serverText(EmploymentType value);
};

class EmployeeStatusX {
public:
    static EmployeeStatus parse(const std::optional<QString>& text);
    static QString serverText(EmployeeStatus value);
    static const QList<EmployeeStatus>& values();
};

class SalaryModelX {
public:
    static SalaryModel parse(const std::optional<QString>& text);
    static QString serverText(SalaryModel value);
    // Arabic in every language.
    static QString label(SalaryModel value);
    static const QList<SalaryModel>& values();
};

class AttendanceStatusX {
public:
    static AttendanceStatus parse(const std::optional<QString>& text);
    static QString serverText(AttendanceStatus value);
};

class PayrollStatusX {
public:
    static PayrollStatus parse(const std::optional<QString>& text);
    static QString serverText(PayrollStatus value);
};

}  // namespace tarvo
