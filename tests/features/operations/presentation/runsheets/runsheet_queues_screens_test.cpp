/*
 * Checks the two runsheet queues, the courier returns waiting at the warehouse and the list of
 * open runsheets, along with the text helpers both rely on. Screen tests queue backend answers and
 * fill the courier directory first, then open the scope, place the screen and wait for a card or
 * view to appear. Cards are compared by their label texts, and navigation by the router's current
 * location. A second queued answer serves the refresh button.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/returns/courier_returns_receiving_screen.h"
#include "features/operations/presentation/runsheets/runsheet_list_screen.h"
#include "features/operations/presentation/runsheets/runsheet_screen_texts.h"
#include "features/operations/runsheet_rows.h"
#include "features/operations/runsheet_screen_fixture.h"

#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

// The explicit array keeps an empty list as [] in the answer; the refresh in the returns queue
// test depends on that.
QByteArray runsheetsAnswer(const QList<Json>& rows) {
    Json list = Json::array();
    for (const Json& row : rows) list.push_back(row);
    return jsonBytes(Json{{"data", list}});
}

// The parse result is dereferenced unchecked, so the values must form a readable profile. Name and
// phone are passed on with their spaces, which lets tests check trimming on the card.
CourierProfileSummary courier(const char* id, const char* name, const char* phone) {
    return *CourierProfileSummary::fromJson(Json{{"id", id}, {"full_name", name}, {"phone", phone}});
}

// Label names repeat from card to card, so the root decides which card is read. The label must
// exist; for absent ones the tests use findChild and compare with null.
QString textOf(QWidget* root, const QString& key) { return findByKey<QLabel>(root, key)->text(); }

}  // namespace

TEST(RunsheetQueueTexts, NumbersMomentsAndLinesAreWrittenAsTheListsShowThem) {
    // Two hours ahead of UTC, 23:05 on 31 December 2025 becomes 01:05 on 1 January 2026. Day,
    // month and year all change, so a date taken without converting would show.
    const QTimeZone twoAhead(2 * 3600);
    const QDateTime lateUtc(QDate(2025, 12, 31), QTime(23, 5), Qt::UTC);
    EXPECT_EQ(runsheetListDate(lateUtc, twoAhead), u"01/01/2026"_s);
    EXPECT_EQ(runsheetListTime(lateUtc, twoAhead), u"01:05"_s);
    EXPECT_EQ(returnsQueueMoment(QDateTime(QDate(2025, 3, 5), QTime(9, 7), Qt::UTC), QTimeZone::utc()),
              u"2025/03/05 09:07"_s);
    EXPECT_EQ(returnsQueueMoment(std::nullopt), u"-"_s);
    // Numbers are padded to four digits, and longer ones are not cut: 7 gives RS-0007, 12345 keeps
    // all five digits.
    EXPECT_EQ(runsheetNumber(7), u"RS-0007"_s);
    EXPECT_EQ(runsheetNumber(12345), u"RS-12345"_s);

    // The language is set for the whole process, so the test switches back to Arabic at its end.
    // It uses only EXPECT checks, which don't return early and skip that.
    AppLocaleRegistry::update(u"en"_s);
    Runsheet runsheet = Runsheet::fromJson(runsheetRow(7, R"({"delivered_count":3,"unreceived_count":2})"));
    // Without amounts the money line is empty, not a row of zeros. The counts line likewise leaves
    // out "Returned" until its count is set to 1 below.
    EXPECT_EQ(runsheetMoneyLine(runsheet), QString());
    EXPECT_EQ(runsheetCountsLine(runsheet), u"Delivered 3 · Missing 2"_s);
    runsheet.totalAmountExpected = 500;
    runsheet.totalAmountCollected = 120.5;
    runsheet.returnedCount = 1;
    EXPECT_EQ(runsheetMoneyLine(runsheet), u"Expected 500 EGP · Collected 120.5 EGP"_s);
    EXPECT_EQ(runsheetCountsLine(runsheet), u"Delivered 3 · Returned 1 · Missing 2"_s);
    AppLocaleRegistry::update(u"ar"_s);
}

TEST_F(RunsheetScreenTest, TheCourierReturnsQueueCountsItsRunsheetsAndNamesTheirCouriers) {
    // Row 7 keeps the courier that runsheetRow fills in, while row 8 points to c9, which is not in
    // the directory. The second, empty answer is for the refresh.
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, runsheetsAnswer({runsheetRow(7, R"({"status":"returns_receiving","returned_count":3,"unreceived_count":1,
                                                      "accounting_closed_at":"2025-03-05T09:07:00Z"})"),
                                     runsheetRow(8, R"({"status":"returns_receiving","courier_id":"c9","returned_count":2})")}))
        .reply(200, runsheetsAnswer({}));
    courierDirectory = {courier("c1", "Hany", "0100")};
    openScope();
    router->go(u"/warehouse/courier-returns"_s);
    auto* screen = place(new CourierReturnsReceivingScreen);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"courier-returns-card-8"_s) != nullptr; }));
    // The filtering by status is asked of the server, and the list must be the first request sent.
    EXPECT_EQ(backend.requests().first().queryValue(u"status"_s), u"returns_receiving"_s);
    auto* first = findByKey<QWidget>(screen, u"courier-returns-card-7"_s);
    EXPECT_EQ(textOf(first, u"courier-returns-courier"_s), u"Hany"_s);
    EXPECT_EQ(textOf(first, u"courier-returns-counts"_s), u"Returns 3 · short 1"_s);
    // The expected text is built with the same helper and its default time zone, so the check
    // holds whatever zone the machine runs in.
    EXPECT_EQ(textOf(first, u"courier-returns-closed"_s),
              u"Account closed "_s + returnsQueueMoment(QDateTime(QDate(2025, 3, 5), QTime(9, 7), Qt::UTC)));
    auto* second = findByKey<QWidget>(screen, u"courier-returns-card-8"_s);
    EXPECT_EQ(textOf(second, u"courier-returns-courier"_s), u"Courier name not shown"_s);
    // Row 8 sets no closing time, which is written as a dash.
    EXPECT_EQ(textOf(second, u"courier-returns-closed"_s), u"Account closed -"_s);

    click(findByKey<QWidget>(second, u"courier-returns-open"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/runsheets/8"_s; }));
    router->pop();

    // Takes the second queued answer, so both cards give way to the empty view.
    click(screen, u"courier-returns-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"courier-returns-empty"_s) != nullptr; }));
    EXPECT_EQ(findByKey<AppEmptyView>(screen, u"courier-returns-empty"_s)
                  ->findChild<ClampedText*>(u"app_empty_title"_s)
                  ->text(),
              u"No return sheets waiting"_s);
}

TEST_F(RunsheetScreenTest, TheCourierReturnsQueueShowsItsCardsWhenTheDirectoryFailsAndGoesBackToTheWarehouse) {
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, runsheetsAnswer({runsheetRow(7, R"({"status":"returns_receiving","returned_count":3})")}));
    // A directory that can't be loaded costs only the names: the card still appears, with the same
    // fallback text as for an unknown courier.
    directoryFails = true;
    openScope();
    auto* screen = place(new CourierReturnsReceivingScreen);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"courier-returns-card-7"_s) != nullptr; }));
    EXPECT_EQ(textOf(screen, u"courier-returns-courier"_s), u"Courier name not shown"_s);
    click(screen, u"courier-returns-back"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse"_s; }));
}

TEST_F(RunsheetScreenTest, TheRunsheetListShowsItsFiguresAndOneCardARunsheetThatOpensIt) {
    // Five runsheets, one per status. The expected amounts add up to 100 + 50 + 25 + 12.5 = 187.5;
    // the last one arrives as a JSON string and must still be counted.
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, runsheetsAnswer(
                        {runsheetRow(7, R"({"status":"created","total_amount_expected":100,"delivered_count":3,
                                            "unreceived_count":2,"profiles":{"full_name":" Sara "}})"),
                         runsheetRow(8, R"({"status":"active","courier_id":"c2","total_amount_expected":50})"),
                         runsheetRow(9, R"({"status":"accounting_review","courier_id":"c3","total_amount_expected":25})"),
                         runsheetRow(10, R"({"status":"returns_receiving","total_amount_expected":"12.5"})"),
                         runsheetRow(11, R"({"status":"closed"})")}));
    // The phone with outer spaces must come out trimmed, and the one made only of spaces must
    // count as no phone at all.
    courierDirectory = {courier("c1", "Hany", "  0100 "), courier("c2", "Omar", "   ")};
    openScope();
    auto* screen = place(new RunsheetListScreen);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"runsheet-card-10"_s) != nullptr; }));
    EXPECT_EQ(screen->findChild<QWidget*>(u"runsheet-card-11"_s), nullptr);  // closed ones are not open
    QStringList figures;
    for (ThemedText* value : findByKey<QWidget>(screen, u"runsheet-list-figures"_s)->findChildren<ThemedText*>(u"app_kpi_value"_s))
        figures << value->text();
    // Three of the four open runsheets are counted here, one in each figure, followed by the sum
    // of the expected amounts.
    EXPECT_EQ(figures, (QStringList{u"1"_s, u"1"_s, u"1"_s, u"187.5 EGP"_s}));

    auto* first = findByKey<QWidget>(screen, u"runsheet-card-7"_s);
    EXPECT_EQ(textOf(first, u"runsheet-card-courier"_s), u"Hany"_s);
    EXPECT_EQ(textOf(first, u"runsheet-card-phone"_s), u"0100"_s);
    EXPECT_EQ(textOf(first, u"runsheet-card-number"_s), u"RS-0007"_s);
    // The creator comes from the row's own profiles entry and is trimmed, while the courier's name
    // and phone come from the directory.
    EXPECT_EQ(textOf(first, u"runsheet-card-creator"_s), u"By Sara"_s);
    EXPECT_EQ(textOf(first, u"runsheet-card-money"_s), u"Expected 100 EGP"_s);
    EXPECT_EQ(textOf(first, u"runsheet-card-counts"_s), u"Delivered 3 · Missing 2"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(first, u"runsheet-card-status"_s)->colours().foreground != 0, true);
    auto* second = findByKey<QWidget>(screen, u"runsheet-card-8"_s);
    EXPECT_EQ(textOf(second, u"runsheet-card-courier"_s), u"Omar"_s);
    // A missing phone or missing counts leave the label out altogether, so no empty line takes up
    // space on the card.
    EXPECT_EQ(second->findChild<QLabel*>(u"runsheet-card-phone"_s), nullptr);
    EXPECT_EQ(second->findChild<QLabel*>(u"runsheet-card-counts"_s), nullptr);
    // Courier c3 has no directory entry, hence the fallback text.
    EXPECT_EQ(textOf(findByKey<QWidget>(screen, u"runsheet-card-9"_s), u"runsheet-card-courier"_s),
              u"Courier name not available"_s);

    click(findByKey<QWidget>(second, u"runsheet-card-open"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/runsheets/8"_s; }));
    click(screen, u"runsheet-list-new"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/runsheets/create"_s; }));
}

TEST_F(RunsheetScreenTest, AnEmptyRunsheetListOffersANewOneAndAFailedRefreshShowsTheError) {
    // One closed runsheet is enough for this case: it is not open, so the list counts as empty
    // although the answer has a row. The failing reply is kept for the refresh.
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, runsheetsAnswer({runsheetRow(11, R"({"status":"closed"})")}))
        .reply(500, R"({"message":"down"})");
    openScope();
    auto* screen = place(new RunsheetListScreen);
    // Visibility is tested, not existence, because the view may already be present but hidden
    // while the list loads.
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen, u"async_empty"_s)->isVisible(); }));
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_empty_title"_s)->text(), u"No open runsheets"_s);
    click(screen, u"app_empty_action"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/runsheets/create"_s; }));
    click(screen, u"runsheet-list-refresh"_s);
    // A failed refresh must bring up the error view even though the earlier load succeeded.
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen, u"async_error"_s)->isVisible(); }));
}
