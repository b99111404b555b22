/*
 * Runs the daily report screen against scripted replies and a clock fixed at 9 March 2025, and
 * checks what it requests, draws and exports. Each test registers its replies first, then calls
 * open(), which signs in and shows a new screen, and then waits on the state of the daily-report
 * frame before it looks at widgets. The export service is a fake shared between the fixture and
 * the screen's providers, so a test sets the outcome before the click and reads the recorded calls
 * after it.
 */
#include "features/admin/presentation/screens/admin_reports_screen.h"

#include "core/providers/app_timing_providers.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "support/fake_report_export_service.h"

#include <QtWidgets/QComboBox>
#include <stdexcept>

using namespace tarvo;

namespace {

// The argument becomes the length of out_not_delivered_shipments, and the other figures stay
// fixed. The single courier adds one more row title to the page, which row counts have to allow
// for.
QByteArray aDayWith(int dispatched) {
    // Starting from an explicit array matters for aDayWith(0): the key is then sent as an empty
    // list, where a default Json would be sent as null.
    Json out = Json::array();
    for (int i = 0; i < dispatched; ++i)
        out.push_back({{"id", QString::number(i).toStdString()},
                       {"tracking_number", QString(u"AWB-%1"_s).arg(i).toStdString()},
                       {"updated_at", "2025-03-09T10:00:00"}});
    Json day = Json::parse(R"({"total_created_shipments":18,"total_delivered_shipments":40,"partial_delivered":5,
        "courier_cash":[{"id":"c1","name":"Omar","wallet_balance":0}]})");
    day["out_not_delivered_shipments"] = out;
    return QByteArray::fromStdString(Json{{"data", day}}.dump());
}

const char* const screenCod = R"({"data":{"company_id":"c1","cod_collected":100}})";

class AdminReportsScreenTest : public CourierFleetTest {
protected:
    // Shared ownership lets the provider override and the tests use the same fake, so settings
    // made here reach the screen and its calls can be read back.
    std::shared_ptr<FakeReportExportService> exports = std::make_shared<FakeReportExportService>();
    AdminReportsScreen* page = nullptr;

    // The overrides go in with the sign-in, before the screen is constructed, so its first load
    // already sees the fixed clock and the fake exports.
    void open(UserRole role = UserRole::admin, int width = 1200) {
        signInAs(branchUser(role),
                 {clockProvider.overrideWithValue(
                      std::function<QDateTime()>([] { return QDateTime(QDate(2025, 3, 9), QTime(15, 20)); })),
                  reportExportServiceProvider.overrideWithValue(std::shared_ptr<ReportExportService>(exports))});
        page = &show(new AdminReportsScreen, {width, 900});
    }
    // Needs open() to have run, as page is null until then. The frame is looked up again on each
    // call, so no pointer to it is kept between polls.
    AsyncValueFrame::Showing showing() const { return findByKey<AsyncValueFrame>(page, u"daily-report"_s)->showing(); }
    void waitForData() { ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; })); }
    // Visibility is judged relative to the page, so a child counts unless it or a parent below the
    // page is hidden, whatever the state of the window around it.
    int count(const QString& key) const {
        int n = 0;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (child->objectName() == key && child->isVisibleTo(page)) ++n;
        return n;
    }
};

TEST_F(AdminReportsScreenTest, TheDayLoadsBehindThePlaceholderThenShowsItsTilesAndTwelveRowsOfTwenty) {
    // The gate holds back the daily reply so that the loading state lasts long enough to be
    // checked. It has to be released after those checks and before waitForData(), which would
    // otherwise time out.
    ReplyGate gate;
    backend.on("GET", u"/api/v1/reports/daily"_s).reply(FakeReply(200, aDayWith(20)).heldBy(gate));
    backend.on("GET", u"/api/v1/finance/cod-report"_s).reply(200, screenCod);
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::loading; }));
    EXPECT_TRUE(findByKey<ReportLoadingSkeleton>(page, u"report-loading-skeleton"_s)->isVisibleTo(page));
    gate.release();
    waitForData();
    // The tiles are waited for separately, so the test does not depend on them existing at the
    // moment the frame turns to data.
    ASSERT_TRUE(waitUntil([&] { return count(u"daily-metric-tile"_s) >= 13; }));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/reports/daily"_s).last().queryValue(u"date"_s), u"2025-03-09"_s);
    // Of the 20 shipments sent, 12 get a row. With the courier's row that makes 13 titles, less
    // one.
    EXPECT_EQ(count(u"data-row-title"_s) - 1 /* the courier */, 12);
    EXPECT_EQ(findByKey<AppButton>(page, u"daily-report-date"_s)->text(), u"2025/03/09"_s);
    EXPECT_EQ(unnamedControls(page), QStringList());
}

