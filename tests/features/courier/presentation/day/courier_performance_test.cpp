/*
 * Checks a courier's performance figures at three levels: the reading of JSON into a report, the
 * text lines made from it, and the panel that loads and shows it. The panel tests queue replies on
 * a fake backend first, then build the panel for a date range and wait until the event loop has
 * delivered the answer. Widgets are found by key, and their presence tells which state the panel
 * is in: loading, failed or filled. The provider container and the language are shared by the
 * whole process, so the tests reset the repository provider and put the language back.
 */
#include "core/providers/refresh_counters.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/data/models/courier_performance_report.h"
#include "features/courier/presentation/day/courier_performance_panel.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

const QString performance = u"/api/v1/couriers/me/performance"_s;

// Wraps the report in the "data" envelope. The text is pasted in unquoted, so it must be valid
// JSON itself: {"counts":{}} becomes {"data":{"counts":{}}}.
QByteArray reportAnswer(const char* report) { return QByteArray(R"({"data":)") + report + "}"; }

// The panel over the fake backend, in English.
class CourierPerformancePanelTest : public ShipmentBackendTest {
protected:
    ProviderScope scope;  // a fresh container: no report or page is kept from another test
    std::unique_ptr<CourierPerformancePanel> panel;
    QDate start{2026, 2, 23};
    QDate end{2026, 3, 2};

    // The repository provider is dropped after the base set-up, so the next panel gets one built
    // for this test rather than one left from before.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        rootContainer().invalidate(shipmentRepositoryProvider);
    }
    // The panel goes first, so no widget is alive while the base fixture takes its backend down.
    void TearDown() override {
        panel.reset();
        ShipmentBackendTest::TearDown();
    }
    void open(int width = 900) {
        panel = std::make_unique<CourierPerformancePanel>(CourierPerformancePanel::Inputs{start, end});
        panel->resize(width, 1400);
        panel->show();
    }
    // Dereferences the widget without a check, so wait until the key exists before calling it.
    QString textOf(const QString& key) { return findByKey<ThemedText>(panel.get(), key)->text(); }
    // Tells whether the widget exists, not whether it is visible.
    bool has(const QString& key) { return panel->findChild<QWidget*>(key) != nullptr; }
};

}  // namespace

TEST(CourierPerformanceReport, FiguresAreReadLenientlyAndNeverFail) {
    // Numbers are cut toward zero, so 5.9 gives 5 and -5.9 gives -5. A string counts if it is a
    // whole number once trimmed: " 7 " gives 7, but "5.9" gives 0. Null, booleans and arrays give
    // 0 as well.
    struct Case {
        const char* value;
        qint64 whole;
    } wholes[] = {{"5", 5}, {"-3", -3}, {"5.9", 5}, {"-5.9", -5}, {R"("5")", 5}, {R"(" 7 ")", 7}, {R"("5.9")", 0},
                  {R"("x")", 0}, {"null", 0}, {"true", 0}, {"[1]", 0}};
    for (const Case& c : wholes) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CourierPerformanceReport::wholeNumber(Json::parse(c.value)), c.whole);
    }
    // The list holds 26 entries: the number 3, then T0 to T24. The report keeps 10 and starts at
    // T0, so the entry that is no object is skipped and the rest is cut off.
    Json latest = Json::array();
    latest.push_back(3);
    for (int n = 0; n < 25; ++n) latest.push_back(Json{{"tracking_number", "T" + std::to_string(n)}});
    // The strings "nan" and "inf" must end as 0, because a value that is not finite would spread
    // through every sum it enters. The settings are a string here, and the rest of the report must
    // still be read.
    const CourierPerformanceReport report = CourierPerformanceReport::fromJson(
        Json{{"counts", {{"delivered", 10}, {"partial_delivered", 2}}},
             {"money", {{"cash_in_hand", "0.01"}, {"collected_cod", "nan"}, {"booked_commission", "inf"}}},
             {"commission_settings", "none"},
             {"latest_shipments", latest}});
    // The day close adds both kinds, 10 + 2 = 12, while the delivered figure itself stays at 10.
    EXPECT_EQ(report.dayCloseDelivered(), 12);
    EXPECT_EQ(report.delivered, 10);
    EXPECT_DOUBLE_EQ(report.cashInHand, 0.01);
    EXPECT_DOUBLE_EQ(report.collectedCod, 0);
    EXPECT_DOUBLE_EQ(report.bookedCommission, 0);
    EXPECT_DOUBLE_EQ(report.deliveryRate, 0);
    ASSERT_EQ(report.latest.size(), 10);
    EXPECT_EQ(report.latest.first().trackingNumber, u"T0"_s);
    EXPECT_EQ(CourierPerformanceReport::fromJson(Json("not an object")), CourierPerformanceReport{});
}

