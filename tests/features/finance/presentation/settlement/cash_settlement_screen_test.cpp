/*
 * Exercises the cash settlement screen against a scripted backend: which runsheets become cards,
 * what the figures bar totals, and how the screen behaves when reads fail. The fixture signs a
 * role in, opens the screen and reads cards and figures back as plain text, so a test compares
 * strings and not widgets. Three reads feed the screen, for runsheets, couriers and custody, and
 * they can arrive in any order; the tests therefore poll until the late parts are in before
 * comparing exact text. Replies scripted for one path are served in the order given.
 */
#include "core/localization/app_currency.h"
#include "core/providers/refresh_counters.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/settlement/cash_settlement_screen.h"
#include "features/finance/presentation/settlement/runsheet_settlement_tile.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "core/models/runsheet_status.h"
#include "support/view_helpers.h"

#include <QtCore/QTimeZone>

#include <functional>

using namespace tarvo;

namespace {

const QString cashRunsheetsPath = u"/api/v1/runsheets"_s;
const QString cashCouriersPath = u"/api/v1/couriers"_s;
const QString cashCustodyPath = u"/api/v1/couriers/custody"_s;

// Three runsheets for three outcomes: 31 is active and counts as pending cash, 32 is receiving
// returns and counts for inspection, 33 is only created and gets no card. Courier c9 is missing
// from the directory reply of the first test, which makes 32 the card with an unknown courier.
// Only 32 has a collected amount and an accounting close.
const QByteArray cashRunsheets = R"({"data":[
    {"id":31,"courier_id":"c1","status":"active","total_amount_expected":900,"total_amount_collected":0,
     "delivered_count":4,"returned_count":1,"unreceived_count":2,"created_at":"2024-05-02T08:05:00Z"},
    {"id":32,"courier_id":"c9","status":"returns_receiving","total_amount_expected":500,"total_amount_collected":450,
     "delivered_count":2,"created_at":"2024-05-01T08:00:00Z","accounting_closed_at":"2024-05-03T17:30:00Z"},
    {"id":33,"courier_id":"c1","status":"created","created_at":"2024-05-01T08:00:00Z"}]})";

// Converts the UTC stamp to the machine's own time zone, as the cards do, so the expected text
// holds wherever the tests run. The C locale keeps the digits plain whatever language is in force.
QString cashStamp(const char* utc) {
    return QLocale::c().toString(QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate).toLocalTime(),
                                 u"yyyy/MM/dd HH:mm"_s);
}

class CashSettlementScreenTest : public MoneyScreenTest {
protected:
    // The sign-in comes before the screen is built, so its first reads already run under the given
    // role.
    CashSettlementScreen* openAs(UserRole role) {
        signIn(moneyProfile(role));
        return open<CashSettlementScreen>();
    }
    // The list is made anew as the names and the custody total arrive; the cards on screen.
    QList<RunsheetSettlementTile*> tiles() {
        QList<RunsheetSettlementTile*> shown;
        for (RunsheetSettlementTile* tile : screen->findChildren<RunsheetSettlementTile*>())
            if (tile->isVisible()) shown << tile;
        return shown;
    }
    // Flattens the bar to "label: value" strings in bar order, for example "Pending Cash: 1", so
    // one list comparison checks labels, values and order together.
    QStringList figures() {
        QStringList shown;
        for (const AppKpiItem& item : findByKey<FinanceKpiBar>(screen.get(), u"cash_settlement_figures"_s)->items())
            shown << item.label + u": "_s + item.value;
        return shown;
    }
    QString lines(RunsheetSettlementTile* tile) {
        return findByKey<ThemedText>(tile, u"runsheet_settlement_tile_lines"_s)->text();
    }
};

}  // namespace

TEST_F(CashSettlementScreenTest, KeepsTheRunsheetsToSettleOrInspectWithTheirCountsAndCustody) {
    backend.on("GET", cashRunsheetsPath).reply(200, cashRunsheets);
    backend.on("GET", cashCouriersPath).reply(200, R"({"data":[{"id":"c1","full_name":"Ali Hassan"}]})");
    backend.on("GET", cashCustodyPath).reply(200, R"({"data":{"rows":[],"total":3,"outstanding_custody":12500}})");
    openAs(UserRole::admin);
    // The two cards can stand there before the courier names do, so the wait also asks for the
    // name on the first card.
    ASSERT_TRUE(waitUntil([&] { return tiles().size() == 2 && lines(tiles()[0]).contains(u"Ali Hassan"_s); }));
    // The custody figure reads as a dash until its own answer arrives. Without this wait the
    // comparison below could meet the dash.
    ASSERT_TRUE(waitUntil([&] { return figures().last() != u"Total Custody: —"_s; }));
    // The custody figure comes from outstanding_custody, 12500, and not from the reply's total of
    // 3.
    EXPECT_EQ(figures(), (QStringList{u"Pending Cash: 1"_s, u"Returns Inspection: 1"_s,
                                      u"Total Custody: "_s + AppCurrency::format(12500)}));

    const QList<RunsheetSettlementTile*> shown = tiles();
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"runsheet_settlement_tile_title"_s)->text(), u"Courier runsheet #31"_s);
    // Nothing collected yet: the expected total; the creation time without an accounting close.
    EXPECT_EQ(lines(shown[0]), u"Courier: Ali Hassan\nStatus: "_s + runsheetStatusLabel(RunsheetStatus::active) +
                                   u"\nCollection: "_s + AppCurrency::format(900) +
                                   u"\nDelivered: 4 · returned or line: 3\nDate: "_s +
                                   cashStamp("2024-05-02T08:05:00Z"));
    // An unknown courier, the collected total and the accounting close.
    EXPECT_TRUE(lines(shown[1]).startsWith(u"Courier: Unknown\n"_s));
    // 450 was collected of the 500 expected, and a collected total above zero takes the place of
    // the expected one.
    EXPECT_TRUE(lines(shown[1]).contains(u"Collection: "_s + AppCurrency::format(450)));
    // Runsheet 32 was created on 1 May and closed on 3 May; the closing time is the one shown.
    EXPECT_TRUE(lines(shown[1]).endsWith(cashStamp("2024-05-03T17:30:00Z")));

    auto* settle = findByKey<AppButton>(shown[0], u"runsheet_settlement_tile_open"_s);
    auto* inspect = findByKey<AppButton>(shown[1], u"runsheet_settlement_tile_open"_s);
    EXPECT_EQ(settle->text(), u"Settle"_s);
    EXPECT_EQ(inspect->text(), u"Inspect"_s);
    // Moves the router under /warehouse first, and the card then opens the runsheet's page in that
    // same section.
    router->go(u"/warehouse/settlement"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/settlement"_s; }));
    // The tiles are fetched again because the move may have rebuilt the list.
    click(tiles().value(1), u"runsheet_settlement_tile_open"_s);
    EXPECT_EQ(router->currentLocation(), u"/warehouse/runsheets/32"_s);
    EXPECT_TRUE(router->canPop());  // on top of the list, so back returns here
}

