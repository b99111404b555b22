/*
 * Checks the admin side of HR in two ways: direct calls to the functions that count attendance,
 * format record lines and build payroll rows, and whole pages shown over a scripted backend. The
 * page tests queue their replies before the page is shown, because showing it starts the first
 * request, then wait for a visible state before they click or compare. Request counts are part of
 * the expectations, so an added or lost reload fails a test just as a wrong label does.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/hr_screen_fixture.h"
#include "features/hr/presentation/screens/admin/admin_attendance_dashboard.h"
#include "features/hr/presentation/screens/admin/admin_payroll_screen.h"
#include "features/hr/presentation/screens/admin/attendance_dashboard_rows.h"
#include "features/hr/presentation/screens/admin/payroll_statement_card.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "framework/view/lazy_list.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtWidgets/QCalendarWidget>

using namespace tarvo;

namespace attendance_and_payroll_test {

const QString attendancePath = u"/api/v1/hr/attendance"_s;
const QString employeesPath = u"/api/v1/hr/employees"_s;
const QString payrollPath = u"/api/v1/hr/payroll"_s;

// The value label is found inside its card because its key does not tell the cards apart. The text
// is returned as shown, sign included.
QString figure(QWidget* root, const char* key) {
    return findByKey<ThemedText>(findByKey(root, QString::fromLatin1(key)), u"app_stat_card_value"_s)->text();
}

QList<AttendanceRecord> records(const Json& rows) {
    QList<AttendanceRecord> list;
    for (const Json& row : rows) list << AttendanceRecord::fromJson(row);
    return list;
}

}  // namespace attendance_and_payroll_test

using namespace attendance_and_payroll_test;

TEST(AttendanceDashboardRules, CountsAndLinesFollowTodaysRecords) {
    const QList<EmployeeProfile> employees{EmployeeProfile::fromJson(employeeRow("e1", R"({"profile": {"full_name": "منى"}})")),
                                           EmployeeProfile::fromJson(employeeRow("e2", R"({"employee_status": "suspended"})")),
                                           EmployeeProfile::fromJson(employeeRow("e3"))};
    // The third record points at "zz", who is not in the list, to reach the name fallback.
    const QList<AttendanceRecord> today = records(Json::array(
        {attendanceRow("a1", R"({"employee_id": "e1", "status": "late", "is_late": true, "late_minutes": 12})"),
         attendanceRow("a2", R"({"employee_id": "e2", "status": "leave"})"),
         attendanceRow("a3", R"({"employee_id": "zz", "status": "absent"})")}));
    const AttendanceDashboardCounts counts = attendanceDashboardCounts(today, employees);
    EXPECT_EQ(counts.present, 2);  // the leave and the suspended employee count
    EXPECT_EQ(counts.late, 1);
    EXPECT_EQ(counts.absent, 0);
    // With no records, e1 and e3 are absent and the suspended e2 is left out. Above, the same 2
    // active employees minus 2 present give 0, and the "absent" record adds nothing.
    EXPECT_EQ(attendanceDashboardCounts({}, employees).absent, 2);
    EXPECT_EQ(attendanceDashboardCounts(today.mid(0, 2), {employees[1]}).absent, -2);  // kept below zero
    EXPECT_EQ(attendanceEmployeeName(today[0], employees), u"منى"_s);
    EXPECT_EQ(attendanceEmployeeName(today[2], employees), u"موظف"_s);
    EXPECT_EQ(attendanceEmployeeName(today[1], employees), u"موظف"_s);  // a record without a name

    // Record times arrive in UTC and are shown in local time. Cairo is two hours ahead on this
    // date, so 06:05Z reads 08:05; without a fixed zone the result would depend on the machine.
    const ScopedTimeZone cairo("Africa/Cairo");
    const auto lines = [](const char* extra) { return attendanceRecordLines(AttendanceRecord::fromJson(attendanceRow("a", extra))); };
    EXPECT_EQ(lines("{}"), QStringList{u"دخول: -"_s});
    EXPECT_EQ(lines(R"({"check_in_time": "2025-03-01T06:05:00Z", "check_out_time": "2025-03-01T14:30:00Z",
                        "total_hours": 8.4, "overtime_hours": 0.5})"),
              (QStringList{u"دخول: 08:05   خروج: 16:30"_s, u"ساعات العمل: 8.4 ساعة"_s, u"أوفر تايم: 0.5 ساعة"_s}));
    // Zero overtime gives no line, and a missing check-out drops its half of the first line, while
    // a missing check-in is shown as a dash.
    EXPECT_EQ(lines(R"({"check_in_time": "2025-03-01T06:05:00Z", "overtime_hours": 0})"), QStringList{u"دخول: 08:05"_s});
}

TEST_F(HrScreenTest, TheAttendanceDashboardLoadsTodayThenTheEmployees) {
    // The first load fails and the retry succeeds, so the test passes through the error view
    // before it sees a row.
    backend.on("GET", attendancePath)
        .reply(500, R"({"message": "down"})")
        .reply(200, dataAnswer(Json::array({attendanceRow("a1", R"({"is_late": true, "late_minutes": 7})")})));
    backend.on("GET", employeesPath).reply(200, dataAnswer(Json::array()));
    signInAdmin();
    auto* page = &show(new AdminAttendanceDashboard);
    auto* today = findByKey<AsyncValueFrame>(page, u"attendance-today-area"_s);
    ASSERT_TRUE(waitUntil([&] { return today->showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_EQ(errorTitle(today), u"Unable to load data"_s);
    EXPECT_EQ(backend.requestsTo("GET", attendancePath).value(0).queryValue(u"from"_s), u"2025-03-01"_s);
    EXPECT_EQ(requestsTo("GET", employeesPath), 1);  // both start at once
    click(findByKey(today, u"async_error"_s), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return page->list()->shownRows().size() == 1; }));
    EXPECT_EQ(figure(page, "attendance-count-present"), u"1"_s);
    EXPECT_EQ(figure(page, "attendance-count-late"), u"1"_s);
    // The employee list came back empty, so this is 0 active minus 1 present. For the same reason
    // the name below falls back to "Employee".
    EXPECT_EQ(figure(page, "attendance-count-absent"), u"-1"_s);
    QWidget* row = page->list()->shownRows().first();
    EXPECT_EQ(findByKey<ThemedText>(row, u"attendance-record-name"_s)->text(), u"Employee"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(row, u"attendance-record-late"_s)->label(), u"Late 7 min"_s);
    // The on-time chip exists in the row but is hidden for a late record, so its visibility is
    // checked and not its absence.
    EXPECT_FALSE(findByKey(row, u"attendance-record-on-time"_s)->isVisibleTo(row));

    click(page, u"attendance-refresh"_s);
    // The third request follows the failed load and the retry. A refresh rereads attendance alone.
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", attendancePath) == 3; }));
    EXPECT_EQ(requestsTo("GET", employeesPath), 1);
}

TEST(PayrollStatementRows, EveryAmountCarriesOneSignAndDeductionsAreNegated) {
    const ScopedLanguage english(u"en"_s);
    // The record sends neither allowances nor deductions, yet those rows stay in the statement.
    // The absence and late rows are left out until there is something to deduct, as in the second
    // record.
    const MonthlyPayroll quiet = MonthlyPayroll::fromJson(payrollRow("pr1", R"({"base_salary": 5000, "total_earnings": 5000,
        "net_salary": 5000})"));
    QStringList keys;
    for (const PayrollStatementRow& row : payrollStatementRows(quiet)) keys << row.key;
    EXPECT_EQ(keys, (QStringList{u"base"_s, u"allowances"_s, u"earnings"_s, u"deductions"_s, u"net"_s}));
    // Negating a zero deduction gives -0.0 in floating point, which must not print as "-0".
    EXPECT_EQ(signedPayrollAmount(-0.0), u"+0 EGP"_s);
    EXPECT_EQ(signedPayrollAmount(0), u"+0 EGP"_s);
    EXPECT_EQ(signedPayrollAmount(-150), u"-150 EGP"_s);
    EXPECT_EQ(signedPayrollAmount(4850.5), u"+4,850.5 EGP"_s);

    const MonthlyPayroll busy = MonthlyPayroll::fromJson(payrollRow("pr2", R"({"absence_deductions": 150, "days_absent": 2,
        "late_deductions": 20, "days_late": 3, "total_deductions": 170})"));
    const QList<PayrollStatementRow> rows = payrollStatementRows(busy);
    // Base, allowances and earnings take indexes 0 to 2, so the detail rows begin at 3. The
    // backend sends 150 as a positive number and the statement turns it into -150.
    EXPECT_EQ(rows[3].label, u"Absence deduction (2 days)"_s);
    EXPECT_EQ(rows[3].amount, -150);
    EXPECT_EQ(rows[4].label, u"Late deduction (3 times)"_s);
    EXPECT_EQ(rows.last().fontSize, 18);
}

TEST_F(HrScreenTest, ThePayrollPageCalculatesApprovesAndShowsTheSharedErrorLine) {
    // The list is read twice: empty at first, then after the calculation with one draft and one
    // approved record for the approval steps.
    backend.on("GET", payrollPath)
        .reply(200, dataAnswer(Json::array()))
        .reply(200, dataAnswer(Json::array({payrollRow("pr1", R"({"net_salary": 4000, "status": "draft",
                                                                  "employee": {"profile": {"full_name": "منى"}}})"),
                                            payrollRow("pr2", R"({"net_salary": 1000.5, "status": "approved"})")})));
    // Holding the answer keeps the calculation running, so the loading button and the hidden
    // action of the empty view can be checked before the state passes.
    ReplyGate calculation;
    backend.on("POST", u"/api/v1/hr/payroll/calculate-all"_s).reply(FakeReply(200, R"({"data": {"calculated": 2}})").heldBy(calculation));
    backend.on("POST", u"/api/v1/hr/payroll/pr1/approve"_s).reply(422, R"({"message": "Payroll already approved"})");
    signInAdmin();
    auto* page = &show(new AdminPayrollScreen);
    auto* area = findByKey<AsyncValueFrame>(page, u"payroll-area"_s);
    ASSERT_TRUE(waitUntil([&] { return area->showing() == AsyncValueFrame::Showing::empty; }));
    EXPECT_EQ(findByKey<AppButton>(page, u"payroll-month"_s)->text(), u"March 2025"_s);
    EXPECT_EQ(emptyMessage(area), u"Press \"Calculate Payroll\" and they will be made for you"_s);

    click(page, u"payroll-calculate"_s);
    EXPECT_EQ(lastSnack(), u"Calculating payroll..."_s);
    EXPECT_TRUE(findByKey<AppButton>(page, u"payroll-calculate"_s)->isLoading());
    EXPECT_FALSE(area->emptyView()->findChild<QWidget*>(u"app_empty_action"_s)->isVisibleTo(area->emptyView()));
    click(page, u"payroll-calculate"_s);  // disabled while it runs
    calculation.release();
    ASSERT_TRUE(waitUntil([&] { return page->list()->shownRows().size() == 2; }));
    EXPECT_EQ(requestsTo("POST", u"/api/v1/hr/payroll/calculate-all"_s), 1);
    // The total adds draft and approved records alike: 4000 + 1000.5.
    EXPECT_EQ(findByKey<ThemedText>(page, u"payroll-summary-net"_s)->text(), u"5,000.5 EGP"_s);
    EXPECT_EQ(findByKey<ThemedText>(page, u"payroll-summary-count"_s)->text(), u"2"_s);

    QWidget* draft = page->list()->shownRows().first();
    EXPECT_EQ(findByKey<AppStatusChip>(draft, u"statement-status"_s)->label(), u"Draft"_s);
    click(draft, u"statement-head"_s);
    // The row is fetched from the list on each try, and again for `draft` afterwards, so the test
    // does not hold on to a widget that unfolding may have replaced.
    ASSERT_TRUE(waitUntil([&] {
        auto* approve = page->list()->shownRows().first()->findChild<AppButton*>(u"statement-approve"_s);
        return approve && approve->isVisible();
    }));
    draft = page->list()->shownRows().first();
    EXPECT_EQ(findByKey<ThemedText>(draft, u"statement-row-deductions-amount"_s)->text(), u"+0 EGP"_s);
    click(draft, u"statement-approve"_s);
    auto* errorLine = findByKey<ThemedText>(page, u"payroll-error-line"_s);
    ASSERT_TRUE(waitUntil([&] { return errorLine->isVisible(); }));
    EXPECT_EQ(errorLine->text(), u"The operation did not finish: Payroll already approved"_s);
    // The two are the first load and the reload after the calculation.
    EXPECT_EQ(requestsTo("GET", payrollPath), 2);  // a failure reloads nothing

    QWidget* approved = page->list()->shownRows().last();
    click(approved, u"statement-head"_s);
    QCoreApplication::processEvents();
    // An approved statement has no approve button at all when unfolded, hence a null pointer and
    // not a hidden widget.
    EXPECT_EQ(page->list()->shownRows().last()->findChild<AppButton*>(u"statement-approve"_s), nullptr);
}

TEST_F(HrScreenTest, PickingADaySelectsItsMonthWithinTheRangeAndShowsTheLoadingView) {
    ReplyGate later;
    // The reply for the picked month is held, so the loading view can be seen in place of the
    // earlier month's row.
    backend.on("GET", payrollPath)
        .reply(200, dataAnswer(Json::array({payrollRow("pr1")})))
        .reply(FakeReply(200, dataAnswer(Json::array())).heldBy(later));
    signInAdmin();
    auto* page = &show(new AdminPayrollScreen);
    ASSERT_TRUE(waitUntil([&] { return page->list()->shownRows().size() == 1; }));
    click(page, u"payroll-month"_s);
    AppDialog* picker = waitForOpenDialog(*page->window());
    auto* calendar = findByKey<QCalendarWidget>(picker, u"payroll-month-picker-calendar"_s);
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    // The range ends at the clock's date, so later months cannot be picked.
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 1));
    calendar->setSelectedDate(QDate(2024, 7, 19));
    click(picker, u"payroll-month-picker-ok"_s);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", payrollPath) == 2; }));
    // The day is dropped: 19 July is sent as the first of July.
    EXPECT_EQ(backend.requests().last().queryValue(u"payroll_month"_s), u"2024-07-01"_s);
    EXPECT_EQ(findByKey<AsyncValueFrame>(page, u"payroll-area"_s)->showing(), AsyncValueFrame::Showing::loading);
    EXPECT_EQ(findByKey<AppButton>(page, u"payroll-month"_s)->text(), u"July 2024"_s);
    later.release();
    EXPECT_TRUE(waitUntil([&] { return findByKey<AsyncValueFrame>(page, u"payroll-area"_s)->showing() ==
                                       AsyncValueFrame::Showing::empty; }));
}