TEST(CourierPerformanceTexts, ALatestRowShowsTheStatusLabelAndTheDateOnly) {
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(courierLatestRowLine(u"delivered"_s, u"2026-03-02T10:15:00Z"_s), u"Delivered - 2026-03-02"_s);
    // A missing status becomes a dash, and a date text shorter than a full date is kept as it is.
    // An unknown status, as in the next check, is shown by its raw name.
    EXPECT_EQ(courierLatestRowLine(QString(), u"2026"_s), u"- - 2026"_s);
    EXPECT_EQ(courierLatestRowLine(u"mystery"_s, QString()), u"mystery - "_s);
    EXPECT_EQ(courierReportDate(QDate(2026, 1, 5)), u"2026-01-05"_s);
    // The EXPECT checks above do not leave the test when they fail, so the language is put back in
    // that case too.
    AppLocaleRegistry::update(u"ar"_s);
}

TEST_F(CourierPerformancePanelTest, TheDayCloseAddsPartialDeliveriesAndTheHintFollowsTheCashHeld) {
    struct Case {
        const char* cash;
        bool handOver;
    } cases[] = {{"0.01", true}, {"0", false}, {"-5", false}, {"null", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // The cash text goes into the JSON without quotes, so 0.01 arrives as a number and null as
        // a JSON null.
        const std::string report = std::string(R"({"counts":{"delivered":10,"partial_delivered":2},"money":{"cash_in_hand":)") +
                                   c.cash + "}}";
        caseBackend.on("GET", performance).reply(200, reportAnswer(report.c_str()));
        // Comes after the change of backend, so the new panel loads through this case's client.
        rootContainer().invalidate(shipmentRepositoryProvider);
        // Runs from 22 February in the first case back to 19 February in the fourth. The request
        // check below follows the same field.
        start = start.addDays(-1);  // a new range, read afresh
        open();
        ASSERT_TRUE(waitUntil([&] { return has(u"courier-day-close"_s); }));
        EXPECT_EQ(textOf(u"courier-day-close-delivered-text"_s), u"Delivered: 12"_s);
        EXPECT_EQ(textOf(u"courier-metric-delivered-value"_s), u"10"_s);
        EXPECT_EQ(textOf(u"courier-day-close-hint"_s).startsWith(u"Please hand over"_s), c.handOver);
        const RecordedRequest& request = caseBackend.requests().last();
        EXPECT_EQ(request.queryValue(u"start"_s), courierReportDate(start));
        EXPECT_EQ(request.queryValue(u"end"_s), u"2026-03-02"_s);
        // The panel must be gone before the case's backend is destroyed at the end of this pass of
        // the loop.
        panel.reset();
    }
}

TEST_F(CourierPerformancePanelTest, ALoadShowsTheSpinnerAFailureTheCompactErrorAndRefreshKeepsTheFigures) {
    // The replies are used in order, one for each load: the failure on opening, then 4 after the
    // first refresh, then 5 after the second.
    backend.on("GET", performance)
        .reply(500, R"({"message":"down"})")
        .reply(200, reportAnswer(R"({"counts":{"active":4},"latest_shipments":[]})"))
        .reply(200, reportAnswer(R"({"counts":{"active":5}})"));
    open();
    // Checked before any wait, while the answer is still outstanding.
    EXPECT_TRUE(has(u"courier-performance-loading"_s));
    ASSERT_TRUE(waitUntil([&] { return has(u"courier-performance-error"_s); }));
    click(panel.get(), u"courier-report-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return has(u"courier-day-close"_s); }));
    EXPECT_EQ(textOf(u"courier-metric-active-value"_s), u"4"_s);
    EXPECT_EQ(textOf(u"courier-latest-empty"_s), u"No activity recorded for the selected period"_s);
    click(panel.get(), u"courier-report-refresh"_s);
    EXPECT_FALSE(has(u"courier-performance-loading"_s));  // the figures stay meanwhile
    ASSERT_TRUE(waitUntil([&] { return textOf(u"courier-metric-active-value"_s) == u"5"_s; }));
}

TEST_F(CourierPerformancePanelTest, TodaysReloadShowsTheSpinnerAndTheMetricsTakeFourColumnsFrom720) {
    backend.on("GET", performance).reply(200, reportAnswer(R"({"counts":{"active":4}})"));
    open(719);
    ASSERT_TRUE(waitUntil([&] { return has(u"courier-day-close"_s); }));
    // Counts how many of the four tiles share the top edge of the first one: 2 in the narrow
    // layout, 4 in the wide one.
    const auto columnsOfFirstRow = [&] {
        const int top = findByKey(panel.get(), u"courier-metric-active"_s)->y();
        int count = 0;
        for (const char* key : {"courier-metric-active", "courier-metric-missing", "courier-metric-attempts",
                                "courier-metric-delivered"})
            if (findByKey(panel.get(), QString::fromLatin1(key))->y() == top) ++count;
        return count;
    };
    ASSERT_TRUE(waitUntil([&] { return columnsOfFirstRow() == 2; }));
    // 744 in all leaves 720 for the tiles. The layout follows through the event loop, hence the
    // wait after it.
    panel->resize(720 + 24, 1400);  // the panel's own padding
    ASSERT_TRUE(waitUntil([&] { return columnsOfFirstRow() == 4; }));
    // Unlike the refresh button, which leaves the figures in place, this reload goes back to the
    // spinner.
    rootContainer().read(todayRefreshProvider.notifier()).bump();
    EXPECT_TRUE(has(u"courier-performance-loading"_s));
    ASSERT_TRUE(waitUntil([&] { return has(u"courier-day-close"_s); }));
}