TEST_F(AdminReportsScreenTest, ExportsSayOnlyWhatHappened) {
    backend.on("GET", u"/api/v1/reports/daily"_s).reply(200, aDayWith(1));
    // The COD request fails while the daily one succeeds. The frame must still reach its data
    // state, with daily-empty-text on the page.
    backend.on("GET", u"/api/v1/finance/cod-report"_s).reply(500, "{}");
    open();
    waitForData();
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(page, u"daily-empty-text"_s) != nullptr; }));
    // The cancelled case has to come first, because it expects that no snack has been shown yet.
    // In the last case the failure decides although the outcome says saved, and the snack carries
    // the exception's own text.
    const struct {
        FileSaveOutcome outcome;
        bool fails;
        QString snack;
    } cases[] = {{FileSaveOutcome::cancelled, false, QString()},
                 {FileSaveOutcome::saved, false, u"PDF report generated successfully"_s},
                 {FileSaveOutcome::saved, true, u"disk full"_s}};
    for (const auto& c : cases) {
        exports->outcome = c.outcome;
        // The null pointer also clears a failure left by an earlier case.
        exports->failure = c.fails ? std::make_exception_ptr(std::runtime_error("disk full")) : nullptr;
        // The fake keeps its calls across the loop, so each click is measured against the size
        // just before it: 0 to 1, 1 to 2, 2 to 3.
        const qsizetype before = exports->dailyExports.size();
        findByKey<AppButton>(page, u"daily-report-pdf"_s)->click();
        ASSERT_TRUE(waitUntil([&] { return exports->dailyExports.size() == before + 1; }));
        // Lets pending events run first, so that a snack shown late would still be seen by the
        // emptiness check below.
        QCoreApplication::processEvents();
        if (c.snack.isEmpty()) EXPECT_TRUE(lastSnack().isEmpty());
        else EXPECT_TRUE(waitUntil([&] { return lastSnack() == c.snack; })) << lastSnack().toStdString();
    }
    EXPECT_EQ(exports->dailyExports.last().format, u"pdf"_s);
    EXPECT_EQ(exports->dailyExports.last().report.date, QDate(2025, 3, 9));
}

TEST_F(AdminReportsScreenTest, ThePlatformOwnerSeesTheFirstCompanyWhenTheChosenOneIsGone) {
    backend.on("GET", u"/api/v1/reports/daily"_s).reply(200, aDayWith(0));
    backend.on("GET", u"/api/v1/finance/cod-report"_s).reply(200, screenCod);
    backend.on("GET", u"/api/v1/platform/companies/directory"_s)
        .reply(200, R"({"data":[{"id":"c1","name":"One","code":"ONE"},{"id":"c2","name":"Two","code":"TWO"}]})");
    open(UserRole::platformOwner);
    waitForData();
    QComboBox* picker = nullptr;
    // The picker may appear later than the report, so it is polled for, and the assignment inside
    // the condition keeps the pointer for the checks below.
    ASSERT_TRUE(waitUntil([&] { return (picker = findByKey<QComboBox>(page, u"daily-company-picker"_s)) != nullptr; }));
    EXPECT_EQ(picker->currentText(), u"One (ONE)"_s);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/reports/daily"_s).last().queryValue(u"company_id"_s), u"c1"_s);
    // Emits the signal directly with index 1, the second company. Setting the current index from
    // code would not emit activated.
    picker->activated(1);
    // The last recorded request stays the one for c1 until the screen has asked again, so the new
    // id has to be waited for.
    ASSERT_TRUE(waitUntil([&] {
        return backend.requestsTo("GET", u"/api/v1/reports/daily"_s).last().queryValue(u"company_id"_s) == u"c2"_s;
    }));
}

TEST_F(AdminReportsScreenTest, GalleryImages) {
    backend.on("GET", u"/api/v1/reports/daily"_s).reply(200, aDayWith(3));
    backend.on("GET", u"/api/v1/finance/cod-report"_s).reply(200, screenCod);
    for (const GalleryLook& look : galleryLooks) {
        for (int width : {1200, 420}) {
            SCOPED_TRACE(look.name);
            // Theme and language are set before open(), so each screen is built with them from the
            // start. A new page is opened for each look and width.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            open(UserRole::admin, width);
            waitForData();
            ASSERT_TRUE(waitUntil([&] { return count(u"daily-metric-tile"_s) >= 13; }));
            EXPECT_TRUE(grabToPng(page, galleryImagePath(u"admin_reports_%1_"_s.arg(width) +
                                                         QString::fromLatin1(look.name))));
        }
    }
    // The theme belongs to the whole application and outlives the loop, so it is put back to light
    // for the tests that follow.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
