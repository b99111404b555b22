/*
 * Checks how JSON rows turn into employee, attendance and payroll records, and how an employee is
 * written back as JSON. A test takes a row from a helper, lays a JSON text of extra members over
 * it, hands it to a model's fromJson and compares the result or the exception. Where many rows
 * need the same treatment, a table holds the cases and one loop runs them, with SCOPED_TRACE
 * naming the case. The backend plays no part here; the one piece of shared state is the process
 * time zone, which the attendance test sets for itself.
 */
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "features/hr/data/models/monthly_payroll.h"
#include "features/hr/hr_json_rows.h"
#include "support/json_assertions.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

// Two kinds of reading are pinned down here. A member the plain row leaves unset gets its default,
// while an amount that is present but unreadable becomes 0 instead of throwing. The multiplier
// shows the difference: unset or null gives 1, the text "many" gives 0, so falling back to the
// default on bad text would change the result.
TEST(HrModels, AnEmployeeReadsItsDefaultsAndItsTolerantAmounts) {
    const EmployeeProfile bare = EmployeeProfile::fromJson(employeeRow());
    EXPECT_EQ(bare.workStartTime, u"09:00"_s);
    EXPECT_EQ(bare.workEndTime, u"17:00"_s);
    EXPECT_EQ(bare.workDaysPerWeek, 6);
    EXPECT_EQ(bare.dayOff, u"friday"_s);
    EXPECT_EQ(bare.annualLeaveBalance, 21);
    EXPECT_FALSE(bare.isOvertimeEnabled);
    EXPECT_EQ(bare.absenceDaysMultiplier, 1);
    // Unset stays apart from zero for this deduction: nothing given reads as nullopt, while the
    // unreadable text "x" in the table below reads as 0. Code that folds the two together would
    // lose that distinction.
    EXPECT_EQ(bare.unexcusedAbsenceDeduction, std::nullopt);
    EXPECT_EQ(bare.department, DepartmentType::other);
    EXPECT_EQ(bare.employmentType, EmploymentType::fullTime);
    EXPECT_EQ(bare.employeeStatus, EmployeeStatus::active);
    EXPECT_EQ(bare.salaryModel, SalaryModel::salaryOnly);
    EXPECT_TRUE(bare.lateDeductionRules.isEmpty());
    // The name comes from the nested profile object, not from a member of the row itself, so a row
    // without that object has no name.
    EXPECT_EQ(bare.fullName, std::nullopt);

    const struct {
        const char* name;
        // The override is kept as JSON text so that a case can hold values of the wrong type, such
        // as a flag for a salary, which a typed struct could not express.
        const char* extra;
        std::function<void(const EmployeeProfile&)> check;
    } cases[] = {
        {"a salary as text", R"({"base_salary": " 2500 "})", [](const auto& e) { EXPECT_EQ(e.baseSalary, 2500); }},
        {"a salary that is a flag", R"({"base_salary": true})", [](const auto& e) { EXPECT_EQ(e.baseSalary, 0); }},
        {"a multiplier as text", R"({"absence_days_multiplier": "1.5"})",
         [](const auto& e) { EXPECT_EQ(e.absenceDaysMultiplier, 1.5); }},
        {"a multiplier that is no number", R"({"absence_days_multiplier": "many"})",
         [](const auto& e) { EXPECT_EQ(e.absenceDaysMultiplier, 0); }},
        {"a null multiplier", R"({"absence_days_multiplier": null})", [](const auto& e) { EXPECT_EQ(e.absenceDaysMultiplier, 1); }},
        {"an unreadable fixed absence deduction", R"({"unexcused_absence_deduction": "x"})",
         [](const auto& e) { EXPECT_EQ(e.unexcusedAbsenceDeduction, 0); }},
        {"working days as an integer", R"({"work_days_per_week": 5})", [](const auto& e) { EXPECT_EQ(e.workDaysPerWeek, 5); }},
        {"a department with a capital", R"({"department": "Operations"})",
         [](const auto& e) { EXPECT_EQ(e.department, DepartmentType::other); }},
        {"a department", R"({"department": "customer_service"})",
         [](const auto& e) { EXPECT_EQ(e.department, DepartmentType::customerService); }},
        {"a null employment type", R"({"employment_type": null})",
         [](const auto& e) { EXPECT_EQ(e.employmentType, EmploymentType::fullTime); }},
        {"the nested name", R"({"profile": {"full_name": "منى", "phone": null}})",
         [](const auto& e) { EXPECT_EQ(e.fullName, u"منى"_s); }},
        {"a profile without a name", R"({"profile": {}})", [](const auto& e) { EXPECT_EQ(e.fullName, std::nullopt); }},
        {"bands as read", R"({"late_deduction_rules": [{"delay_minutes": 15, "deduction": "50"}]})",
         [](const auto& e) { EXPECT_THAT(e.lateDeductionRules.value(0), JsonIs(R"({"delay_minutes": 15, "deduction": "50"})")); }},
    };
    // Each turn builds a row and a record of its own, so a case depends on nothing an earlier one
    // did and the order of the table is free.
    for (const auto& c : cases) {
        // The checks are lambdas that share this one loop; without the trace, a failure would not
        // say which case was running.
        SCOPED_TRACE(c.name);
        c.check(EmployeeProfile::fromJson(employeeRow("e1", c.extra)));
    }
}

