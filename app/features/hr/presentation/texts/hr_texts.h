#pragma once

#include "features/hr/data/models/hr_enums.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <optional>

namespace tarvo {

// The HR pages' texts made from data, in the interface language; figures use ASCII digits in both.

// "March 2025" / "مارس 2025".
QString hrMonthYearText(const QDate& month);
// "Saturday, 1 March 2025" / "السبت، 1 مارس 2025".
QString hrLongDateText(const QDate& day);
// "08:05": hours and minutes on the 24-hour clock.
QString hrClockText(const QDateTime& moment);
// A time of day as the interface language writes it on the 12-hour clock: "8:30 AM" / "8:30 ص".
QString hrTimeOfDayText(const QTime& time);
// One decimal: 7.5 gives "7.5", 8 gives "8.0".
QString hrOneDecimal(double value);

// The employee's own page.
QString employeeGreetingText(const std::optional<QString>& name);
// "متأخر 12 دقيقة" / "12 min late".
QString employeeLateChipText(qint64 minutes);
// The department's label and the job title, blank parts left out, joined by " • ".
QString employeeRoleLine(DepartmentType department, const std::optional<QString>& jobTitle);
// "الحضور ما اتسجلش: <message>" / "Check-in was not recorded: <message>", or the same of the check-out.
QString attendanceFailureText(bool checkOut, const QString& message);
// The overtime tile: "3.5 h" / "3.5 س".
QString overtimeTileText(double hours);

// The office pages.
// "متأخر 12 د" / "Late 12 min".
QString dashboardLateChipText(qint64 minutes);
// "خصم غياب (2 يوم)" / "Absence deduction (2 days)", "خصم تأخير (3 مرة)" / "Late deduction (3 times)".
QString absenceRowLabel(qint64 days);
QString lateRowLabel(qint64 times);
// An amount with exactly one sign: "+" and the amount from zero up (a negative zero counts as zero),
// the minus of the formatted amount below zero.
QString signedPayrollAmount(double amount);
// "حضور: 22 يوم" / "Attendance: 22 days" and "أوفر تايم: 4.5 ساعة" / "Overtime: 4.5 h".
QString payrollDaysWorkedText(qint64 days);
QString payrollOvertimeText(double hours);
// The payroll status labels.
QString payrollStatusLabel(PayrollStatus status);
quint32 payrollStatusColour(PayrollStatus status);
// The employee status labels of the staff directory.
QString employeeStatusLabel(EmployeeStatus status);
// The department's label (DepartmentTypeX::label) in Arabic, its English name in English.
QString departmentName(DepartmentType department);
// The pay model's label (SalaryModelX::label) in Arabic, its English name in English.
QString salaryModelName(SalaryModel model);
// "موظف" / "Employee": the name of a record that carries none.
QString hrEmployeeFallbackName();

}  // namespace tarvo
