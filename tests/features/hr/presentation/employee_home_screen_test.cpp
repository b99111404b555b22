/*
 * Drives the employee's home screen from sign-in to recorded attendance, with the backend, camera
 * and location all faked. A press on the card's button asks for the position, then a selfie,
 * uploads the photo, posts the check-in or check-out with the uploaded path, and reads today's
 * record again; the tests stop this chain at different steps and check that nothing later was
 * sent. SetUp() scripts a working answer for the routes in use, and a test that needs another one
 * clears the route first. What the card shows follows the attendance reply, so changing that reply
 * moves the card to its next state.
 */
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/hr/hr_screen_fixture.h"
#include "features/hr/presentation/screens/employee/employee_attendance_tab.h"
#include "features/hr/presentation/screens/employee/employee_home_screen.h"
#include "features/hr/presentation/screens/employee/widgets/employee_payroll_card.h"
#include "features/hr/presentation/screens/employee/widgets/month_summary.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/async/launch.h"
#include "framework/platform/location_plugin.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>

using namespace tarvo;

namespace employee_home_test {

// The month tiles read their records from this path too, so a reply scripted here can feed both
// the card and the tiles.
const QString todayPath = u"/api/v1/hr/attendance"_s;
const QString uploadPath = u"/api/v1/storage/attendance_photos/upload"_s;
const QString checkInPath = u"/api/v1/hr/attendance/check-in"_s;
const QString checkOutPath = u"/api/v1/hr/attendance/check-out"_s;

// `screen` stays null until open() or the test itself shows a page, and action(), heading() and
// press() use it without a check, so they must come after that.
class EmployeeHomeTest : public HrScreenTest {
protected:
    EmployeeHomeScreen* screen = nullptr;
    // Points at the route held by the fake backend, so a test can swap the attendance reply even
    // while the screen is open.
    FakeRoute* attendance = nullptr;

