/*
 * Drives the accounting reports screen against canned backend replies and checks the requests it
 * sends, the state of its report frame, its tabs, its exports and its gallery pictures. A test
 * queues replies for the report path, calls open() to sign in a finance user with a fixed clock
 * and an injected export service, then waits before it looks, because results arrive through the
 * event loop. The number of recorded reads tells a new fetch from none. Gates hold back a reply or
 * an export so the state in between can be seen, and must be released before the test waits for
 * the result.
 */
#include "features/admin/presentation/screens/accounting_reports_screen.h"

#include "core/providers/app_timing_providers.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/accounting/accounting_report_header.h"
#include "features/admin/presentation/providers/accounting_reports_provider.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "support/dialog_helpers.h"
#include "support/fake_report_export_service.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <stdexcept>

using namespace tarvo;

namespace {

// Numbers and texts are mixed on purpose in this reply: counts such as "12" and amounts such as
// "12500.5" come as strings beside plain numbers. Both profits are -250, one merchant name is only
// blanks, and over_limit is the flag true for Omar but the text "true" for Sara. Tests rely on
// these values and on the order of the rows, so a change here has to be followed in their
// expectations.
const char* const aWeek = R"({"data":{"summary":{"total_shipments":100,"delivered_shipments":70,"returned_shipments":20,
    "shipping_revenue":5000,"gross_profit":-250,"net_profit":-250,"delivered_cod":"12500.5"},"period":{},
    "merchant_statements":[{"merchant_name":"   ","city":"Cairo","total_shipments":"12","delivered_cod":1500}],
    "courier_statements":[{"courier_name":"Omar","over_limit":true},{"courier_name":"Sara","over_limit":"true"}],
    "shipping_activity_by_merchant":[{"merchant_name":"Shop","shipments_count":"15"}],
    "daily_closing":[{"day":"2025-03-10","shipments_count":9},{"day":"2025-03-04","shipments_count":4}]}})";
// A report with no rows that still loads. The single key in summary matters: the same reply with
// an empty summary object is shown as an error in the failure test.
const char* const nothing = R"({"data":{"summary":{"net_profit":0},"period":{},"merchant_statements":[]}})";

class AccountingReportsScreenTest : public CourierFleetTest {
protected:
    // Shared with the provider override made in open(), so a test can set the outcome, failure or
    // hold here and read back the recorded exports while the screen uses the same object.
    std::shared_ptr<FakeReportExportService> exports = std::make_shared<FakeReportExportService>();
    AccountingReportsScreen* page = nullptr;

    // Replies have to be queued on the backend before this is called, since showing the screen
    // starts the first read. The clock is pinned to 10 March 2025, 15:20, which makes every
    // default range and picker limit in the tests a fixed date. The width decides the layout of
    // the summary cards.
    void open(int width = 1200) {
        signInAs(branchUser(UserRole::finance),
                 {clockProvider.overrideWithValue(
                      std::function<QDateTime()>([] { return QDateTime(QDate(2025, 3, 10), QTime(15, 20)); })),
                  reportExportServiceProvider.overrideWithValue(std::shared_ptr<ReportExportService>(exports))});
        page = &show(new AccountingReportsScreen, {width, 900});
    }
    // Looks the frame up at each call instead of keeping a pointer, so the answer is the state at
    // that moment.
    AsyncValueFrame::Showing showing() const {
        return findByKey<AsyncValueFrame>(page, u"accounting-report"_s)->showing();
    }
    // Returns at once if a report is already on screen. During a refresh the old report stays, so
    // this cannot tell when the new one has arrived; such tests wait for something else.
    // ASSERT_TRUE needs a function that returns void.
    void waitForData() {
        ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    }
    QList<RecordedRequest> reads() const { return backend.requestsTo("GET", u"/api/v1/reports/accounting-print"_s); }
    AccountingReportHeader* header() const { return page->header(); }
    // Searches from the window and not from the page, and gives nullptr when there is no toast.
    // Callers check for that before they read the message or the kind.
    SnackbarToast* lastToast() const {
        const QList<SnackbarToast*> toasts = page->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? nullptr : toasts.last();
    }
    // The text of a cell of the table of that key in the tab shown.
    QString cell(const QString& table, int row, int column) const {
        // The row and column count in the model the view shows, and the value is the display text,
        // so numbers compare as strings too.
        auto* view = findByKey<PremiumDataTable>(page, table)->tableView();
        return view->model()->index(row, column).data().toString();
    }
};