// A closed runsheet leaves nothing to settle, so the list is empty and not in error. The couriers
// and custody reads both fail with 500, which must neither hide the empty view nor turn the two
// counts into anything but 0.
TEST_F(CashSettlementScreenTest, NothingToSettleIsTheEmptyViewAndFailedSideReadsBlockNothing) {
    backend.on("GET", cashRunsheetsPath).reply(200, R"({"data":[{"id":40,"courier_id":"c1","status":"closed",
                                                   "created_at":"2024-05-01T08:00:00Z"}]})");
    backend.on("GET", cashCouriersPath).reply(500, R"({"message":"down"})");
    backend.on("GET", cashCustodyPath).reply(500, R"({"message":"down"})");
    openAs(UserRole::operation);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"cash_settlement_empty"_s) != nullptr; }));
    // A dash stands for custody both before its read and after a failed one. Waiting for all three
    // requests first makes sure that the side reads really went out.
    ASSERT_TRUE(backend.waitForRequest(3));
    ASSERT_TRUE(waitUntil([&] {
        return figures() == QStringList{u"Pending Cash: 0"_s, u"Returns Inspection: 0"_s, u"Total Custody: —"_s};
    }));
}

TEST_F(CashSettlementScreenTest, AFailedListOffersARetryAndRefreshReadsEverythingAgain) {
    // The first read of the list fails and the retry gets the runsheets; later refreshes are
    // served the last reply again.
    backend.on("GET", cashRunsheetsPath).reply(500, R"({"message":"down"})").reply(200, cashRunsheets);
    backend.on("GET", cashCouriersPath).reply(200, R"({"data":[]})");
    backend.on("GET", cashCustodyPath).reply(200, R"({"data":{"rows":[],"total":0,"outstanding_custody":0}})");
    // The container is kept so that the refresh counter can be read directly further down.
    ProviderContainer& container = signIn(moneyProfile(UserRole::finance));
    open<CashSettlementScreen>();
    auto* list = findByKey<AsyncValueFrame>(screen.get(), u"cash_settlement_runsheets"_s);
    ASSERT_TRUE(waitUntil([&] { return list->showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_EQ(findByKey<ClampedText>(list, u"app_error_title"_s)->text(), u"We could not load the custody runsheets"_s);
    click(list, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return tiles().size() == 2; }));
    // The failed read and the retry make 2, so nothing else has read the list meanwhile.
    EXPECT_EQ(reads(cashRunsheetsPath), 2);
    // A finance user reads no courier directory: every card says the courier is unknown.
    EXPECT_EQ(reads(cashCouriersPath), 0);
    EXPECT_TRUE(lines(tiles()[0]).startsWith(u"Courier: Unknown"_s));

    // The header's button and F5 refresh alike.
    const std::function<void()> ways[] = {[&] { click(screen.get(), u"finance_page_refresh"_s); },
                                          [&] { pressRefreshKey(); }};
    for (const auto& refresh : ways) {
        // All three numbers are taken afresh in each round, because the round before has already
        // raised them.
        const int counter = container.read(financeRefreshProvider);
        const qsizetype runsheetReads = reads(cashRunsheetsPath);
        const qsizetype custodyReads = reads(cashCustodyPath);
        refresh();
        // The counter has to rise by one within the press itself, which is why nothing is waited
        // for here; only the reads that follow from it need a wait.
        EXPECT_EQ(container.read(financeRefreshProvider), counter + 1);
        ASSERT_TRUE(waitUntil([&] {
            return reads(cashRunsheetsPath) == runsheetReads + 1 && reads(cashCustodyPath) == custodyReads + 1;
        }));
    }
    click(screen.get(), u"cash_settlement_custody"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/custody"_s);
    // Unlike a runsheet opened from its card, the custody page replaces the location, so there is
    // nothing to go back to.
    EXPECT_FALSE(router->canPop());
}