    void SetUp() override {
        HrScreenTest::SetUp();
        // The record has a department code, a job title and a name because the greeting is built
        // from these three. Its id "e1" is the one later expected in the check-in body.
        backend.on("GET", u"/api/v1/employees/mine"_s)
            .reply(200, dataAnswer(employeeRow("e1", R"({"department": "warehouse", "job_title": "أمين مخزن",
                                                          "profile": {"full_name": "منى"}})")));
        attendance = &backend.on("GET", todayPath);
        attendance->reply(200, dataAnswer(Json::array()));
        backend.on("GET", u"/api/v1/hr/payslips/mine"_s).reply(200, dataAnswer(Json::array()));
        backend.on("POST", uploadPath).reply(200, R"({"data": {"path": "attendance_photos/e1_1.jpg"}})");
        backend.on("POST", checkInPath).reply(200, R"({"data": {"id": "a9"}})");
        backend.on("POST", checkOutPath).reply(200, R"({"data": {}})");
    }

    // Signs in with a known company and returns once the attendance card is visible, so replies
    // for the first load must be scripted before the call. ASSERT_TRUE leaves just this function
    // when it fails; the calling test runs on.
    void open(std::vector<ProviderOverride> more = {}, QSize size = {1000, 900}) {
        more.push_back(currentShippingCompanyProvider.overrideWithValue(
            std::optional<ShippingCompany>(ShippingCompany{.id = u"co1"_s, .name = u"Nile Express"_s})));
        signInAs(branchUser(UserRole::employee), std::move(more));
        screen = &show(new EmployeeHomeScreen, size);
        ASSERT_TRUE(waitUntil([&] {
            auto* heading = screen->findChild<ThemedText*>(u"attendance-card-heading"_s);
            return heading && heading->isVisible();
        }));
    }
    // Null when the card has no button, as after a completed workday. It is looked up anew on each
    // call, because the button may be another widget once the card changes state.
    PaintedButton* action() const { return screen->findChild<PaintedButton*>(u"attendance-card-action"_s); }
    QString heading() const { return findByKey<ThemedText>(screen, u"attendance-card-heading"_s)->text(); }
    // Waits for the button of the card now shown, then presses it.
    void press() {
        ASSERT_TRUE(waitUntil([&] { return action() && action()->isVisible(); }));
        click(action());
    }
    AppDialog* openDialog() {
        AppDialog* found = nullptr;
        for (AppDialog* dialog : screen->window()->findChildren<AppDialog*>())
            if (dialog->isVisible()) found = dialog;
        return found;
    }
};

}  // namespace employee_home_test

using namespace employee_home_test;

TEST_F(EmployeeHomeTest, ThreeTabsAreBuiltAtOnceAndTheAppBarNamesTheCompany) {
    open();
    auto* tabs = findByKey<QStackedWidget>(screen, u"employee-tabs"_s);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentIndex(), EmployeeHomeScreen::attendance);
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", u"/api/v1/hr/payslips/mine"_s) == 1; }));  // payroll loads at once
    click(screen, u"employee-tab-requests"_s);
    EXPECT_EQ(tabs->currentIndex(), EmployeeHomeScreen::requests);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"employee-requests-text"_s)->text(),
              u"Leave and advance requests are not available yet. Please contact your company's administration."_s);
    click(screen, u"employee-tab-payroll"_s);
    EXPECT_EQ(tabs->currentIndex(), EmployeeHomeScreen::payroll);
    // The payroll page is at index 2 of the stack, and its empty reply from SetUp() leads to the
    // empty view.
    EXPECT_TRUE(waitUntil([&] { return emptyTitle(tabs->widget(2)) == u"No Payroll Records Yet"_s; }));
    click(screen, u"employee-tab-attendance"_s);
    EXPECT_EQ(requestsTo("GET", u"/api/v1/employees/mine"_s), 1);  // kept, not read again
    EXPECT_EQ(findByKey<ThemedText>(screen, u"employee-app-bar-company"_s)->text(), u"Nile Express"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"employee-greeting-name"_s)->text(), u"Welcome, منى"_s);
    // The department code "warehouse" is shown as a translated label, while the job title passes
    // through as the backend sent it.
    EXPECT_EQ(findByKey<ThemedText>(screen, u"employee-greeting-role"_s)->text(), u"Warehouse • أمين مخزن"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"employee-greeting-date"_s)->text(), u"Saturday, 1 March 2025"_s);
}