// The gate keeps the only reply back, which holds the screen in its loading state until the
// placeholder has been checked.
TEST_F(AccountingReportsScreenTest, TheDefaultWeekLoadsBehindThePagesPlaceholderThenShowsTheReport) {
    ReplyGate gate;
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(FakeReply(200, aWeek).heldBy(gate));
    open();
    // The request must be on record before the state is judged, otherwise the checks could run
    // before the read has begun.
    ASSERT_TRUE(waitUntil([&] { return reads().size() == 1; }));
    EXPECT_EQ(showing(), AsyncValueFrame::Showing::loading);
    auto* skeleton = findByKey<ReportLoadingSkeleton>(page, u"report-loading-skeleton"_s);
    EXPECT_TRUE(skeleton->isVisibleTo(page));
    EXPECT_EQ(skeleton->accessibleName(), u"Loading accounting reports"_s);
    gate.release();
    waitForData();
    // The default range is seven days with both ends counted: 10 March back to 4 March is six
    // days' difference, and the end is the day of the pinned clock.
    EXPECT_EQ(reads()[0].queryValue(u"start_date"_s), u"2025-03-04"_s);
    EXPECT_EQ(reads()[0].queryValue(u"end_date"_s), u"2025-03-10"_s);
    EXPECT_EQ(findByKey<AppButton>(page, u"accounting-range"_s)->text(), u"2025/03/04 - 2025/03/10"_s);
    EXPECT_EQ(header()->selectedPreset(), 7);
    EXPECT_EQ(page->tabs()->count(), 6);
    EXPECT_EQ(page->tabs()->tabText(4), u"Daily Closing"_s);
    EXPECT_EQ(cell(u"accounting-merchants-table"_s, 0, 0), u"-"_s);  // a name of blanks
    // The count is the text "12" in the reply and shows as the same digits.
    EXPECT_EQ(cell(u"accounting-merchants-table"_s, 0, 2), u"12"_s);
}

// Both figures are -250 in the reply, so the two colours show that the net profit card does not
// follow the sign while the gross contribution card does.
TEST_F(AccountingReportsScreenTest, TheSummaryCardsKeepNetProfitGreenAndTurnTheGrossContributionRed) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, aWeek);
    open(1200);
    waitForData();
    auto* grid = findByKey<ReportAdaptiveGrid>(page, u"accounting-summary-grid"_s);
    EXPECT_EQ(grid->shape().columns, 4);
    // Cards are found by their position in the grid, so reordering them changes which figure the
    // indices 3 and 7 below mean.
    const auto colourOf = [&](int card) {
        return findByKey<ThemedText>(grid->items()[card], u"accounting-metric-value"_s)->style().color;
    };
    EXPECT_EQ(colourOf(3), 0xFFEF4444u);  // gross contribution of -250
    EXPECT_EQ(colourOf(7), 0xFF10B981u);  // net profit of -250
    // The same page is resized rather than reopened: 1200 wide gives four columns, 900 gives two
    // with full cards, and 480 turns the cards compact. Each step waits, as the new layout is not
    // assumed to be there when resize() returns.
    page->window()->resize(900, 900);
    ASSERT_TRUE(waitUntil([&] { return grid->shape().columns == 2; }));
    EXPECT_FALSE(grid->items()[0]->property("compact").toBool());
    page->window()->resize(480, 900);
    ASSERT_TRUE(waitUntil([&] { return grid->items()[0]->property("compact").toBool(); }));
}

// The first reply has status 200, so the error comes from its content: the summary is an empty
// object. The second reply is a full report for the retry, and two reads in the end mean that the
// retry went to the backend once.
TEST_F(AccountingReportsScreenTest, AFailureShowsItsMessageWithARetryThatFetchesAgain) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s)
        .reply(200, R"({"data":{"summary":{},"period":{},"merchant_statements":[]}})")
        .reply(200, aWeek);
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));
    click(shownByKey(page, u"app_error_retry"_s));
    waitForData();
    EXPECT_EQ(reads().size(), 2);
}

