// Pictures of the human-resources pages with data, in the four looks, under <build>/gallery.
#include "features/hr/hr_screen_fixture.h"
#include "features/hr/presentation/screens/admin/admin_attendance_dashboard.h"
#include "features/hr/presentation/screens/admin/admin_employee_list_screen.h"
#include "features/hr/presentation/screens/admin/admin_payroll_screen.h"
#include "features/hr/presentation/screens/employee/employee_home_screen.h"
#include "features/hr/presentation/screens/employee/widgets/employee_payroll_card.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/view/lazy_list.h"

using namespace tarvo;

namespace hr_gallery_test {

// The backend answers are set once in SetUp, and each picture then opens a new page through
// openPage. The values are chosen so that long Arabic names, fractions, a late arrival and a
// suspended employee all have something to show.
class HrGalleryTest : public HrScreenTest {
protected:
    void SetUp() override {
        HrScreenTest::SetUp();
        // Row e1 answers both the employee's own record and the first directory entry, so the two
        // pages agree on name, job and pay.
        const Json employee = employeeRow("e1", R"({"department": "warehouse", "job_title": "أمين مخزن أول",
            "base_salary": 6500.5, "profile": {"full_name": "منى عبد الرحمن"}})");
        backend.on("GET", u"/api/v1/employees/mine"_s).reply(200, dataAnswer(employee));
        backend.on("GET", u"/api/v1/hr/employees"_s).reply(200, dataAnswer(Json::array({
            employee, employeeRow("e2", R"({"department": "delivery", "employee_status": "suspended",
                                            "salary_model": "salary_plus_commission", "base_salary": 4000,
                                            "profile": {"full_name": "Omar Hassan"}})")})));
        // The hours of a2 fit its times: 06:50 to 15:00 is 8 h 10 min, which rounds to 8.2. For a1
        // only a check-in time is given here.
        backend.on("GET", u"/api/v1/hr/attendance"_s).reply(200, dataAnswer(Json::array({
            attendanceRow("a1", R"({"status": "late", "check_in_time": "2025-03-01T07:20:00Z", "is_late": true,
                                   "late_minutes": 20, "total_hours": 6.5, "overtime_hours": 0.5})"),
            attendanceRow("a2", R"({"employee_id": "e2", "check_in_time": "2025-03-01T06:50:00Z",
                                   "check_out_time": "2025-03-01T15:00:00Z", "total_hours": 8.2})")})));
        // Keep the sums consistent when changing a figure, since the picture shows them together:
        // 6500.5 + 500 + 250 = 7250.5 earned, 210 + 95.25 = 305.25 deducted, and 7250.5 - 305.25 =
        // 6945.25 net.
        const Json statements = Json::array({payrollRow("pr1", R"({"status": "draft", "base_salary": 6500.5, "allowances": 500,
            "commission": 250, "total_earnings": 7250.5, "absence_deductions": 210, "days_absent": 1, "tax": 95.25,
            "total_deductions": 305.25, "net_salary": 6945.25, "days_worked": 22, "total_overtime_hours": 4.5,
            "employee": {"profile": {"full_name": "منى عبد الرحمن"}}})"),
            payrollRow("pr2", R"({"payroll_month": "2025-02-01", "status": "paid", "base_salary": 4000,
                                  "total_earnings": 4000, "net_salary": 4000, "employee": {"profile": {"full_name": "Omar Hassan"}}})")});
        backend.on("GET", u"/api/v1/hr/payroll"_s).reply(200, dataAnswer(statements));
        backend.on("GET", u"/api/v1/hr/payslips/mine"_s).reply(200, dataAnswer(statements));
    }

    // Returns a plain QWidget so every gallery callback has the same result type; callers that
    // need the page's own methods cast back to the Page they asked for. The ready check gets the
    // typed page and is polled until it holds.
    template <typename Page>
    QWidget* openPage(QSize size, std::function<bool(Page*)> ready) {
        // Every page is opened as a branch employee, the admin ones too, with a fixed company in
        // place of the provider's own value.
        signInAs(branchUser(UserRole::employee), {currentShippingCompanyProvider.overrideWithValue(
                                                     std::optional<ShippingCompany>(ShippingCompany{.name = u"Nile Express"_s}))});
        auto* page = &show(new Page, size);
        // ASSERT_TRUE would not compile in a function that returns a value. A page that never gets
        // ready therefore fails the test but is still returned.
        EXPECT_TRUE(waitUntil([&] { return ready(page); }));
        // Lets events posted while the data arrived, such as layout requests, run before the page
        // is handed over.
        QCoreApplication::processEvents();
        return page;
    }
};

}  // namespace hr_gallery_test

using namespace hr_gallery_test;

TEST_F(HrGalleryTest, EveryHrPageInEveryLook) {
    galleryOf(u"hr_employee_attendance"_s, [&] {
        return openPage<EmployeeHomeScreen>({420, 900}, [](EmployeeHomeScreen* p) { return p->findChild<QWidget*>(u"month-summary"_s) != nullptr; });
    });
    galleryOf(u"hr_employee_payroll"_s, [&] {
        // Waits for the card of pr1 before the payroll tab is selected, because the next steps
        // look that card up and expand it.
        auto* page = openPage<EmployeeHomeScreen>({420, 900}, [](EmployeeHomeScreen* p) {
            return p->findChild<QWidget*>(u"employee-payroll-card-pr1"_s) != nullptr;
        });
        static_cast<EmployeeHomeScreen*>(page)->selectTab(EmployeeHomeScreen::payroll);
        // Expanding changes the card's contents, so events are processed once more before the page
        // is returned.
        findByKey<EmployeePayrollCard>(page, u"employee-payroll-card-pr1"_s)->setExpanded(true);
        QCoreApplication::processEvents();
        return page;
    });
    galleryOf(u"hr_staff_directory"_s, [&] {
        return openPage<AdminEmployeeListScreen>({1000, 800}, [](AdminEmployeeListScreen* p) { return !p->list()->shownRows().isEmpty(); });
    });
    galleryOf(u"hr_attendance_dashboard"_s, [&] {
        return openPage<AdminAttendanceDashboard>({1000, 800}, [](AdminAttendanceDashboard* p) { return !p->list()->shownRows().isEmpty(); });
    });
    galleryOf(u"hr_payroll"_s, [&] {
        // first() below needs a non-empty list, which is what this ready check waits for.
        auto* page = openPage<AdminPayrollScreen>({1000, 900}, [](AdminPayrollScreen* p) { return !p->list()->shownRows().isEmpty(); });
        click(static_cast<AdminPayrollScreen*>(page)->list()->shownRows().first(), u"statement-head"_s);
        QCoreApplication::processEvents();
        return page;
    });
}
