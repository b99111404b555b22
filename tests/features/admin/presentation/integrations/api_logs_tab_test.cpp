/*
 * Checks the log of partner requests: the filter by key, the text and colour of the cells, and the
 * recovery from a reply that cannot be read. The keys and the log are two separate reads, and the
 * tests delay or fail the keys to show that the log does not depend on them. Rows are read from
 * the table's logs or its model, while the status pills are looked up as widgets. The last test
 * calls the text helpers directly, without a page.
 */
#include "features/admin/presentation/integrations/api_logs_tab.h"

#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/admin/presentation/integrations/api_logs_table.h"
#include "features/admin/presentation/integrations/integrations_fixture.h"
#include "features/admin/presentation/integrations/integrations_texts.h"
#include "support/reply_gate.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

const char* const twoKeys = R"({"data":[{"id":"k1","name":"Shop"},{"id":"k2","name":"ERP"}]})";
// The gaps are what the row test looks at: l1 has no status, l2 and l3 have no time, l2 has its
// method in small letters, and the request ids are eight and nine characters long.
const char* const threeRequests = R"({"data":[
    {"id":"l1","api_key_id":"k1","method":"POST","path":"/v1/shipments","request_id":"12345678","created_at":"2026-03-01T08:00:00Z"},
    {"id":"l2","api_key_id":"k2","method":"get","status_code":404,"duration_ms":35.9,"request_id":"123456789"},
    {"id":"l3","api_key_id":"k1","status_code":302}]})";

class ApiLogsTabTest : public IntegrationsScreenTest {
protected:
    ApiLogsTab* tab() { return shownByKey<ApiLogsTab>(page, u"api-logs-tab"_s); }
    // Gives an empty list while there is no table or it is hidden, so that a wait can call it
    // again and again during loading. isVisibleTo() asks about the way up to the page only, not
    // about the window.
    QStringList shownIds() {
        QStringList ids;
        ApiLogsTable* table = tab()->table();
        if (!table || !table->isVisibleTo(page)) return ids;
        for (const PartnerApiLog& log : table->logs()) ids << log.id;
        return ids;
    }
    // setCurrentIndex() does not emit activated, the signal Qt keeps for a user's choice, so the
    // helper sends it.
    void choose(const QString& keyName) {
        QComboBox* filter = tab()->keyFilter();
        filter->setCurrentIndex(filter->findText(keyName));
        emit filter->activated(filter->currentIndex());
    }
};

}  // namespace

TEST_F(ApiLogsTabTest, TheKeyFilterNarrowsTheRowsAndShowsOnlyOnceTheKeysAreLoaded) {
    ReplyGate keys;
    backend.on("GET", partnerKeysPath).reply(FakeReply(200, twoKeys).heldBy(keys));
    backend.on("GET", partnerLogsPath).reply(200, threeRequests);
    open(IntegrationsSettingsScreen::logsTab);
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() == 3; }));
    EXPECT_FALSE(tab()->keyFilter()->isVisible()) << "no filter while the keys load";
    keys.release();
    ASSERT_TRUE(waitUntil([&] { return tab()->keyFilter()->isVisible(); }));
    // The entry for all keys plus the two scripted ones.
    EXPECT_EQ(tab()->keyFilter()->count(), 3);
    EXPECT_EQ(tab()->keyFilter()->itemText(0), u"All keys"_s);

    // The backend returns the same three rows whatever is asked, so it is the tab that leaves out
    // l2, which belongs to the other key.
    choose(u"Shop"_s);
    ASSERT_TRUE(waitUntil([&] { return shownIds() == QStringList{u"l1"_s, u"l3"_s}; }));
    choose(u"All keys"_s);
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() == 3; }));
    EXPECT_EQ(reads(partnerLogsPath), 3) << "each key reads the log afresh";
    // The only row now belongs to Shop, so choosing ERP leaves nothing and the empty view appears.
    backend.on("GET", partnerLogsPath).reply(200, R"({"data":[{"id":"l1","api_key_id":"k1"}]})");
    choose(u"ERP"_s);
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QWidget*>(u"app_empty_title"_s) != nullptr; }));
    EXPECT_EQ(emptyTitle(page), u"No API requests yet"_s);
}