// Contrasts two kinds of reload. Reading the same range again leaves the report and the chosen tab
// in place, while a new range drops to the placeholder and goes back to the first tab. The replies
// are used in order, and the gates hold the second and third so that each state can be seen.
TEST_F(AccountingReportsScreenTest, ARefreshKeepsTheReportWhileAnotherRangeShowsThePlaceholderAndTheFirstTab) {
    ReplyGate refresh;
    ReplyGate today;
    backend.on("GET", u"/api/v1/reports/accounting-print"_s)
        .reply(200, aWeek)
        .reply(FakeReply(200, aWeek).heldBy(refresh))
        .reply(FakeReply(200, nothing).heldBy(today));
    open();
    waitForData();
    page->tabs()->setCurrentIndex(2);
    click(page, u"accounting-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return reads().size() == 2; }));
    EXPECT_EQ(showing(), AsyncValueFrame::Showing::data);
    refresh.release();
    // The frame shows data all through the refresh, so waitForData() would return too early here.
    // The provider's loading flag is what tells that the second reply has been taken in.
    ASSERT_TRUE(waitUntil([&] { return !root().read(accountingPrintReportsProvider).isLoading(); }));
    EXPECT_EQ(page->tabs()->currentIndex(), 2);
    click(page, u"accounting-preset-1"_s);
    ASSERT_TRUE(waitUntil([&] { return reads().size() == 3; }));
    EXPECT_EQ(showing(), AsyncValueFrame::Showing::loading);
    // Preset 1 is a single day, so start and end are both the pinned 10 March.
    EXPECT_EQ(reads()[2].queryValue(u"start_date"_s), u"2025-03-10"_s);
    EXPECT_EQ(reads()[2].queryValue(u"end_date"_s), u"2025-03-10"_s);
    today.release();
    waitForData();
    EXPECT_EQ(page->tabs()->currentIndex(), 0);
    EXPECT_EQ(header()->selectedPreset(), 1);
    // Choosing the selected preset again asks nothing.
    click(page, u"accounting-preset-1"_s);
    // Gives a request that was only queued by the click the chance to go out, so that the
    // unchanged count of three means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(reads().size(), 3);
}

TEST_F(AccountingReportsScreenTest, TheRangeButtonOpensAPickerFromTheStartOf2024ToTomorrow) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, aWeek);
    open();
    waitForData();
    click(page, u"accounting-range"_s);
    AppDialog* dialog = waitForOpenDialog(*page->window());
    ASSERT_TRUE(dialog);
    auto* calendar = findByKey<QCalendarWidget>(dialog, u"accounting-range-picker-calendar"_s);
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    // The latest day is the pinned clock's day plus one, 11 March.
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 11));
    // The later day is picked first. The request below still runs from 1 to 3 February, so the two
    // ends are put in order whichever way they were clicked. The signal is emitted directly, which
    // spares the test from finding a day's cell in the calendar.
    emit calendar->clicked(QDate(2025, 2, 3));
    emit calendar->clicked(QDate(2025, 2, 1));
    click(dialog, u"accounting-range-picker-ok"_s);
    ASSERT_TRUE(waitUntil([&] { return reads().size() == 2; }));
    EXPECT_EQ(reads()[1].queryValue(u"start_date"_s), u"2025-02-01"_s);
    EXPECT_EQ(reads()[1].queryValue(u"end_date"_s), u"2025-02-03"_s);
    waitForData();
    EXPECT_EQ(header()->selectedPreset(), 7);  // three days show as "7 Days"
    EXPECT_EQ(findByKey<AppButton>(page, u"accounting-range"_s)->text(), u"2025/02/01 - 2025/02/03"_s);
}

