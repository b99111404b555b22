#pragma once

#include "core/utils/json.h"
#include "features/hr/data/models/hr_enums.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstddef>
#include <optional>

namespace tarvo {

// One employee's HR record: the company account it belongs to (`profileId`), pay model, allowances,
// fixed deductions, working hours and deduction rules. Read with the HR rules (hr_record_fields.h);
// every figure it drives is the backend's.
struct EmployeeProfile {
    QString id;
    QString profileId;
    std::optional<QString> nationalId;
    std::optional<QDateTime> dateOfBirth;
    std::optional<QString> emergencyContactName;
    std::optional<QString> emergencyContactPhone;
    std::optional<QString> address;
    std::optional<QString> profilePhotoUrl;
    DepartmentType department = DepartmentType::other;
    std::optional<QString> jobTitle;
    EmploymentType employmentType = EmploymentType::fullTime;
    QDateTime hireDate;
    EmployeeStatus employeeStatus = EmployeeStatus::active;
    SalaryModel salaryModel = SalaryModel::salaryOnly;
    double baseSalary = 0;
    double transportationAllowance = 0;
    double phoneAllowance = 0;
    double housingAllowance = 0;
    double insuranceDeduction = 0;
    double taxDeduction = 0;
    double commissionPerDelivery = 0;
    double commissionPerTicket = 0;
    double commissionPercentage = 0;
    double overtimeRatePerHour = 0;  // 0: the backend derives the rate
    std::optional<QString> bankName;
    std::optional<QString> bankAccountNumber;
    std::optional<QString> ewalletNumber;
    QString workStartTime = u"09:00"_s;
    QString workEndTime = u"17:00"_s;
    qint64 workDaysPerWeek = 6;
    QString dayOff = u"friday"_s;
    qint64 annualLeaveBalance = 21;
    bool isOvertimeEnabled = false;
    std::optional<double> unexcusedAbsenceDeduction;
    double absenceDaysMultiplier = 1;
    // Bands {"delay_minutes": minutes, "deduction": amount}, held as read.
    QList<Json> lateDeductionRules;
    std::optional<QString> notes;
    QDateTime createdAt;
    std::optional<QString> fullName;  // "profile"."full_name"

    // Throws TypeError or FormatError for an unreadable record: "id", "profile_id", "hire_date",
    // "created_at" and "updated_at" are required; "company_id", "termination_date" and the profile's
    // "phone" are checked without being kept.
    static EmployeeProfile fromJson(const Json& object);
    // The body of the create and update calls, keys in the backend's order; no "id" while it is empty,
    // the nullable texts and dates only when present; `createdAt` and `fullName` never.
    Json toJson() const;

    // The record's identity as the backend compares it: id, profile, department, status, base salary,
    // pay model. Not an equality of every member, so never a reason to skip showing a newer record.
    bool sameRecordAs(const EmployeeProfile& other) const;
    std::size_t recordHash() const;
};

}  // namespace tarvo
