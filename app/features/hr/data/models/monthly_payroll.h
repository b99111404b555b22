#pragma once

#include "core/utils/json.h"
#include "features/hr/data/models/hr_enums.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <cstddef>
#include <optional>

namespace tarvo {

// One employee's payroll of one month. Every figure is the backend's; the application neither adds nor
// checks them. Read with the HR rules (hr_record_fields.h).
struct MonthlyPayroll {
    QString id;
    QString employeeId;
    QDateTime payrollMonth;  // the first day of the month
    double baseSalary = 0;
    double allowances = 0;
    double commission = 0;
    double overtimePay = 0;
    double bonuses = 0;
    double totalEarnings = 0;
    double absenceDeductions = 0;
    double lateDeductions = 0;
    double penalties = 0;
    double advanceInstallment = 0;
    double insurance = 0;
    double tax = 0;
    double totalDeductions = 0;
    double netSalary = 0;
    qint64 daysWorked = 0;
    qint64 daysAbsent = 0;
    qint64 daysLate = 0;
    double totalOvertimeHours = 0;
    PayrollStatus status = PayrollStatus::draft;
    std::optional<QString> fullName;  // "employee"."profile"."full_name"

    // Throws TypeError or FormatError for an unreadable record: "id", "employee_id" and "payroll_month"
    // are required; "company_id" and "notes" are checked without being kept.
    static MonthlyPayroll fromJson(const Json& object);

    // Id, employee, month, net salary and status; never a reason to skip showing a newer statement.
    bool sameRecordAs(const MonthlyPayroll& other) const;
    std::size_t recordHash() const;
};

}  // namespace tarvo