// First holds one Excel export open to look at the busy state, then runs the PDF export through
// its three endings: cancelled, failed and saved.
TEST_F(AccountingReportsScreenTest, AnExportIsBusyWhileItRunsAndReportsOnlyARealSave) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, aWeek);
    open();
    waitForData();
    test::Gate held;
    // The service keeps the address of a local gate, so the pointer is cleared below once the gate
    // is open; later exports then run without waiting.
    exports->hold = &held;
    click(page, u"accounting-excel"_s);
    auto* excel = findByKey<AppButton>(page, u"accounting-excel"_s);
    EXPECT_TRUE(excel->isLoading());
    // Only the pressed button is busy; the other format's button is not.
    EXPECT_FALSE(findByKey<AppButton>(page, u"accounting-pdf"_s)->isLoading());
    click(page, u"accounting-excel"_s);  // a second press while it runs sends nothing
    held.open();
    exports->hold = nullptr;
    ASSERT_TRUE(waitUntil([&] { return !excel->isLoading(); }));
    // One recorded export after two presses is the proof that the second press was ignored.
    ASSERT_EQ(exports->accountingExports.size(), 1);
    EXPECT_EQ(exports->accountingExports[0].format, u"xlsx"_s);
    // The export covers the range on screen, from the start of its first day, and carries the
    // loaded report with its figures as received.
    EXPECT_EQ(exports->accountingExports[0].range.start, QDate(2025, 3, 4).startOfDay());
    EXPECT_EQ(exports->accountingExports[0].report["summary"]["net_profit"], -250);
    ASSERT_NE(lastToast(), nullptr);
    EXPECT_EQ(lastToast()->message(), u"Accounting statements Excel exported"_s);

    const struct {
        FileSaveOutcome outcome;
        bool fails;
        // An empty kind means that no toast may appear at all, which is the rule for a save the
        // user cancelled.
        std::optional<AppFeedbackKind> kind;
    } endings[] = {{FileSaveOutcome::cancelled, false, std::nullopt},
                   {FileSaveOutcome::saved, true, AppFeedbackKind::error},
                   {FileSaveOutcome::saved, false, AppFeedbackKind::success}};
    for (const auto& ending : endings) {
        // Toasts of the round before are deleted at once, so whatever lastToast() finds belongs to
        // this export. The list is a separate copy of the pointers, so deleting while looping over
        // it is fine.
        for (SnackbarToast* toast : page->window()->findChildren<SnackbarToast*>()) delete toast;
        exports->outcome = ending.outcome;
        // The failing round has the outcome "saved" as well, so the error toast can only come from
        // the exception. Rounds without a failure reset the pointer to null.
        exports->failure = ending.fails ? std::make_exception_ptr(std::runtime_error("disk full")) : nullptr;
        click(page, u"accounting-pdf"_s);
        ASSERT_TRUE(waitUntil([&] { return !findByKey<AppButton>(page, u"accounting-pdf"_s)->isLoading(); }));
        // Lets a toast that is still on its way appear before the cancelled round checks that
        // there is none.
        QCoreApplication::processEvents();
        if (!ending.kind) {
            EXPECT_EQ(lastToast(), nullptr);
            continue;
        }
        ASSERT_NE(lastToast(), nullptr);
        EXPECT_EQ(lastToast()->kind(), *ending.kind);
        if (ending.kind == AppFeedbackKind::success)
            EXPECT_EQ(lastToast()->message(), u"Accounting statements PDF prepared"_s);
    }
}

TEST_F(AccountingReportsScreenTest, EmptyListsShowEachSectionsEmptyTextAndOverLimitCouriersAreTinted) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, nothing).reply(200, aWeek);
    open();
    waitForData();
    // One text for each tab in tab order; the last two tabs share the same wording.
    const QStringList expected{
        u"No merchant activity in the selected period"_s, u"No courier activity in the selected period"_s,
        u"No sales commissions in the selected period"_s, u"No operational activity in the selected period"_s,
        u"No data recorded for the selected period"_s,    u"No data recorded for the selected period"_s};
    for (int tab = 0; tab < 6; ++tab) {
        page->tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QStringList hints;
        for (auto* hint : page->findChildren<ThemedText*>(u"report-empty-hint"_s))
            if (hint->isVisibleTo(page)) hints << hint->text();
        EXPECT_TRUE(hints.contains(expected[tab])) << tab << ": " << hints.join(u" | "_s).toStdString();
    }
    page->tabs()->setCurrentIndex(4);
    EXPECT_NE(findByKey(page, u"accounting-daily-charts"_s), nullptr);
    click(page, u"accounting-refresh"_s);
    // The refresh keeps the empty report on screen until the new one is in, so the table of daily
    // rows is waited for instead of the frame's state.
    ASSERT_TRUE(waitUntil([&] { return page->findChild<PremiumDataTable*>(u"accounting-daily-table"_s); }));
    page->tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* couriers = findByKey<PremiumDataTable>(page, u"accounting-couriers-table"_s)->tableView()->model();
    // Row 0 is Omar, whose over_limit is the flag true; a valid background value is what tints the
    // row.
    EXPECT_TRUE(couriers->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(couriers->index(1, 0).data(Qt::BackgroundRole).isValid());  // the text "true" is no flag
}

// Makes six pictures for each look, one for every tab, and checks that no control on the page
// lacks a name. Theme and language are set before open(), so the page is built under them.
TEST_F(AccountingReportsScreenTest, GalleryImages) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, aWeek);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open(1200);
        waitForData();
        for (int tab = 0; tab < 6; ++tab) {
            page->tabs()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(grabToPng(
                page, galleryImagePath(u"accounting_reports_tab%1_"_s.arg(tab) + QString::fromLatin1(look.name))));
        }
        EXPECT_EQ(unnamedControls(page), QStringList());
    }
    // The theme belongs to the application and would otherwise carry over into the tests that run
    // after this one.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