TEST_F(EmployeeHomeTest, TheAppBarSaysShippingCompanyOnlyWhileNoCompanyIsKnown) {
    // The generic line stands in for a missing company, not for a missing name: a company that is
    // known but unnamed leaves the line empty.
    const struct {
        const char* name;
        std::optional<ShippingCompany> company;
        QString line;
    } cases[] = {
        {"no company", std::nullopt, u"Shipping Company"_s},
        {"a company without a name", ShippingCompany{.id = u"co1"_s}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Signs in directly, since open() would add its own company override.
        signInAs(branchUser(UserRole::employee), {currentShippingCompanyProvider.overrideWithValue(c.company)});
        screen = &show(new EmployeeHomeScreen);
        EXPECT_TRUE(waitUntil([&] { return findByKey<ThemedText>(screen, u"employee-app-bar-company"_s)->text() == c.line; }));
    }
}

TEST_F(EmployeeHomeTest, TheAccountMenuOffersTheGuidesThePrivacyPolicyAndSignOutBelowADivider) {
    open();
    auto* menu = findByKey<AppActionCluster>(screen, u"employee-account-menu"_s);
    ASSERT_NE(menu->overflowMenu(), nullptr);
    QStringList entries;
    // A separator is an action of the menu as well, so it is written as "---" to pin its place
    // just above the sign-out entry.
    for (QAction* entry : menu->overflowMenu()->actions()) entries << (entry->isSeparator() ? u"---"_s : entry->text());
    EXPECT_EQ(entries, (QStringList{u"Training & Guides"_s, u"Privacy Policy"_s, u"---"_s, u"Sign Out"_s}));
    EXPECT_EQ(menu->overflowButton()->toolTip(), u"Account & Privacy"_s);
}

TEST_F(EmployeeHomeTest, WithoutAnEmployeeRecordTheAccountIsNotActivatedAndCanBeLookedUpAgain) {
    // clear() drops the employee record scripted in SetUp(); otherwise the first lookup would
    // succeed. The 404 must lead to the empty view, not the error view, and the second reply
    // answers the lookup started from there.
    backend.on("GET", u"/api/v1/employees/mine"_s).clear().reply(404, R"({"message": "none"})").reply(200, dataAnswer(employeeRow()));
    signInAs(branchUser(UserRole::employee));
    screen = &show(new EmployeeHomeScreen);
    auto* area = findByKey<AsyncValueFrame>(screen, u"employee-profile-area"_s);
    ASSERT_TRUE(waitUntil([&] { return area->showing() == AsyncValueFrame::Showing::empty; }));
    EXPECT_EQ(emptyTitle(area), u"Employee Account Not Activated Yet"_s);
    EXPECT_EQ(emptyMessage(area), u"Ask the administration to link your account to your employee file."_s);
    click(area, u"app_empty_action"_s);
    ASSERT_TRUE(waitUntil([&] { return action() != nullptr; }));
    EXPECT_EQ(requestsTo("GET", u"/api/v1/employees/mine"_s), 2);
}

TEST_F(EmployeeHomeTest, TodaysCardShowsReadyOnDutyOrCompleted) {
    // The card's state rests on the two times, not on whether a record exists: a record without a
    // check-in still reads as ready. In Cairo's time 06:15Z is 08:15 and 14:00Z is 16:00.
    const struct {
        const char* name;
        const char* record;
        QString heading;
        QString button;  // empty: no button
        QStringList facts;
    } cases[] = {
        {"no record", nullptr, u"Ready to Check In?"_s, u"Check In"_s, {}},
        {"a record without a check-in", "{}", u"Ready to Check In?"_s, u"Check In"_s, {}},
        {"checked in", R"({"check_in_time": "2025-03-01T06:15:00Z"})", u"Checked In — On Duty"_s, u"Check Out"_s,
         {u"08:15"_s}},
        {"checked out", R"({"check_in_time": "2025-03-01T06:15:00Z", "check_out_time": "2025-03-01T14:00:00Z",
           "total_hours": 7.5, "is_late": true, "late_minutes": 15})",
         u"Workday Completed"_s, QString(), {u"08:15"_s, u"16:00"_s, u"7.5"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply must be in place before open(), which starts the first load. A null `record`
        // means an empty list, whereas "{}" means a row with no times in it.
        attendance->clear().reply(200, dataAnswer(c.record ? Json::array({attendanceRow("a1", c.record)}) : Json::array()));
        open();
        ASSERT_TRUE(waitUntil([&] { return heading() == c.heading; }));
        EXPECT_EQ(action() ? action()->text() : QString(), c.button);
        QStringList facts;
        // Facts that the card does not have are skipped, so the list also proves which ones are
        // missing. The keys run in the order in, out, hours, and the expected lists follow it.
        for (const char* key : {"attendance-fact-in-value", "attendance-fact-out-value", "attendance-fact-hours-value"})
            if (auto* fact = screen->findChild<ThemedText*>(QString::fromLatin1(key))) facts << fact->text();
        EXPECT_EQ(facts, c.facts);
        auto* late = screen->findChild<QWidget*>(u"attendance-card-late"_s);
        // The late mark belongs to the last case, the one record with is_late set. The string_view
        // makes this a comparison of text and not of pointers.
        EXPECT_EQ(late != nullptr, c.name == std::string_view("checked out"));
    }
}

TEST_F(EmployeeHomeTest, ACheckInUploadsTheSelfieThenRecordsThePositionAndReloadsToday) {
    open();
    // The first load has already seen an empty list, so the card can reach "On Duty" only by
    // reading today again after the check-in.
    attendance->clear().reply(200, dataAnswer(Json::array({attendanceRow("a9", R"({"check_in_time": "2025-03-01T07:10:00Z"})")})));
    press();
    ASSERT_TRUE(waitUntil([&] { return heading() == u"Checked In — On Duty"_s; }));
    EXPECT_EQ(lastSnack(), u"Check-in recorded"_s);
    ASSERT_EQ(camera->requests().size(), 1);
    EXPECT_TRUE(camera->requests()[0].preferFrontCamera);
    EXPECT_EQ(camera->requests()[0].jpegQuality, 70);
    EXPECT_EQ(camera->requests()[0].maxWidth, 1600);
    EXPECT_EQ(backend.requestsTo("POST", uploadPath).value(0).part(u"file"_s)->body, "jpeg-bytes");
    // The photo is named by the path the upload returned, which is why the upload has to finish
    // first. The position is the one set by the HR fixture.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", checkInPath).value(0).body),
                JsonIs(R"({"employee_id": "e1", "photo_url": "attendance_photos/e1_1.jpg", "latitude": 30.0444,
                           "longitude": 31.2357})"));

    press();  // check-out takes a new selfie and position
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", checkOutPath) == 1; }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Check-out recorded"_s; }));
    EXPECT_EQ(camera->requests().size(), 2);
    EXPECT_EQ(requestsTo("POST", checkInPath), 1);
}