// The kind of exception tells what was wrong. A required member that is null, or a value of the
// wrong JSON type, gives TypeError; text that stands where a date belongs but cannot be read as
// one gives FormatError. Counts and flags are strict, unlike amounts: work_days_per_week as "5"
// throws, although a base_salary given as text is read.
TEST(HrModels, UnreadableRecordsThrowAndEveryOtherValueReads) {
    const struct {
        const char* name;
        // The record that is read gets thrown away, since the exception is the whole result of a
        // case.
        std::function<void()> read;
        // True for just two cases, updated_at as "soon" and termination_date as "later": both are
        // text, so the type is right and the content is not.
        bool formatError;
    } cases[] = {
        {"employee without updated_at", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"updated_at": null})")); }, false},
        {"employee with an unreadable updated_at", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"updated_at": "soon"})")); }, true},
        {"employee without an id", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"id": null})")); }, false},
        {"employee without profile_id", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"profile_id": null})")); }, false},
        {"employee without hire_date", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"hire_date": null})")); }, false},
        {"employee without created_at", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"created_at": null})")); }, false},
        {"working days as text", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"work_days_per_week": "5"})")); }, false},
        {"working days as a fraction", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"work_days_per_week": 5.5})")); }, false},
        {"overtime flag as text", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"is_overtime_enabled": "true"})")); }, false},
        {"a numeric job title", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"job_title": 7})")); }, false},
        {"a profile that is text", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"profile": "منى"})")); }, false},
        {"a profile phone that is a number", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"profile": {"phone": 10}})")); }, false},
        {"a company id that is a number", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"company_id": 3})")); }, false},
        {"an unreadable termination date", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"termination_date": "later"})")); }, true},
        {"bands that are no list", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"late_deduction_rules": {}})")); }, false},
        {"a band that is no object", [] { EmployeeProfile::fromJson(employeeRow("e1", R"({"late_deduction_rules": [15]})")); }, false},
        {"attendance without a day", [] { AttendanceRecord::fromJson(attendanceRow("a1", R"({"attendance_date": null})")); }, false},
        {"attendance without an employee", [] { AttendanceRecord::fromJson(attendanceRow("a1", R"({"employee_id": null})")); }, false},
        {"attendance with late minutes as text", [] { AttendanceRecord::fromJson(attendanceRow("a1", R"({"late_minutes": "5"})")); }, false},
        {"attendance with notes that are a number", [] { AttendanceRecord::fromJson(attendanceRow("a1", R"({"notes": 1})")); }, false},
        {"payroll without a month", [] { MonthlyPayroll::fromJson(payrollRow("pr1", R"({"payroll_month": null})")); }, false},
        {"payroll with an employee that is text", [] { MonthlyPayroll::fromJson(payrollRow("pr1", R"({"employee": "x"})")); }, false},
        {"payroll with days as a fraction", [] { MonthlyPayroll::fromJson(payrollRow("pr1", R"({"days_worked": 2.5})")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_THROW takes the exception type at compile time, so it cannot come from the table;
        // the flag picks between two fixed checks instead.
        if (c.formatError)
            EXPECT_THROW(c.read(), FormatError);
        else
            EXPECT_THROW(c.read(), TypeError);
    }
    // The counterpart of the table: null is fine for these optional members, whereas null for id,
    // profile_id, hire_date, created_at or updated_at throws. Making one of them required would
    // break this line.
    EXPECT_NO_THROW(EmployeeProfile::fromJson(employeeRow("e1", R"({"termination_date": null, "company_id": null,
        "profile": null, "national_id": null})")));
    // Coordinates and amounts on an attendance row tolerate even a wrong type, here text for a
    // latitude and an object for a deduction, while late_minutes as text throws in the table
    // above.
    EXPECT_NO_THROW(AttendanceRecord::fromJson(attendanceRow("a1", R"({"check_in_latitude": "north", "deduction_amount": {}})")));
}

// Covers the two ways time is read: check_in_time is an instant that is shifted to local time, and
// attendance_date is a calendar day that becomes midnight of that same day in local time.
TEST(HrModels, AttendanceMomentsAreLocalAndItsDayIsLocalMidnight) {
    // Must stand before the record is read and stay alive to the end of the test, because both
    // fromJson and the expected QDateTime values below depend on the process time zone. Cairo is
    // two hours ahead of UTC on this date, so 06:15Z has to show as 08:15.
    const ScopedTimeZone cairo("Africa/Cairo");
    const AttendanceRecord record = AttendanceRecord::fromJson(attendanceRow("a1", R"({
        "check_in_time": "2025-03-01T06:15:00Z", "total_hours": "7.5", "overtime_hours": null,
        "is_late": true, "late_minutes": 12, "status": "late"})"));
    // A fatal check, because the lines after it dereference the optional.
    ASSERT_TRUE(record.checkInTime);
    // Compares milliseconds since the epoch, which do not depend on the zone: the shift to local
    // time may change how the moment is shown but not the moment itself.
    EXPECT_EQ(record.checkInTime->toMSecsSinceEpoch(), QDateTime(QDate(2025, 3, 1), QTime(6, 15), Qt::UTC).toMSecsSinceEpoch());
    // Needed beside the check above, since a QDateTime left in UTC would hold the same instant and
    // pass it.
    EXPECT_EQ(record.checkInTime->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(record.checkInTime->time(), QTime(8, 15));
    // A QDateTime built without a time spec is in local time, so this expects midnight in Cairo.
    // Treating the day as UTC midnight would give 02:00 here and fail.
    EXPECT_EQ(record.attendanceDate, QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    EXPECT_EQ(record.totalHours, 7.5);
    // Null overtime reads as 0, while total hours that cannot be read stay nullopt, as checked two
    // lines further down. The two hour members therefore do not share one rule.
    EXPECT_EQ(record.overtimeHours, 0);
    EXPECT_EQ(record.status, AttendanceStatus::late);
    EXPECT_EQ(AttendanceRecord::fromJson(attendanceRow("a1", R"({"total_hours": "long"})")).totalHours, std::nullopt);
    // No check-out time means nullopt, not an invalid QDateTime, so callers can test the optional.
    EXPECT_EQ(AttendanceRecord::fromJson(attendanceRow()).checkOutTime, std::nullopt);
}

// The amounts follow the same tolerant reading as an employee's, so the text "5000" and the number
// 150.25 both work. The name sits two levels down, under employee and then profile.
TEST(HrModels, APayrollReadsTheBackendsFiguresAndTheNestedName) {
    const MonthlyPayroll payroll = MonthlyPayroll::fromJson(payrollRow("pr1", R"({
        "base_salary": "5000", "total_deductions": 150.25, "net_salary": 4849.75, "days_absent": 2,
        "status": "approved", "employee": {"profile": {"full_name": "نادر"}}})"));
    EXPECT_EQ(payroll.baseSalary, 5000);
    EXPECT_EQ(payroll.totalDeductions, 150.25);
    EXPECT_EQ(payroll.netSalary, 4849.75);
    EXPECT_EQ(payroll.daysAbsent, 2);
    EXPECT_EQ(payroll.status, PayrollStatus::approved);
    EXPECT_EQ(payroll.fullName, u"نادر"_s);
    // The path to the name may break off at any level: no extra at all, a null profile, a null
    // employee or an empty one. Each gives nullopt and none throws, whereas an employee that is
    // text throws TypeError in the table of unreadable records.
    for (const char* extra : {"{}", R"({"employee": {"profile": null}})", R"({"employee": null})", R"({"employee": {}})"}) {
        SCOPED_TRACE(extra);
        EXPECT_EQ(MonthlyPayroll::fromJson(payrollRow("pr1", extra)).fullName, std::nullopt);
    }
}

// Matching is exact in case and spacing, and anything unknown takes the fallback of its type
// instead of throwing. "Part_time" fails on its capital and becomes fullTime; " suspended" fails
// on its leading space and becomes active. Amounts are more lenient, as " 2500 " with spaces still
// reads as 2500.
TEST(HrModels, EnumerationsReadExactStringsWithTheirFallbacks) {
    EXPECT_EQ(EmploymentTypeX::parse(u"part_time"_s), EmploymentType::partTime);
    EXPECT_EQ(EmploymentTypeX::parse(u"Part_time"_s), EmploymentType::fullTime);
    EXPECT_EQ(EmployeeStatusX::parse(u"on_leave"_s), EmployeeStatus::onLeave);
    EXPECT_EQ(EmployeeStatusX::parse(u" suspended"_s), EmployeeStatus::active);
    EXPECT_EQ(SalaryModelX::parse(u"salary_plus_commission"_s), SalaryModel::salaryPlusCommission);
    // The parser accepts an empty optional, so a missing member and an unknown word end in the
    // same fallback.
    EXPECT_EQ(SalaryModelX::parse(std::nullopt), SalaryModel::salaryOnly);
    EXPECT_EQ(AttendanceStatusX::parse(u"day_off"_s), AttendanceStatus::dayOff);
    EXPECT_EQ(AttendanceStatusX::parse(u"sick"_s), AttendanceStatus::present);
    EXPECT_EQ(PayrollStatusX::parse(u"paid"_s), PayrollStatus::paid);
    // A paid payroll in the wrong case falls all the way back to draft, so a change of spelling in
    // the backend would show up as a changed status and not as an error.
    EXPECT_EQ(PayrollStatusX::parse(u"PAID"_s), PayrollStatus::draft);
    EXPECT_EQ(DepartmentTypeX::values().size(), 7);
    EXPECT_EQ(DepartmentTypeX::label(DepartmentType::warehouse), u"المخزن"_s);
    EXPECT_EQ(SalaryModelX::label(SalaryModel::salaryPlusCommission), u"راتب + عمولة"_s);
}

TEST(HrModels, AnEmployeeIsWrittenInTheBackendsOrder) {
    // Some inputs deliberately differ from the form they are written in: the allowance is the text
    // "100", and the hire date carries a time and an offset. The output must show 100.0 and the
    // bare day 2024-02-01.
    const EmployeeProfile full = EmployeeProfile::fromJson(employeeRow("e1", R"({
        "national_id": "290", "date_of_birth": "1990-05-01", "emergency_contact_name": "أم",
        "emergency_contact_phone": "010", "address": "Cairo", "profile_photo_url": "p.jpg",
        "department": "warehouse", "job_title": "Keeper", "employment_type": "contract",
        "hire_date": "2024-02-01T22:30:00+02:00", "employee_status": "on_leave", "salary_model": "commission_only",
        "base_salary": 2500, "transportation_allowance": "100", "phone_allowance": 50.5, "housing_allowance": 0,
        "insurance_deduction": 10, "tax_deduction": 20, "commission_per_delivery": 5, "commission_per_ticket": 1,
        "commission_percentage": 2.5, "overtime_rate_per_hour": 0, "bank_name": "NBE", "bank_account_number": "123",
        "ewallet_number": "011", "work_start_time": "08:30", "work_end_time": "16:30", "work_days_per_week": 5,
        "day_off": "saturday", "annual_leave_balance": 14, "is_overtime_enabled": true,
        "unexcused_absence_deduction": 75, "absence_days_multiplier": 1.5,
        "late_deduction_rules": [{"delay_minutes": 15, "deduction": 25.0}], "notes": "n",
        "profile": {"full_name": "منى"}})"));
    // The expected text has no profile object, although the row had one: the nested name is read
    // but not written back. The bands come out just as they went in.
    EXPECT_THAT(full.toJson(), JsonIs(R"({"id": "e1", "profile_id": "p-e1", "national_id": "290",
        "date_of_birth": "1990-05-01", "emergency_contact_name": "أم", "emergency_contact_phone": "010",
        "address": "Cairo", "profile_photo_url": "p.jpg", "department": "warehouse", "job_title": "Keeper",
        "employment_type": "contract", "hire_date": "2024-02-01", "employee_status": "on_leave",
        "salary_model": "commission_only", "base_salary": 2500.0, "transportation_allowance": 100.0,
        "phone_allowance": 50.5, "housing_allowance": 0.0, "insurance_deduction": 10.0, "tax_deduction": 20.0,
        "commission_per_delivery": 5.0, "commission_per_ticket": 1.0, "commission_percentage": 2.5,
        "overtime_rate_per_hour": 0.0, "bank_name": "NBE", "bank_account_number": "123", "ewallet_number": "011",
        "work_start_time": "08:30", "work_end_time": "16:30", "work_days_per_week": 5, "day_off": "saturday",
        "annual_leave_balance": 14, "is_overtime_enabled": true, "unexcused_absence_deduction": 75.0,
        "absence_days_multiplier": 1.5, "late_deduction_rules": [{"delay_minutes": 15, "deduction": 25.0}],
        "notes": "n"})"));

    EmployeeProfile fresh = EmployeeProfile::fromJson(employeeRow());
    // An empty id marks an employee that has not been stored yet. toJson then leaves the member
    // out instead of sending an empty string, which the repository's create call relies on.
    fresh.id.clear();
    // Unset optionals such as national_id, notes and unexcused_absence_deduction are left out, not
    // written as null. Members with a default are written in full, so amounts appear as 0.0 and
    // the bands as an empty list.
    EXPECT_THAT(fresh.toJson(), JsonIs(R"({"profile_id": "p-e1", "department": "other", "employment_type": "full_time",
        "hire_date": "2024-02-01", "employee_status": "active", "salary_model": "salary_only", "base_salary": 0.0,
        "transportation_allowance": 0.0, "phone_allowance": 0.0, "housing_allowance": 0.0, "insurance_deduction": 0.0,
        "tax_deduction": 0.0, "commission_per_delivery": 0.0, "commission_per_ticket": 0.0,
        "commission_percentage": 0.0, "overtime_rate_per_hour": 0.0, "work_start_time": "09:00",
        "work_end_time": "17:00", "work_days_per_week": 6, "day_off": "friday", "annual_leave_balance": 21,
        "is_overtime_enabled": false, "absence_days_multiplier": 1.0, "late_deduction_rules": []})"));
}

// sameRecordAs compares a chosen set of members, not the whole record. Notes are outside the set
// and base_salary is inside it, so an edit of the notes alone goes unnoticed by code that compares
// this way.
TEST(HrModels, RecordsAreTheSameByTheirIdentityMembersOnly) {
    EXPECT_TRUE(EmployeeProfile::fromJson(employeeRow("e1", R"({"notes": "a"})"))
                    .sameRecordAs(EmployeeProfile::fromJson(employeeRow("e1", R"({"notes": "b"})"))));
    EXPECT_FALSE(EmployeeProfile::fromJson(employeeRow("e1", R"({"base_salary": 1})"))
                     .sameRecordAs(EmployeeProfile::fromJson(employeeRow("e1", R"({"base_salary": 2})"))));
    const AttendanceRecord onDuty = AttendanceRecord::fromJson(attendanceRow("a1", R"({"check_in_time": "2025-03-01T06:00:00Z"})"));
    const AttendanceRecord done = AttendanceRecord::fromJson(
        attendanceRow("a1", R"({"check_in_time": "2025-03-01T06:00:00Z", "check_out_time": "2025-03-01T14:00:00Z"})"));
    EXPECT_TRUE(onDuty.sameRecordAs(done));  // a check-out changes none of them
    // Records that count as the same must also hash the same, or a hash lookup would miss them. A
    // member added to one of the two functions has to be considered for the other.
    EXPECT_EQ(onDuty.recordHash(), done.recordHash());
    // A payroll's status is part of its identity, so approving a draft makes it a different record
    // under the same id.
    EXPECT_FALSE(MonthlyPayroll::fromJson(payrollRow("pr1", R"({"status": "draft"})"))
                     .sameRecordAs(MonthlyPayroll::fromJson(payrollRow("pr1", R"({"status": "approved"})"))));
}