TEST_F(ApiLogsTabTest, ARowShowsItsPillsTheCutRequestIdAndTheReadTimeForAMissingOne) {
    backend.on("GET", partnerKeysPath).reply(500, R"({"message":"down"})");
    backend.on("GET", partnerLogsPath).reply(200, threeRequests);
    open(IntegrationsSettingsScreen::logsTab);
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() == 3; }));
    EXPECT_FALSE(tab()->keyFilter()->isVisible()) << "a failed key list only hides the filter";
    const QAbstractItemModel* model = tab()->table()->table()->tableView()->model();
    // Reads the model by position: column 3 is the duration, 4 the request id and 5 the time.
    auto cell = [&](int row, int column) { return model->index(row, column).data().toString(); };
    EXPECT_EQ(cell(0, 4), u"12345678"_s);
    // Eight characters are shown whole; a ninth cuts the id to eight and adds the dots.
    EXPECT_EQ(cell(1, 4), u"12345678..."_s);
    // The 35.9 ms of the reply are cut to 35, not rounded to 36.
    EXPECT_EQ(cell(1, 3), u"35 ms"_s);
    EXPECT_EQ(cell(0, 5), u"2026/03/01 08:00"_s);
    EXPECT_EQ(cell(2, 5), u"2026/03/02 10:00"_s) << "a missing time reads as the moment the list was read";
    // The pills are widgets inside the table and may come after the rows, so all three are awaited
    // before they are read.
    ASSERT_TRUE(waitUntil([&] { return page->findChildren<AppStatusChip*>(u"api-log-status"_s).size() == 3; }));
    QList<std::pair<QString, AppStatusKind>> codes;
    for (AppStatusChip* chip : page->findChildren<AppStatusChip*>(u"api-log-status"_s)) codes.append({chip->label(), chip->kind()});
    // A missing status shows as 200 and counts as a success. The redirect 302 is in neither the
    // success nor the warning group and comes out as danger.
    EXPECT_EQ(codes, (QList<std::pair<QString, AppStatusKind>>{
                         {u"200"_s, AppStatusKind::success}, {u"404"_s, AppStatusKind::warning}, {u"302"_s, AppStatusKind::danger}}));
    EXPECT_TRUE(apiLogMethodColour(u"POST"_s).has_value());
    EXPECT_EQ(apiLogMethodColour(u"get"_s), std::nullopt) << "methods are compared exactly";
    EXPECT_NE(apiLogMethodColour(u"GET"_s), apiLogMethodColour(u"DELETE"_s));
}

TEST_F(ApiLogsTabTest, AMistypedRowFailsTheWholeLogAndTheRetryReadsItAgain) {
    backend.on("GET", partnerKeysPath).reply(200, twoKeys);
    // The second row has its status as a string instead of a number. The sound first row is not
    // shown either, since the reply is taken whole or not at all.
    backend.on("GET", partnerLogsPath)
        .reply(200, R"({"data":[{"id":"l1"},{"id":"l2","status_code":"200"}]})")
        .reply(200, R"({"data":[{"id":"l1"}]})");
    open(IntegrationsSettingsScreen::logsTab);
    ASSERT_TRUE(shownByKey(page, u"app_error_title"_s));
    EXPECT_EQ(errorTitle(page), u"Unable to load data"_s);
    EXPECT_TRUE(errorMessage(page).startsWith(u"We could not load the log: "_s));
    click(page, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return shownIds() == QStringList{u"l1"_s}; }));
    // Shown anew, the tab reads the log again.
    page->tabs()->setCurrentIndex(IntegrationsSettingsScreen::keysTab);
    page->tabs()->setCurrentIndex(IntegrationsSettingsScreen::logsTab);
    // Three reads in all: the failed one, the retry and the one on coming back to the tab.
    ASSERT_TRUE(waitUntil([&] { return reads(partnerLogsPath) == 3 && shownIds() == QStringList{u"l1"_s}; }));
}

TEST(IntegrationsTexts, TimesStayAsReadAndIdsAndScopesTakeTheirShownForm) {
    EXPECT_EQ(integrationTimeText(QDateTime(QDate(2026, 3, 1), QTime(23, 5), Qt::UTC)), u"2026/03/01 23:05"_s);
    EXPECT_EQ(shortRequestId(u""_s), u""_s);
    EXPECT_EQ(shortRequestId(u"abcdefghi"_s), u"abcdefgh..."_s);
    EXPECT_EQ(deliveryAttemptsText(2, 5), u"2 / 5"_s);
    EXPECT_EQ(scopeChipText(u"x:y"_s), u"x:y (x:y)"_s);
}