TEST_F(EmployeeHomeTest, WithoutAPositionTheLocationDialogOpensAndNothingIsSent) {
    const struct {
        const char* name;
        std::function<void(FakeLocation&)> script;
    } cases[] = {
        {"no fix", [](FakeLocation& l) { l.setCurrentPosition(std::nullopt); }},
        {"location off", [](FakeLocation& l) { l.setServiceEnabled(false); }},
        {"permission refused", [](FakeLocation& l) {
             // Both calls are needed: the first makes the app ask for permission, the second makes
             // that request fail too.
             l.setPermission(LocationPermission::denied);
             l.setPermissionAfterRequest(LocationPermission::denied);
         }},
        {"refused for good", [](FakeLocation& l) { l.setPermission(LocationPermission::deniedForever); }},
        {"denied by the system as the position is asked",
         [](FakeLocation& l) { l.setPositionFailure(std::make_exception_ptr(LocationPermissionDenied())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // The script runs after open(), so the page loads normally and the failure meets the press
        // alone.
        c.script(platform.location());
        press();
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(emptyTitle(dialog), u"Turn location on and allow the app to use it"_s);
        EXPECT_TRUE(action()->isEnabled() == false);  // busy until the dialog closes
        click(dialog, u"location-permission-ok"_s);
        ASSERT_TRUE(waitUntil([&] { return action()->isEnabled(); }));
        // The position is asked for before the camera opens, so an employee without one never
        // takes a selfie. The counts add up over the cases, so one stray request would fail the
        // later cases as well.
        EXPECT_TRUE(camera->requests().isEmpty());
        EXPECT_EQ(requestsTo("POST", uploadPath) + requestsTo("POST", checkInPath), 0);
        // The fake platform lives for the whole test, so the position, service and permission are
        // put back before the next case.
        platform.location().setServiceEnabled(true);
        platform.location().setPermission(LocationPermission::whileInUse);
        platform.location().setCurrentPosition(GeoPosition{.latitude = 30.0444, .longitude = 31.2357});
        platform.location().setPositionFailure(nullptr);
    }
}

TEST_F(EmployeeHomeTest, ACancelledSelfieEndsQuietlyAndAFailureSaysWhichStepFailed) {
    open();
    camera->answerWithCancel();
    press();
    // Waiting for the camera request as well matters: an enabled button alone could be the state
    // before the press took effect.
    ASSERT_TRUE(waitUntil([&] { return camera->requests().size() == 1 && action()->isEnabled(); }));
    EXPECT_EQ(lastSnack(), QString());
    EXPECT_EQ(requestsTo("POST", uploadPath), 0);

    camera->answerWithFailure(u"No camera was found"_s);
    press();
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Check-in was not recorded: No camera was found"_s; }));

    camera->answerWithPhoto("jpeg");
    // The photo and its upload succeed this time, so the refusal comes from the check-in itself
    // and the backend's message ends up in the snack.
    backend.on("POST", checkInPath).clear().reply(422, R"({"message": "Already checked in"})");
    press();
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Check-in was not recorded: Already checked in"_s; }));
    EXPECT_EQ(heading(), u"Ready to Check In?"_s);  // the card keeps its state
    EXPECT_TRUE(action()->isEnabled());

    // For the check-out the upload is made to fail. The new attendance reply and refresh() first
    // move the card to "On Duty", so that the next press is a check-out.
    backend.on("POST", uploadPath).clear().reply(500, "no disk");
    attendance->clear().reply(200, dataAnswer(Json::array({attendanceRow("a9", R"({"check_in_time": "2025-03-01T07:10:00Z"})")})));
    screen->findChild<EmployeeAttendanceTab*>()->refresh();
    ASSERT_TRUE(waitUntil([&] { return heading() == u"Checked In — On Duty"_s; }));
    press();
    // The reply body is plain text without a message field, so just the start of the line is
    // fixed, which is enough to tell check-out from check-in.
    EXPECT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Check-out was not recorded: "_s); }));
    EXPECT_EQ(requestsTo("POST", checkOutPath), 0);
}

TEST_F(EmployeeHomeTest, ADoublePressRecordsOnceAndSignOutWaitsForTheAction) {
    open();
    ReplyGate gate;
    // The camera does not answer until the gate opens, which keeps the first action in progress
    // while the second press and the sign-out are tried.
    camera->holdBy(gate);
    auto* tab = screen->findChild<EmployeeAttendanceTab*>();
    press();
    // Calls the handler directly and not through the button, so that the handler's own busy check
    // is tested even where a disabled button would swallow the click.
    launch(tab->handleAttendance(u"e1"_s, false), "a second press");
    EXPECT_TRUE(tab->isBusy());
    EXPECT_TRUE(findByKey(screen, u"attendance-card-busy"_s)->isVisible());
    tab->signOut();  // ignored while busy
    QCoreApplication::processEvents();
    // A sign-out that had started would show here as a loading auth controller.
    EXPECT_FALSE(root().read(authControllerProvider).isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", checkInPath) == 1 && !tab->isBusy(); }));
    // Gives a wrongly started second action another chance to run before the requests are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(camera->requests().size(), 1);
    EXPECT_EQ(requestsTo("POST", uploadPath), 1);
}

TEST_F(EmployeeHomeTest, TheMonthTilesCountItsRecordsFourOrTwoInARow) {
    // Four of the five records are not absent, yet the present tile shows 2, so it does not simply
    // count whatever is not absent. The late tile follows is_late and so includes the leave record
    // a5. Overtime also accepts a number sent as text: 1.5 + "2" gives 3.5.
    attendance->clear().reply(200, dataAnswer(Json::array({
        attendanceRow("a1", R"({"status": "present", "overtime_hours": 1.5})"),
        attendanceRow("a2", R"({"status": "late", "is_late": true, "overtime_hours": "2"})"),
        attendanceRow("a3", R"({"status": "absent"})"), attendanceRow("a4", R"({"status": "holiday"})"),
        attendanceRow("a5", R"({"status": "leave", "is_late": true})")})));
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"month-present"_s) != nullptr; }));
    const auto value = [&](const char* tile) {
        return findByKey<ThemedText>(screen, QString::fromLatin1(tile) + u"-value"_s)->text();
    };
    EXPECT_EQ(value("month-present"), u"2"_s);
    EXPECT_EQ(value("month-absent"), u"1"_s);
    EXPECT_EQ(value("month-late"), u"2"_s);
    EXPECT_EQ(value("month-overtime"), u"3.5 h"_s);
    const auto history = backend.requestsTo("GET", todayPath).last();
    // The clock stands on the first of the month, so both ends of the range are 1 March; the range
    // does not run on to the month's end.
    EXPECT_EQ(history.queryValue(u"from"_s), u"2025-03-01"_s);
    EXPECT_EQ(history.queryValue(u"to"_s), u"2025-03-01"_s);
    // The change from two tiles to four comes exactly at a width of 520.
    EXPECT_EQ(monthTilesPerRow(519), 2);
    EXPECT_EQ(monthTilesPerRow(520), 4);
    for (const auto& [width, perRow] : {std::pair{1000, 4}, std::pair{420, 2}}) {
        screen->resize(width, 900);
        // Lets the new layout take effect before positions are read. The first two tiles share a
        // row at both widths; the third joins them at 1000 and wraps at 420.
        QCoreApplication::processEvents();
        const QWidget* first = findByKey(screen, u"month-present"_s);
        const QWidget* second = findByKey(screen, u"month-absent"_s);
        const QWidget* third = findByKey(screen, u"month-late"_s);
        EXPECT_EQ(first->y() == second->y(), true) << width;
        EXPECT_EQ(third->y() == first->y(), perRow == 4) << width;
    }
}

