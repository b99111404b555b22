#pragma once

#include "core/utils/json.h"
#include "features/hr/data/models/employee_profile.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <optional>

namespace tarvo {

// The working values of the employee form as its fields hold them, texts as typed.
struct EmployeeFormValues {
    QString profileId;
    DepartmentType department = DepartmentType::operations;
    EmploymentType employmentType = EmploymentType::fullTime;
    EmployeeStatus employeeStatus = EmployeeStatus::active;
    SalaryModel salaryModel = SalaryModel::salaryOnly;
    QString jobTitle;
    QString baseSalary;
    QString workDaysPerWeek;
    QTime workStartTime{9, 0};
    QTime workEndTime{17, 0};
    QString insuranceDeduction;
    QString taxDeduction;
    bool isOvertimeEnabled = false;
    QString overtimeRatePerHour;
    QString unexcusedAbsenceDeduction;
    QString absenceDaysMultiplier;
    QList<Json> lateDeductionRules;
};

// The form's values for a new employee, or for editing one (its bands copied).
EmployeeFormValues employeeFormValues(const std::optional<EmployeeProfile>& editing);

// The record a save sends: the form's fields over the edited record (its allowances, commissions, hire
// date, day off and leave balance kept), or over a new one hired `now`. Numbers read Arabic-Indic and
// Persian digits; a text that is no number saves the field's default (0, 6 working days, a multiplier
// of 1; a blank fixed absence deduction none). The personal, bank and note texts are never sent.
EmployeeProfile employeeFromForm(const EmployeeFormValues& form, const std::optional<EmployeeProfile>& editing,
                                 const QDateTime& now);

// A sum the form holds: localized digits and "٫" read; none when it is no number.
std::optional<double> employeeFormAmount(const QString& text);
// A whole number the form holds; none when it is no integer.
std::optional<qint64> employeeFormInteger(const QString& text);
// The initial text of an amount field: 0 as "0.0", 2500.5 as "2500.5".
QString employeeFormAmountText(double value);

// "8:30" opens as 08:30; fewer than two parts, or a part that is no integer, as 09:00.
QTime parseWorkTime(const QString& text);
// "08:30".
QString formatWorkTime(const QTime& time);

// A picker entry: the trimmed name ("موظف من غير اسم" when blank), " · " and the role label, then
// " · " and the phone when it has one.
QString eligibleProfileLabel(const Json& profile);

// A band's two numbers as the form shows them: "0" when missing.
QString bandDelayText(const Json& band);
QString bandDeductionText(const Json& band);

}  // namespace tarvo
