/*
 * Tests the staff directory from its plain rules up to the screen and its form. The rule tests
 * call grouping, number, time and record functions directly, with no screen. The screen tests go
 * through open(), which registers the backend answers, signs in and waits for the list; the form
 * is then opened on that screen, filled in by widget key and judged by the request body it sends.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/hr_screen_fixture.h"
#include "features/hr/presentation/screens/admin/admin_employee_list_screen.h"
#include "features/hr/presentation/screens/admin/employee_form_rules.h"
#include "features/hr/presentation/screens/admin/staff_directory_rules.h"
#include "framework/view/lazy_list.h"
#include "framework/view/row_when_wide.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTimeEdit>

using namespace tarvo;

namespace staff_directory_test {

const QString directoryPath = u"/api/v1/hr/employees"_s;

// Each test calls open() first: until then screen is null, and openForm() and the lookups depend
// on it.
class StaffDirectoryTest : public HrScreenTest {
protected:
    AdminEmployeeListScreen* screen = nullptr;

    // Answers are registered before the screen is shown, since it starts reading at once. The
    // ASSERT inside leaves only this helper when it fails, not the calling test.
    void open(const Json& employees, QSize size = {1100, 900}) {
        backend.on("GET", directoryPath).reply(200, dataAnswer(employees));
        // The two accounts cover both label cases: p7 has a name and phone with spaces to trim, p8
        // has neither.
        backend.on("GET", u"/api/v1/profiles"_s).reply(200, dataAnswer(Json::array({
            {{"id", "p7"}, {"role", "courier"}, {"is_active", true}, {"full_name", "  سعيد  "}, {"phone", " 010 "}},
            {{"id", "p8"}, {"role", "hub_manager"}, {"is_active", true}}})));
        signInAdmin();
        screen = &show(new AdminEmployeeListScreen, size);
        ASSERT_TRUE(waitUntil([&] {
            // Empty counts as loaded too, because some tests open the directory with no employees.
            const auto showing = findByKey<AsyncValueFrame>(screen, u"staff-area"_s)->showing();
            return showing == AsyncValueFrame::Showing::data || showing == AsyncValueFrame::Showing::empty;
        }));
    }
    // Without an argument the form adds a new employee; with a profile it edits that one.
    AppDialog* openForm(const std::optional<EmployeeProfile>& editing = std::nullopt) {
        screen->openForm(editing);
        return waitForOpenDialog(*screen->window());
    }
    // Takes the latest matching request and needs at least one, so wait for the request before
    // calling this.
    Json sentBody(const char* method, const QString& path) const {
        return jsonOf(backend.requestsTo(method, path).last().body);
    }
};

}  // namespace staff_directory_test

using namespace staff_directory_test;

// Entries form one flat list in which a heading comes before its members. Here e3 moves up beside
// e1, because warehouse was met first, and operations follows with e2 alone.
TEST(StaffDirectoryRules, GroupsKeepTheOrderTheirDepartmentFirstComesIn) {
    QList<EmployeeProfile> employees;
    for (const auto& [id, department] : {std::pair{"e1", "warehouse"}, {"e2", "operations"}, {"e3", "warehouse"}})
        employees << EmployeeProfile::fromJson(
            employeeRow(id, (R"({"department": ")" + std::string(department) + R"("})").c_str()));
    const QList<StaffDirectoryEntry> entries = staffDirectoryEntries(employees);
    QStringList shown;
    for (const StaffDirectoryEntry& entry : entries)
        shown << (entry.isHeading ? departmentHeading(entry.department, entry.members) : entry.employee.id);
    EXPECT_EQ(shown, (QStringList{u"المخزن (2)"_s, u"e1"_s, u"e3"_s, u"التشغيل (1)"_s, u"e2"_s}));

    // Only e1 stays active, yet all three salaries are summed: 1000 + 2500.5 + 300 = 3800.5.
    employees[1].employeeStatus = EmployeeStatus::suspended;
    employees[2].employeeStatus = EmployeeStatus::terminated;
    employees[0].baseSalary = 1000;
    employees[1].baseSalary = 2500.5;
    employees[2].baseSalary = 300;
    const StaffSummary summary = staffSummary(employees);
    EXPECT_EQ(summary.total, 3);
    EXPECT_EQ(summary.active, 1);
    EXPECT_EQ(summary.baseSalaries, 3800.5);  // every status counts

    // Leading spaces are skipped. A blank or absent name gives the same Arabic letter as the first
    // example, so the last two checks are the ones that show the fallback.
    EXPECT_EQ(employeeBadgeLetter(u"  منى"_s), u"م"_s);
    EXPECT_EQ(employeeBadgeLetter(u"Omar"_s), u"O"_s);
    EXPECT_EQ(employeeBadgeLetter(u"   "_s), u"م"_s);
    EXPECT_EQ(employeeBadgeLetter(std::nullopt), u"م"_s);
}

// An amount and a whole number are read by different rules, so each text is tried with both.
TEST(EmployeeFormRules, NumbersTimesAndLabelsReadAsTheFormShowsThem) {
    const struct {
        const char* name;
        QString text;
        std::optional<double> amount;
        std::optional<qint64> integer;
    } numbers[] = {
        {"ASCII digits", u"2500"_s, 2500, 2500},
        {"Arabic-Indic digits", u"٢٥٠٠"_s, 2500, 2500},
        {"Persian digits and the Arabic decimal mark", u"۱۲٫۵"_s, 12.5, std::nullopt},
        {"thousands", u"1,500"_s, 1500, std::nullopt},
        {"letters", u"six"_s, std::nullopt, std::nullopt},
        {"a fraction of a day", u"5.5"_s, 5.5, std::nullopt},
        {"not a number", u"nan"_s, std::nullopt, std::nullopt},
    };
    // A thousands comma is accepted in an amount but not in a whole number: 1,500 gives 1500 for
    // the first and nothing for the second. The text nan must be refused explicitly, as Qt's own
    // number parsing accepts it.
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(employeeFormAmount(n.text), n.amount);
        EXPECT_EQ(employeeFormInteger(n.text), n.integer);
    }
    // Amounts are written with at least one decimal, so zero fills a field as 0.0.
    EXPECT_EQ(employeeFormAmountText(0), u"0.0"_s);
    EXPECT_EQ(employeeFormAmountText(2500.5), u"2500.5"_s);

    // Stored times may lack a leading zero or carry seconds, and both are normalised to HH:mm.
    // Text without a colon, with letters in the hour, or empty becomes 09:00.
    const struct {
        QString stored;
        QString saved;
    } times[] = {{u"8:30"_s, u"08:30"_s}, {u"17:05:00"_s, u"17:05"_s}, {u"0830"_s, u"09:00"_s},
                 {u"8h:30"_s, u"09:00"_s}, {QString(), u"09:00"_s}};
    for (const auto& t : times) EXPECT_EQ(formatWorkTime(parseWorkTime(t.stored)), t.saved) << t.stored.toStdString();

    // Parts are trimmed and joined by a dot. A missing name gets a placeholder and a blank phone
    // is left out together with its dot.
    EXPECT_EQ(eligibleProfileLabel(Json{{"full_name", "  سعيد "}, {"role", "courier"}, {"phone", " 010 "}}),
              u"سعيد · مندوب · 010"_s);
    EXPECT_EQ(eligibleProfileLabel(Json{{"role", "finance"}, {"phone", "  "}}), u"موظف من غير اسم · موظف"_s);
}

// Starts from a stored record with many fields set, changes three form fields and compares the
// whole body, so a field lost on the way through the form would show up here.
TEST(EmployeeFormRules, TheSavedRecordKeepsWhatTheFormDoesNotEdit) {
    const EmployeeProfile stored = EmployeeProfile::fromJson(employeeRow("e1", R"({
        "transportation_allowance": 300, "phone_allowance": 50, "housing_allowance": 1000,
        "commission_per_delivery": 5, "commission_per_ticket": 2, "commission_percentage": 1.5,
        "national_id": "290", "bank_name": "NBE", "notes": "n", "day_off": "saturday", "annual_leave_balance": 14,
        "work_start_time": "8:30", "overtime_rate_per_hour": 40, "unexcused_absence_deduction": 70,
        "late_deduction_rules": [{"delay_minutes": 15, "deduction": 25.0}], "profile": {"full_name": "منى"}})"));
    // The form holds its numbers as text, which is why the stored 70 reads as 70.0 and why the
    // edits below are strings.
    EmployeeFormValues form = employeeFormValues(stored);
    EXPECT_EQ(form.unexcusedAbsenceDeduction, u"70.0"_s);
    // This does not parse as a whole number; the body still carries 6 and the save is not refused.
    form.workDaysPerWeek = u"six"_s;
    form.baseSalary = u"٤٥٠٠"_s;
    // Clearing the field removes the stored 70: the key is missing from the body, neither kept nor
    // sent as zero.
    form.unexcusedAbsenceDeduction = u"  "_s;
    // The date argument is invalid on purpose of no use here: hire_date stays the stored
    // 2024-02-01. The identity number, bank, notes and profile name are in the record but not in
    // the body that toJson writes.
    const Json body = employeeFromForm(form, stored, QDateTime()).toJson();
    EXPECT_THAT(body, JsonIs(R"({"id": "e1", "profile_id": "p-e1", "department": "other", "job_title": "",
        "employment_type": "full_time", "hire_date": "2024-02-01", "employee_status": "active",
        "salary_model": "salary_only", "base_salary": 4500.0, "transportation_allowance": 300.0,
        "phone_allowance": 50.0, "housing_allowance": 1000.0, "insurance_deduction": 0.0, "tax_deduction": 0.0,
        "commission_per_delivery": 5.0, "commission_per_ticket": 2.0, "commission_percentage": 1.5,
        "overtime_rate_per_hour": 40.0, "work_start_time": "08:30", "work_end_time": "17:00",
        "work_days_per_week": 6, "day_off": "saturday", "annual_leave_balance": 14, "is_overtime_enabled": false,
        "absence_days_multiplier": 1.0, "late_deduction_rules": [{"delay_minutes": 15, "deduction": 25.0}]})"));
}

TEST_F(StaffDirectoryTest, TheDirectoryShowsItsSummaryAndGroupedCards) {
    // The three rows differ in their names: given, missing and only spaces. The warehouse rows are
    // split by another department, so the list has to regroup them.
    open(Json::array({employeeRow("e1", R"({"department": "warehouse", "base_salary": 3000, "job_title": "أمين",
                                             "profile": {"full_name": "منى"}})"),
                      employeeRow("e2", R"({"department": "operations", "employee_status": "suspended",
                                             "base_salary": 2000.5, "salary_model": "commission_only"})"),
                      employeeRow("e3", R"({"department": "warehouse", "profile": {"full_name": "  "}})")}));
    EXPECT_EQ(findByKey<ThemedText>(screen, u"app_stat_card_value"_s)->text(), u"3"_s);
    EXPECT_TRUE(findByKey(screen, u"staff-summary"_s)->findChild<RowWhenWide*>()->isRow());
    QStringList rows;
    // Walks the list's rows in order and turns each into one line of text, so order, grouping and
    // contents are checked in a single comparison.
    forEachRow(screen->list(), [&](QWidget* row, int) {
        const auto* heading = row->findChild<ThemedText*>(u"staff-group-heading"_s);
        // A row can hold the heading and the card parts at once, so visibility tells which one it
        // shows. isVisibleTo(row) asks only about the part within its row, whether or not the row
        // itself is on screen.
        if (heading && heading->isVisibleTo(row)) {
            rows << heading->text();
            return;
        }
        const QString job = findByKey<ThemedText>(row, u"staff-card-job"_s)->isVisibleTo(row)
                                ? u" / "_s + findByKey<ThemedText>(row, u"staff-card-job"_s)->text()
                                : QString();
        rows << findByKey<ThemedText>(row, u"staff-card-name"_s)->text() + job + u" / "_s +
                    findByKey<ThemedText>(row, u"staff-card-pay"_s)->text();
    });
    // A missing name reads Employee, while the name of two spaces is shown as it is, hence the
    // blanks at the start of the third line.
    EXPECT_EQ(rows, (QStringList{u"Warehouse (2)"_s, u"منى / أمين / Salary Only · 3,000 EGP"_s, u"   / Salary Only · 0 EGP"_s,
                                 u"Operations (1)"_s, u"Employee / Commission Only · 2,000.5 EGP"_s}));
}

// The added 2 * 16 is width the cards do not get: a window of 831 leaves them 799 and they stack,
// one of 832 leaves 800 and they sit in a row.
TEST_F(StaffDirectoryTest, TheSummaryStacksBelow800Pixels) {
    open(Json::array({employeeRow()}), {799 + 2 * 16, 900});
    auto* cards = findByKey(screen, u"staff-summary"_s)->findChild<RowWhenWide*>();
    ASSERT_NE(cards, nullptr);
    EXPECT_FALSE(cards->isRow());
    screen->resize(800 + 2 * 16, 900);
    QCoreApplication::processEvents();
    // Looked up again and not read through cards, so the check holds even if the resize replaces
    // the widget.
    EXPECT_TRUE(findByKey(screen, u"staff-summary"_s)->findChild<RowWhenWide*>()->isRow());
}

// Follows one new employee through the whole form: a refused save with no account chosen, then the
// fields, the clock dialog, the request body and the reload of the directory.
TEST_F(StaffDirectoryTest, AddingPicksAnAccountAndSavesTheFormsValues) {
    open(Json::array());
    auto* area = findByKey<AsyncValueFrame>(screen, u"staff-area"_s);
    EXPECT_EQ(emptyTitle(area), u"No Employees Yet"_s);
    backend.on("POST", directoryPath).reply(200, dataAnswer(employeeRow("e7")));
    AppDialog* dialog = openForm();
    // The picker appears only once the accounts have been read, so it cannot be looked up right
    // after the form opens.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QComboBox*>(u"employee-form-employee"_s) != nullptr; }));
    auto* picker = findByKey<QComboBox>(dialog, u"employee-form-employee"_s);
    EXPECT_EQ(picker->itemText(0), u"سعيد · Courier · 010"_s);
    // Nobody is chosen in advance. Saving now must show the error under the field and send
    // nothing.
    EXPECT_EQ(picker->currentIndex(), -1);
    auto* save = findByKey<AppButton>(dialog, u"employee-form-save"_s);
    click(save);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"employee-form-employee-error"_s)->text(), u"Choose the employee"_s);
    EXPECT_EQ(requestsTo("POST", directoryPath), 0);

    // Picks p8, the hub manager. No step here sets a department, so the operations in the body is
    // filled in by the form.
    picker->setCurrentIndex(1);
    findByKey<QLineEdit>(dialog, u"employee-form-base-salary"_s)->setText(u"٣٥٠٠"_s);
    findByKey<QLineEdit>(dialog, u"employee-form-work-days"_s)->setText(u"five"_s);
    // The new band is left as it is, which is why the body carries a rule with zero delay and zero
    // deduction.
    click(dialog, u"employee-form-add-band"_s);
    click(dialog, u"employee-form-work-end"_s);
    AppDialog* clock = nullptr;
    // The form and the clock are both open dialogs in this window, so the clock is found as the
    // visible one that is not the form.
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : screen->window()->findChildren<AppDialog*>())
            if (open != dialog && open->isVisible()) clock = open;
        return clock != nullptr;
    }));
    auto* time = findByKey<QTimeEdit>(clock, u"employee-form-work-end-picker-time"_s);
    EXPECT_EQ(time->time(), QTime(17, 0));
    time->setTime(QTime(18, 15));
    click(clock, u"employee-form-work-end-picker-ok"_s);
    // The button shows the new time once the clock has handed it back. Saving before that could
    // still send 17:00.
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(dialog, u"employee-form-work-end"_s)->text() == u"6:15 PM"_s; }));
    click(save);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", directoryPath) == 1; }));
    const Json body = sentBody("POST", directoryPath);
    // A new record has no id yet, so the key is left out altogether.
    EXPECT_FALSE(body.contains("id"));
    EXPECT_EQ(body["profile_id"], "p8");
    EXPECT_EQ(body["department"], "operations");
    EXPECT_EQ(body["base_salary"], 3500.0);
    // The typed word is not a number and there is no stored record to fall back on, so this 6 is
    // the form's default.
    EXPECT_EQ(body["work_days_per_week"], 6);
    // The test never touches the hire date or the start time; both are the form's own starting
    // values.
    EXPECT_EQ(body["hire_date"], "2025-03-01");
    EXPECT_EQ(body["work_start_time"], "09:00");
    EXPECT_EQ(body["work_end_time"], "18:15");
    EXPECT_FALSE(body.contains("unexcused_absence_deduction"));
    EXPECT_THAT(body["late_deduction_rules"], JsonIs(R"([{"delay_minutes": 0, "deduction": 0.0}])"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Employee added"_s; }));
    const auto directoryReads = [&] {  // the eligible accounts read the same path by pages
        int reads = 0;
        // Adds one for a request without a query string and nothing for the others, which leaves
        // out the paged reads.
        for (const RecordedRequest& request : backend.requestsTo("GET", directoryPath)) reads += request.rawQueryString.isEmpty();
        return reads;
    };
    EXPECT_TRUE(waitUntil([&] { return directoryReads() == 2; }));  // the directory reloads
}

TEST_F(StaffDirectoryTest, WithNobodyToAddTheSaveStaysDisabledAndAFailedListSaysWhy) {
    open(Json::array());
    // Drops the accounts that open() registered, so the form finds only the empty list.
    backend.on("GET", u"/api/v1/profiles"_s).clear().reply(200, dataAnswer(Json::array()));
    AppDialog* dialog = openForm();
    auto* save = findByKey<AppButton>(dialog, u"employee-form-save"_s);
    // The picker is there even with no accounts, so its presence marks the end of loading. Only
    // then does a disabled save mean that there is nobody to add.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QComboBox*>(u"employee-form-employee"_s) != nullptr; }));
    EXPECT_FALSE(save->isEnabled());
    // Closes the first form so that the next lookup finds the second one.
    click(dialog, u"employee-form-cancel"_s);

    backend.on("GET", u"/api/v1/profiles"_s).clear().reply(503, R"({"message": "down"})");
    dialog = openForm();
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<ThemedText*>(u"employee-form-eligible-error"_s) != nullptr; }));
    // Only the start is compared, since the reason for the failure follows it.
    EXPECT_TRUE(findByKey<ThemedText>(dialog, u"employee-form-eligible-error"_s)->text().startsWith(u"Could not load the employees' names: "_s));
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"employee-form-save"_s)->isEnabled());
    EXPECT_EQ(requestsTo("GET", u"/api/v1/profiles"_s), 2);  // each form reads the accounts afresh
}

TEST_F(StaffDirectoryTest, AnEditSendsTheRecordBackWithItsAllowancesAndAFailureKeepsTheForm) {
    // One time needs its zero added and the other cannot be read: 8:30 goes out as 08:30 and the
    // word late as 09:00.
    const Json stored = employeeRow("e1", R"({"transportation_allowance": 300, "commission_per_delivery": 5,
        "work_start_time": "8:30", "work_end_time": "late", "bank_name": "NBE", "profile": {"full_name": "منى"}})");
    open(Json::array({stored}));
    // Keeps the first save unanswered, so the second click and the disabled cancel button can be
    // checked while it runs.
    ReplyGate gate;
    backend.on("PATCH", u"/api/v1/hr/employees/e1"_s)
        .reply(FakeReply(500, R"({"message": "boom"})").heldBy(gate))
        .reply(200, dataAnswer(stored));
    AppDialog* dialog = openForm(EmployeeProfile::fromJson(stored));
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"employee-form-name"_s)->text(), u"منى"_s);
    EXPECT_NE(dialog->findChild<QComboBox*>(u"employee-form-status"_s), nullptr);
    auto* salary = findByKey<QLineEdit>(dialog, u"employee-form-base-salary"_s);
    EXPECT_EQ(salary->text(), u"0.0"_s);
    salary->setText(u"4200"_s);
    auto* save = findByKey<AppButton>(dialog, u"employee-form-save"_s);
    EXPECT_EQ(save->text(), u"Save Changes"_s);
    click(save);
    // Comes while the first save is still held, and must not send a second request.
    click(save);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("PATCH", u"/api/v1/hr/employees/e1"_s) == 1; }));
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"employee-form-cancel"_s)->isEnabled());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"The employee details were not saved. Try again."_s; }));
    // After a failure the form stays open with the typed salary, and cancel works again, so
    // nothing has to be entered twice.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(salary->text(), u"4200"_s);
    EXPECT_TRUE(findByKey<AppButton>(dialog, u"employee-form-cancel"_s)->isEnabled());
    // Read before the retry, so this is the body of the failed save. The allowance and the
    // commission come from the stored record, not from anything typed here.
    const Json body = sentBody("PATCH", u"/api/v1/hr/employees/e1"_s);
    EXPECT_EQ(body["transportation_allowance"], 300.0);
    EXPECT_EQ(body["commission_per_delivery"], 5.0);
    EXPECT_EQ(body["work_start_time"], "08:30");
    EXPECT_EQ(body["work_end_time"], "09:00");
    EXPECT_FALSE(body.contains("bank_name"));
    // The same form is saved again without changes and now gets the second reply, the 200.
    click(save);
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Employee details updated"_s; }));
}
