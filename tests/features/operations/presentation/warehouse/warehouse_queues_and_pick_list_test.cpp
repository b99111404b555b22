/*
 * Drives the warehouse screen against scripted backend replies and checks two areas: the custody
 * queues, with their chips, paging and onward links, and the intake pick list, with its search,
 * ticks and bulk receive. A test first fills the fixture's state (today, awaiting, branches) and
 * queues replies on pages or scans, then calls open(). Replies to the queue reads are used in the
 * order they were queued, so the clicks have to follow that order. Reads finish later than the
 * call that starts them, so a test waits for a row or a count before asserting on what depends on
 * it. The last test saves pictures of both tabs in each gallery look.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/providers/warehouse_queue_provider.h"
#include "features/operations/presentation/warehouse/custody_queues_view.h"
#include "features/operations/presentation/warehouse/intake_pick_list.h"
#include "features/operations/presentation/warehouse/merchant_intake_tab.h"
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"
#include "features/operations/presentation/warehouse/warehouse_dashboard_fixture.h"
#include "framework/view/lazy_list.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtCore/QHash>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

using namespace tarvo;

namespace {

// Builds one page of a queue: ids q0 to q(rows - 1) under data, total and has_more under meta. The
// total is independent of the rows, so queueAnswer(2, true, 120) is a page of two out of 120. Ids
// start at q0 again in every page, so only a row such as q1 can tell a two-row page from a one-row
// page.
QByteArray queueAnswer(int rows, bool hasMore, qint64 total) {
    Json data = Json::array();
    for (int row = 0; row < rows; ++row) {
        Json shipment = shipmentRow(u"q%1"_s.arg(row), R"({"status":"in_warehouse","city":"Giza","runsheet_id":12})");
        // Fixed here because the details line prints it: this value becomes "Created 2024/5/1".
        shipment["created_at"] = "2024-05-01T10:00:00";
        data.push_back(shipment);
    }
    return QByteArray::fromStdString(Json{{"data", data}, {"meta", {{"total", total}, {"has_more", hasMore}}}}.dump());
}

class WarehouseQueuesTest : public WarehouseDashboardTest {
protected:
    // Looked up at each call, so it follows the screen of the latest open(). The screen must be
    // open before anything here is used.
    IntakePickList* pickList() { return screen->findChild<IntakePickList*>(); }
    // Built from the shipments the list reports as shown, not from row widgets, so the count does
    // not depend on how many rows the window has room for.
    QStringList shownTiles() {
        QStringList ids;
        for (const Shipment& shipment : pickList()->shownShipments()) ids << u"pick-tile-"_s + shipment.id;
        return ids;
    }
    AppButton* receiveButton() { return findByKey<AppButton>(screen.get(), u"intake-pick-receive"_s); }
    // Counts the shipments loaded into the selection, before the search and the display limit.
    // With 251 loaded it waits for 251, although only 200 tiles are shown.
    bool listShown(int count) {
        return waitUntil([&] { return int(pickList()->selection().shipments().size()) == count; });
    }
    // The chip's key ends in the bucket's enum value. Clicks below that spell out a key such as
    // warehouse-bucket-3 rely on the same numbering, so reordering the enum changes which chip
    // they hit.
    QString chipText(WarehouseBucket bucket) {
        return findByKey<QPushButton>(screen.get(), u"warehouse-bucket-%1"_s.arg(int(bucket)))->text();
    }
};

}  // namespace

TEST_F(WarehouseQueuesTest, BucketChipsCountFromTodayAndEachBucketShowsItsOwnQueue) {
    // Two pages for two reads: the first says more rows follow, the second ends the queue and has
    // no q1.
    pages.reply(200, queueAnswer(2, true, 120)).reply(200, queueAnswer(1, false, 1));
    open({1, std::nullopt});
    // The test leaves today untouched, so the chip reads 0 although the queue itself reports 120:
    // chips take their number from the day's figures, not from the queue's total.
    EXPECT_EQ(chipText(WarehouseBucket::awaiting), u"Not received yet (0)"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"warehouse-queue-row-q1"_s) != nullptr; }));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"warehouse-queue-total"_s)->text(), u"Total: 120 shipments"_s);
    auto* row = findByKey<QWidget>(screen.get(), u"warehouse-queue-row-q0"_s);
    EXPECT_EQ(findByKey<ThemedText>(row, u"warehouse-queue-row-title"_s)->text(), u"AWB-q0 · Mona"_s);
    EXPECT_EQ(findByKey<ThemedText>(row, u"warehouse-queue-row-details"_s)->text(),
              u"In Hub | Giza | Created 2024/5/1 | Runsheet #12"_s);
    // The statuses travel as an indexed list, and this is its second entry. It is read before the
    // next page is asked for, while the last request is still that of the first page.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).last().queryValue(u"statuses[1]"_s), u"pending_pickup"_s);

    // More rows follow: the next page replaces this one.
    click(screen.get(), u"warehouse-queue-more"_s);
    // The total is the signal to wait for, because a row q0 exists in both pages and would not
    // show which one is on screen.
    ASSERT_TRUE(waitUntil([&] { return findByKey<ThemedText>(screen.get(), u"warehouse-queue-total"_s)->text() == u"Total: 1 shipments"_s; }));
    EXPECT_EQ(screen->findChild<QWidget*>(u"warehouse-queue-row-q1"_s), nullptr);
    EXPECT_EQ(screen->findChild<QWidget*>(u"warehouse-queue-more"_s), nullptr);

    // Moves to a known location first, so that the one checked afterwards can only come from the
    // click on the row.
    router->go(u"/"_s);
    // The row is looked up again, since the earlier pointer belongs to the page that was replaced.
    click(row = findByKey<QWidget>(screen.get(), u"warehouse-queue-row-q0"_s));
    EXPECT_EQ(router->currentLocation(), u"/shipments/q0"_s);
}

TEST_F(WarehouseQueuesTest, CountsFollowTheDayAndTheNextStepOfEachBucketIsOffered) {
    // Four different figures, so a chip that took its count from the wrong field would show the
    // wrong number.
    today = {.backlogAwaitingIntake = 4, .backlogInWarehouse = 9, .backlogProcessing = 2, .backlogReturnWaiting = 7};
    pages.reply(200, queueAnswer(1, false, 1));
    open({1, WarehouseBucket::processing});
    ASSERT_TRUE(waitUntil([&] { return chipText(WarehouseBucket::custody) == u"In the warehouse (9)"_s; }));
    EXPECT_EQ(chipText(WarehouseBucket::awaiting), u"Not received yet (4)"_s);
    EXPECT_EQ(chipText(WarehouseBucket::returnsAwaitingMerchant), u"Returns waiting for the merchant (7)"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"warehouse-queue-dispatch"_s) != nullptr; }));
    // Must be read before the next bucket is opened, because last() would then return that
    // bucket's request.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).last().queryValue(u"assigned"_s), u"true"_s);
    click(screen.get(), u"warehouse-queue-dispatch"_s);
    EXPECT_EQ(router->currentLocation(), u"/admin/dispatch?s=processing"_s);

    click(screen.get(), u"warehouse-bucket-3"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"warehouse-queue-return"_s) != nullptr; }));
    click(screen.get(), u"warehouse-queue-return"_s);
    EXPECT_EQ(router->currentLocation(), u"/admin/returns"_s);

    // The ageing shortcuts count back from the injected clock.
    click(screen.get(), u"warehouse-aging-1"_s);
    // %3A is an encoded colon, so ub decodes to 2024-02-27T09:30:00.000. An exact match down to
    // the millisecond is possible only because the clock is fixed.
    EXPECT_EQ(router->currentLocation(), u"/shipments?s=in_warehouse,line_in_warehouse&ub=2024-02-27T09%3A30%3A00.000"_s);
    click(screen.get(), u"warehouse-courier-returns"_s);
    EXPECT_EQ(router->currentLocation(), u"/warehouse/courier-returns"_s);
}

TEST_F(WarehouseQueuesTest, AFailedQueueShowsItsErrorWithARetryAndNoOldRows) {
    // One reply each for the opening read, the read after the invalidation and the retry. The last
    // has two rows, so q1 appearing proves that the retry's answer is on screen.
    pages.reply(200, queueAnswer(1, false, 1)).reply(500, R"({"message":"down"})").reply(200, queueAnswer(2, false, 2));
    open({1, WarehouseBucket::custody});
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"warehouse-queue-row-q0"_s) != nullptr; }));
    // A scan-in elsewhere invalidates the queue: its read fails.
    scope->container().invalidate(warehouseQueueProvider(warehouseBucketQuery(WarehouseBucket::custody)));
    auto* card = findByKey<QWidget>(screen.get(), u"warehouse-queue-card"_s);
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(card, u"async_error"_s)->isVisible(); }));
    EXPECT_TRUE(findByKey<ClampedText>(card, u"app_error_message"_s)->text().startsWith(u"The list did not load: "_s));
    // Either outcome is accepted: the old row may be deleted or merely hidden behind the error.
    const QWidget* oldRow = card->findChild<QWidget*>(u"warehouse-queue-row-q0"_s);
    EXPECT_TRUE(!oldRow || !oldRow->isVisible());
    click(card, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"warehouse-queue-row-q1"_s) != nullptr; }));
}

TEST_F(WarehouseQueuesTest, ThePickListSearchesSelectsWhatIsShownAndReceivesIntoTheChosenBranch) {
    // 250 shipments alternate between Cairo and Giza, and one more is alone in Aswan. The 251 in
    // total exceed the 200 the list shows at once, which the title, the notice and the select-all
    // text each have to reflect.
    for (int n = 0; n < 250; ++n) awaiting << intakeShipment(n, n % 2 ? R"({"city":"Giza"})" : R"({"city":"Cairo"})");
    awaiting << intakeShipment(900, R"({"status":"in_warehouse","city":"Aswan"})");
    branches = {activeBranch(1, u"Nasr City"_s), activeBranch(2, u"Dokki"_s)};
    scans.reply(200, R"({"data":{"status":"in_warehouse"}})");
    open();
    ASSERT_TRUE(listShown(251));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"intake-pick-title"_s)->text(), u"Tick the shipments that arrived (251)"_s);
    EXPECT_EQ(shownTiles().size(), 200);
    EXPECT_EQ(findByKey<QLabel>(screen.get(), u"intake-pick-showing"_s)->text(),
              u"Showing 200 of 251. Search to find the rest."_s);
    EXPECT_EQ(findByKey<QCheckBox>(screen.get(), u"intake-pick-select-all"_s)->text(), u"Select all (200)"_s);
    // With two branches none is chosen for the user, so the button asks for the branch before it
    // offers to receive.
    EXPECT_EQ(receiveButton()->text(), u"Choose the branch first"_s);
    // A shipment already in the warehouse without a branch says so.
    typeText(findByKey<QLineEdit>(screen.get(), u"intake-pick-search"_s), u"aswan"_s);
    // Lower-case "aswan" finds the city "Aswan": the search covers the city and ignores case.
    EXPECT_EQ(shownTiles(), QStringList{u"pick-tile-s900"_s});
    EXPECT_EQ(findByKey<QLabel>(findByKey<QWidget>(screen.get(), u"pick-tile-s900"_s), u"pick-tile-merchant"_s)->text(),
              u"Unnamed Merchant · In Hub, no branch"_s);

    // The spaces around the text have to be dropped before matching, otherwise these eleven tiles
    // would not be found.
    pickList()->setSearch(u"  TRV-24 "_s);
    EXPECT_EQ(shownTiles().size(), 1 + 10);  // TRV-24 and TRV-240 to TRV-249
    // Ticks what the search shows, not what is loaded: 11 of the 251.
    findByKey<QCheckBox>(screen.get(), u"intake-pick-select-all"_s)->click();
    EXPECT_EQ(pickList()->selection().tickedCount(), 11);
    EXPECT_EQ(findByKey<QCheckBox>(screen.get(), u"intake-pick-select-all"_s)->text(), u"Select all shown (11)"_s);
    auto* branch = findByKey<QComboBox>(screen.get(), u"intake-pick-branch"_s);
    ASSERT_TRUE(branch->isVisible());
    // Qt emits activated only for a user's choice, not for setCurrentIndex(), so the signal is
    // sent by hand. Index 1 is the second branch, Dokki, hence hub_id 2 in the request below.
    branch->setCurrentIndex(1);
    emit branch->activated(1);
    EXPECT_EQ(receiveButton()->text(), u"Receive 11 shipments"_s);

    // Noted before the click, because the re-read follows the batch and is measured against this
    // number.
    const int readsBefore = intakeReads;
    click(receiveButton());
    // Eleven requests one after another: a loaded machine under the sanitizers needs more than the usual wait.
    ASSERT_TRUE(waitUntil([&] { return scanRequests().size() == 11 && !screen->intake()->isReceiving(); },
                          std::chrono::seconds(60)));
    // The batch follows the order of the list, so TRV-24 goes out ahead of TRV-240 to TRV-249.
    EXPECT_THAT(scanRequests().first().body, JsonIs(R"({"tracking_number":"TRV-24","scan_type":"receive_pickup","hub_id":2})"));
    EXPECT_EQ(lastSnack(), u"Received 11 shipments"_s);
    // Ticks go and the list is read again; picked numbers leave the typed field alone.
    ASSERT_TRUE(waitUntil([&] { return intakeReads == readsBefore + 1; }));
    EXPECT_EQ(pickList()->selection().tickedCount(), 0);
    // Still 0, so the re-read counted above did not come through the intake's refresh counter.
    EXPECT_EQ(screen->intake()->pickListRefreshCount(), 0);
}

TEST_F(WarehouseQueuesTest, ASingleBranchIsChosenByItselfAndARefreshByTheDashboardKeepsTicks) {
    awaiting = {intakeShipment(1), intakeShipment(2), intakeShipment(3)};
    open();
    ASSERT_TRUE(listShown(3));
    EXPECT_FALSE(findByKey<QComboBox>(screen.get(), u"intake-pick-branch"_s)->isVisible());
    // Disabled for want of ticks, not of a branch: two ticks alone enable it below, with no branch
    // picked in between.
    EXPECT_FALSE(receiveButton()->isEnabled());
    click(findByKey<QWidget>(screen.get(), u"pick-tile-s1"_s));
    click(findByKey<QWidget>(screen.get(), u"pick-tile-s3"_s));
    EXPECT_EQ(receiveButton()->text(), u"Receive 2 shipments"_s);
    EXPECT_TRUE(receiveButton()->isEnabled());

    // A typed batch received s3: the dashboard's refresh keeps the tick of s1, still waiting.
    awaiting = {intakeShipment(1), intakeShipment(2)};
    // A changed count makes the list read again. Unlike the list's own refresh button, this path
    // keeps the ticks of shipments that are still there: s1 stays, s3 has left the list, so two
    // ticks become one.
    pickList()->setRefreshCount(1);
    ASSERT_TRUE(listShown(2));
    EXPECT_TRUE(pickList()->selection().isTicked(u"s1"_s));
    EXPECT_EQ(pickList()->selection().tickedCount(), 1);
    // The list's own refresh clears them.
    const int readsBefore = intakeReads;
    click(screen.get(), u"intake-pick-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return intakeReads == readsBefore + 1; }));
    EXPECT_EQ(pickList()->selection().tickedCount(), 0);
}

TEST_F(WarehouseQueuesTest, AKeystrokeOrATickBindsOnlyThePickRowsWhoseShipmentOrTickChanged) {
    for (int n = 0; n < 60; ++n) awaiting << intakeShipment(n);
    open();
    ASSERT_TRUE(listShown(60));
    auto* rows = findByKey<LazyList>(screen.get(), u"intake-pick-rows"_s);
    auto* search = findByKey<QLineEdit>(screen.get(), u"intake-pick-search"_s);
    // Names the rows in view by their key, so that rows can be compared across a search even when
    // a widget has gone.
    const auto shownKeys = [&] {
        QStringList keys;
        for (QWidget* row : rows->shownRows()) keys << row->objectName();
        return keys;
    };
    // Starts from the top so that rows 0 to 2, used below, are among those built.
    rows->scrollToRow(0);
    const QList<QWidget*> first = rows->shownRows();
    ASSERT_GE(first.size(), 3);

    // Every shipment's number holds "TRV": the keystroke changes no row, so none is bound again.
    int bound = rows->rowsBound();
    typeText(search, u"TRV"_s);
    // rowsBound() is a running total, so each step notes it beforehand and checks only the
    // difference.
    EXPECT_EQ(rows->rowsBound(), bound);
    EXPECT_EQ(rows->shownRows(), first);

    // A tick binds its own row alone, and shows there.
    bound = rows->rowsBound();
    // Clicks the row itself rather than its checkbox; the whole tile toggles the tick.
    click(rows->rowWidget(2));
    EXPECT_EQ(rows->rowsBound(), bound + 1);
    EXPECT_TRUE(findByKey<QCheckBox>(rows->rowWidget(2), u"pick-tile-tick"_s)->isChecked());

    // A narrower search binds only the rows it brings; those it keeps are the same widgets.
    const QStringList before = shownKeys();
    // Remembers which widget showed which shipment, so the loop below can tell a kept widget from
    // one made or bound anew for the same key.
    QHash<QString, QWidget*> widgets;
    for (QWidget* row : rows->shownRows()) widgets.insert(row->objectName(), row);
    bound = rows->rowsBound();
    typeText(search, u"-1"_s);  // "TRV-1": s1 and s10 to s19
    int brought = 0;
    for (QWidget* row : rows->shownRows()) {
        if (before.contains(row->objectName()))
            EXPECT_EQ(widgets.value(row->objectName()), row) << row->objectName().toStdString();
        else
            ++brought;
    }
    // An exact sum: one binding for each row that was not in view before, and none for the rows
    // that stayed.
    EXPECT_EQ(rows->rowsBound(), bound + brought);
    EXPECT_EQ(findByKey<QLabel>(rows->rowWidget(0), u"pick-tile-tracking"_s)->text(), u"TRV-1"_s);
}

TEST_F(WarehouseQueuesTest, GalleryImages) {
    today = {.backlogAwaitingIntake = 4, .backlogInWarehouse = 9, .backlogProcessing = 2, .backlogReturnWaiting = 7};
    awaiting = {intakeShipment(1, R"({"city":"Giza","customer_area":"Dokki","amount_to_collect":250})"),
                intakeShipment(2, R"({"status":"in_warehouse","city":"Cairo"})")};
    pages.reply(200, queueAnswer(3, true, 42));
    // The refused scan puts a failed receipt into the intake picture as well.
    scans.reply(FakeReply(422, R"({"message":"Shipment not found"})"));
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before open(), so the screen is built with them.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        ASSERT_TRUE(listShown(2));
        QTest::keyClicks(screen->intake()->scanField()->edit(), u"TRV-404"_s);
        QTest::keyClick(screen->intake()->scanField()->edit(), Qt::Key_Return);
        // Waits for the scan's answer, so the picture does not catch the field while it is busy.
        ASSERT_TRUE(waitUntil([&] { return !screen->intake()->scanField()->isBusy(); }));
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"warehouse_intake_"_s + QString::fromLatin1(look.name))));
        EXPECT_TRUE(cutTexts(screen.get()).isEmpty()) << cutTexts(screen.get()).join(u"; "_s).toStdString();
        screen->tabs()->setCurrentIndex(1);
        ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"warehouse-queue-row-q2"_s) != nullptr; }));
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"warehouse_custody_"_s + QString::fromLatin1(look.name))));
        // The screen goes before the language object does at the end of the loop body, so no open
        // screen sees the language change back.
        screen.reset();
    }
    // Theme and layout direction belong to the whole application and outlive this test, so they
    // are put back for the tests that run after it in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
