/*
 * Runs the HR report screen against scripted replies with a clock fixed at 10 April 2025. It
 * follows the month from the picker to the request, the button text and the export, and checks how
 * figures, tables and the donut are derived from the reply. A test registers its replies, calls
 * open() and waits for the hr-report frame before reading widgets. Exports go to a fake service
 * that the fixture shares with the screen, so its recorded calls can be read after a click.
 */
#include "features/admin/presentation/screens/admin_hr_report_screen.h"

#include "core/providers/app_timing_providers.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/text_selection_area.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"
#include "support/fake_report_export_service.h"

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

const QString hrScreenPath = u"/api/v1/hr/report"_s;

// The argument sets the length of top_earners and the other sections are fixed. Absent days
// alternate between 0 and 1, so the first two rows cover both cases of the absence colour.
QByteArray staffWith(int earners) {
    Json report = Json::parse(R"({"today_attendance":{"checked_in":159,"late_today":3},
        "workforce":{"total_employees":210,"active":200},
        "payroll_summary":{"total_net_salary":"15000.5","payroll_count":12},
        "attendance_summary":{"total_records":10,"present_days":6,"late_days":4,"absent_days":3},
        "by_department":[{"department":"warehouse","employee_count":4},{"department":"legal","employee_count":9}],
        "pending_advances":[{"employee_name":"Omar","amount":2500}]})");
    // Made as an array so that staffWith(0) sends an empty list and not null.
    Json rows = Json::array();
    for (int i = 0; i < earners; ++i)
        rows.push_back({{"employee_name", "Employee " + std::to_string(i)}, {"days_absent", i % 2}});
    report["top_earners"] = rows;
    return QByteArray::fromStdString(Json{{"data", report}}.dump());
}

class HrReportScreenTest : public CourierFleetTest {
protected:
    // The same object is handed to the provider override in open(), which is how the tests see the
    // exports the screen asked for.
    std::shared_ptr<FakeReportExportService> exports = std::make_shared<FakeReportExportService>();
    AdminHrReportScreen* page = nullptr;

    // The fixed clock sets the first month requested, the day named in the banner and the last day
    // the picker allows.
    void open(int width = 1200) {
        signInAs(branchUser(UserRole::admin),
                 {clockProvider.overrideWithValue(
                      std::function<QDateTime()>([] { return QDateTime(QDate(2025, 4, 10), QTime(9, 0)); })),
                  reportExportServiceProvider.overrideWithValue(std::shared_ptr<ReportExportService>(exports))});
        page = &show(new AdminHrReportScreen, {width, 900});
    }
    AsyncValueFrame::Showing showing() const { return findByKey<AsyncValueFrame>(page, u"hr-report"_s)->showing(); }
    void waitForData() { ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; })); }
    // Gives an empty string when the widget is missing, so a comparison fails with a readable
    // message instead of reading through a null pointer.
    QString shownText(const QString& key) const {
        auto* widget = findByKey<QWidget>(page, key);
        return widget ? paintedText(widget) : QString();
    }
};

TEST_F(HrReportScreenTest, TheMonthsFiguresWithTheBannerTheClampedDonutAndFifteenEarners) {
    backend.on("GET", hrScreenPath).reply(200, staffWith(20));
    ScopedLanguage english(u"en"_s);
    open();
    waitForData();
    // A month is sent as its first day, although the clock stands at the 10th.
    EXPECT_EQ(backend.requestsTo("GET", hrScreenPath).last().queryValue(u"month"_s), u"2025-04-01"_s);
    // 159 / 200 is 79.5%, shown as 80%. The base is the active staff: with all 210 employees it
    // would be about 76%.
    EXPECT_EQ(shownText(u"hr-attendance-rate"_s), u"80%"_s);  // 159 of 200
    EXPECT_TRUE(shownText(u"hr-attendance-today"_s).startsWith(u"Today's Attendance · Thursday 10 April"_s));
    EXPECT_EQ(shownText(u"hr-payroll-aside"_s), u"12 payslips"_s);
    auto* donut = findByKey<ReportDonutChart>(page, u"hr-attendance-donut"_s);
    ASSERT_TRUE(donut);
    EXPECT_EQ(donut->slices().last().value, 0.0);  // 10 records less 13 is clamped
    auto* earners = findByKey<PremiumDataTable>(page, u"hr-earners-table"_s);
    ASSERT_TRUE(earners);
    // The reply holds 20 earners and the table keeps 15.
    EXPECT_EQ(earners->tableView()->model()->rowCount(), 15);
    const QAbstractItemModel* rows = earners->tableView()->model();
    // Row 0 has no absent days and row 1 has one. An invalid value for this role leaves the choice
    // of text colour to the view.
    EXPECT_FALSE(rows->index(0, 7).data(Qt::ForegroundRole).isValid());  // no absence in the normal colour
    EXPECT_EQ(rows->index(1, 7).data(Qt::ForegroundRole).value<QColor>().rgba(), AppPalette::red500);
    auto* departments = findByKey<PremiumDataTable>(page, u"hr-department-table"_s)->tableView()->model();
    // A known department gets a label and an unknown one is shown as it was sent. The rows keep
    // the order of the reply, since warehouse with 4 people comes before legal with 9.
    EXPECT_EQ(departments->index(0, 0).data().toString(), u"Warehouse"_s);
    EXPECT_EQ(departments->index(1, 0).data().toString(), u"legal"_s);
    EXPECT_EQ(unnamedControls(page), QStringList());
}