TEST_F(EmployeeHomeTest, APayrollCardUnfoldsOnlyTheRowsItHas) {
    // The first payslip has no allowances or tax and the second has both: 5000 + 300 = 5300, and
    // 5300 - 120.5 = 5179.5.
    backend.on("GET", u"/api/v1/hr/payslips/mine"_s).clear().reply(200, dataAnswer(Json::array({payrollRow("pr1", R"({
        "payroll_month": "2025-02-01", "status": "paid", "base_salary": 5000, "total_earnings": 5000,
        "total_deductions": 0, "net_salary": 5000})"), payrollRow("pr2", R"({"payroll_month": "2025-01-01",
        "base_salary": 5000, "allowances": 300, "tax": 120.5, "total_earnings": 5300, "total_deductions": 120.5,
        "net_salary": 5179.5})")})));
    open();
    click(screen, u"employee-tab-payroll"_s);
    auto* card = findByKey<EmployeePayrollCard>(screen, u"employee-payroll-card-pr1"_s);
    EXPECT_EQ(findByKey<ThemedText>(card, u"payroll-card-month"_s)->text(), u"February 2025"_s);
    EXPECT_EQ(findByKey<ThemedText>(card, u"payroll-card-status"_s)->text(), u"Paid"_s);
    card->setExpanded(true);
    QStringList rows;
    // The pattern is anchored at both ends, so it takes the rows themselves and passes over inner
    // labels such as "payroll-row-tax-amount".
    for (QWidget* row : findByKey(card, u"payroll-breakdown"_s)->findChildren<QWidget*>(QRegularExpression(u"^payroll-row-[a-z]+$"_s)))
        rows << row->objectName();
    // Deductions keep their row even at 0, while allowances that were not sent have none, unlike
    // in the admin's statement.
    EXPECT_EQ(rows, (QStringList{u"payroll-row-base"_s, u"payroll-row-earnings"_s, u"payroll-row-deductions"_s,
                                 u"payroll-row-net"_s}));
    auto* other = findByKey<EmployeePayrollCard>(screen, u"employee-payroll-card-pr2"_s);
    other->setExpanded(true);
    EXPECT_EQ(findByKey<ThemedText>(other, u"payroll-row-tax-amount"_s)->text(), u"120.5 EGP"_s);  // as sent, no sign
    EXPECT_EQ(findByKey<ThemedText>(other, u"payroll-row-allowances-label"_s)->text(), u"Allowances"_s);
}