TEST_F(HrReportScreenTest, PickingADayAsksForItsMonthAndExportsNameIt) {
    backend.on("GET", hrScreenPath).reply(200, staffWith(1));
    ScopedLanguage english(u"en"_s);
    open();
    waitForData();
    EXPECT_EQ(findByKey<AppButton>(page, u"hr-report-month"_s)->text(), u"April 2025"_s);
    findByKey<AppButton>(page, u"hr-report-month"_s)->click();
    // The click opens the dialog on top of the page, and its calendar exists only once the dialog
    // does, so it is waited for.
    AppDialog* dialog = waitForOpenDialog(*page);
    ASSERT_TRUE(dialog);
    auto* calendar = findByKey<QCalendarWidget>(dialog, u"hr-month-picker-calendar"_s);
    // The range runs from the start of 2024 to the clock's today, so no future day can be picked.
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 4, 10));
    // A day in the middle of the month shows that the choice is reduced to its month: the 17th
    // becomes 2025-03-01 in the request and in the export.
    calendar->setSelectedDate(QDate(2025, 3, 17));
    click(dialog, u"hr-month-picker-ok"_s);
    // The request is waited for before the data state. waitForData() alone could pass at once on
    // the April data still on the page.
    ASSERT_TRUE(waitUntil([&] {
        return backend.requestsTo("GET", hrScreenPath).last().queryValue(u"month"_s) == u"2025-03-01"_s;
    }));
    waitForData();
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(page, u"hr-report-month"_s)->text() == u"March 2025"_s; }));
    findByKey<AppButton>(page, u"hr-report-excel"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return exports->staffStockExports.size() == 1; }));
    // The HR export is recorded in staffStockExports, with its kind told by the format text.
    EXPECT_EQ(exports->staffStockExports[0].format, u"hr-xlsx"_s);
    EXPECT_EQ(exports->staffStockExports[0].month, QDate(2025, 3, 1));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"HR Excel report exported"_s; }));
}

TEST_F(HrReportScreenTest, AFailedLoadOffersARetryThatReloads) {
    // The replies are served in order: the first load gets the 500 and the retry gets the 200.
    // Exactly two requests at the end show that one click reloads once.
    backend.on("GET", hrScreenPath).reply(500, R"({"message":"down"})").reply(200, staffWith(0));
    open(420);
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));
    click(page, u"app_error_retry"_s);
    waitForData();
    EXPECT_EQ(backend.requestsTo("GET", hrScreenPath).size(), 2);
}

TEST_F(HrReportScreenTest, GalleryImages) {
    backend.on("GET", hrScreenPath).reply(200, staffWith(4));
    for (const GalleryLook& look : galleryLooks) {
        for (int width : {1200, 420}) {
            SCOPED_TRACE(look.name);
            // Theme and language have to be in place before open(), as the page is built with
            // them.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            open(width);
            waitForData();
            // Gives pending layout work a chance to finish before the page is drawn to the image.
            QCoreApplication::processEvents();
            EXPECT_TRUE(
                grabToPng(page, galleryImagePath(u"hr_report_%1_"_s.arg(width) + QString::fromLatin1(look.name))));
        }
    }
    // Puts back the light theme, which is shared by the whole application and not undone when the
    // test ends.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
