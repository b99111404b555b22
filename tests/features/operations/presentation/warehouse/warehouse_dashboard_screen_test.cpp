/*
 * Drives the warehouse dashboard as a clerk would, mainly its intake tab: single scans, a pasted
 * batch, the camera dialog and the shortcuts menu. Answers are queued on the scan route before the
 * press, and the tests then compare the messages, the requests sent and two signals: the pick
 * list's refresh count and the counter behind today's views. Answers arrive through the event
 * loop, so a test waits for the tab to be idle before it checks, and a ReplyGate holds an answer
 * back where the state in between matters.
 */
#include "core/theme/app_palette.h"
#include "core/theme/app_theme.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/scanner/camera_error_view.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/warehouse/custody_queues_view.h"
#include "features/operations/presentation/warehouse/intake_pick_list.h"
#include "features/operations/presentation/warehouse/merchant_intake_tab.h"
#include "features/operations/presentation/warehouse/receive_results_panel.h"
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"
#include "features/operations/presentation/warehouse/warehouse_dashboard_fixture.h"
#include "framework/view/lazy_list.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

using namespace tarvo;

namespace {

// Wraps the answer in the data envelope of the API; the text is pasted in unparsed, so it has to
// be valid JSON itself.
FakeReply received(const char* answer) { return FakeReply(200, QByteArray(R"({"data":)") + answer + "}"); }

QString scanMessage(QWidget* screen) { return findByKey<ThemedText>(screen, u"scan-message"_s)->text(); }

QStringList resultLines(QWidget* screen) {
    QStringList lines;
    forEachRow(findByKey<LazyList>(screen, u"receive-results-rows"_s), [&](QWidget* row, int) {
        lines << findByKey<ThemedText>(row, u"receive-result-number"_s)->text() + u": "_s +
                     findByKey<ThemedText>(row, u"receive-result-details"_s)->text();
    });
    return lines;
}

// Types the code and ends it with Return, as a hand scanner acting as a keyboard does. Nothing is
// cleared first, so text already in the field becomes part of the code.
void scan(QWidget* field, const QString& code) {
    QTest::keyClicks(field, code);
    QTest::keyClick(field, Qt::Key_Return);
}

// Idle means two separate things here: the scan field is busy while scanned codes are still being
// worked off, and the tab is receiving while a batch runs. scansSettle() and batchSettles() wait
// for one each and return false on a time-out, which the tests assert on.
class WarehouseIntakeTest : public WarehouseDashboardTest {
protected:
    MerchantIntakeTab* intake() { return screen->intake(); }
    QLineEdit* scanField() { return intake()->scanField()->edit(); }
    bool scansSettle() {
        return waitUntil([&] { return !intake()->scanField()->isBusy(); });
    }
    void typeNumbers(const QString& text) {
        findByKey<QPlainTextEdit>(screen.get(), u"warehouse-batch-numbers"_s)->setPlainText(text);
    }
    bool batchSettles() {
        return waitUntil([&] { return !intake()->isReceiving(); });
    }
};

}  // namespace

TEST_F(WarehouseIntakeTest, TheDashboardOpensOnTheTabAndBucketTheAddressNames) {
    const struct {
        const char* name;
        WarehouseDashboardArguments arguments;
        int tab;
        WarehouseBucket bucket;
    } cases[] = {
        {"nothing named", {}, 0, WarehouseBucket::awaiting},
        {"the returns bucket", {1, WarehouseBucket::returnsAwaitingMerchant}, 1, WarehouseBucket::returnsAwaitingMerchant},
        {"an unknown bucket", {1, std::nullopt}, 1, WarehouseBucket::awaiting},
        {"a tab out of range", {7, std::nullopt}, 2, WarehouseBucket::awaiting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.arguments);
        // Tab 7 lands on 2 instead of leaving the page without a tab, and a bucket that is not
        // named falls back to awaiting.
        EXPECT_EQ(screen->tabs()->currentIndex(), c.tab);
        EXPECT_EQ(screen->custody()->bucket(), c.bucket);
        EXPECT_TRUE(findByKey<QPushButton>(screen.get(), u"warehouse-bucket-%1"_s.arg(int(c.bucket)))->isChecked());
        // The intake tab takes the focus by itself so that a scanner can type at once; focus can
        // come later than show(), hence the wait.
        if (c.tab == 0) EXPECT_TRUE(waitUntil([&] { return scanField()->hasFocus(); }));
        screen.reset();
    }
}

TEST_F(WarehouseIntakeTest, AScanInSaysWhatHappenedAndOnlyAReceiptRaisesTheRefresh) {
    const struct {
        const char* name;
        FakeReply reply;
        QString message;
        quint32 colour;
        bool refreshes;
        QString fieldAfter;
    } cases[] = {
        {"received", received(R"({"tracking_number":"TRV-1","status":"in_warehouse"})"),
         u"Received TRV-1 into the warehouse"_s, AppPalette::emerald500, true, {}},
        {"received, the answer naming no number", received("{}"), u"Received trv-1 into the warehouse"_s,
         AppPalette::emerald500, true, {}},
        {"already received", received(R"({"already_received":true})"), u"This shipment is already in the warehouse"_s,
         AppPalette::amber500, false, {}},
        {"already received, by its result", received(R"({"result":"already_received"})"),
         u"This shipment is already in the warehouse"_s, AppPalette::amber500, false, {}},
        {"not found", FakeReply(422, R"({"message":"Shipment not found"})"),
         u"Waybill trv-1 was not found. Check the number and that the shipment belongs to your company"_s,
         AppPalette::red500, false, u"trv-1"_s},
        {"received before", FakeReply(422, R"({"message":"Shipment already received"})"),
         u"This shipment was already received"_s, AppPalette::red500, false, u"trv-1"_s},
        {"its status forbids it", FakeReply(422, R"({"message":"Shipment cannot be received in this status"})"),
         u"This shipment cannot be received from the merchant in its current status. If a courier brought it back, open Shortcuts and choose Receive returns from a courier."_s,
         AppPalette::red500, false, u"trv-1"_s},
        {"anything else", FakeReply(422, R"({"message":"Hub closed"})"), u"Hub closed"_s, AppPalette::red500, false,
         u"trv-1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend per case, so that one case's queued reply cannot answer another's scan. Both
        // it and its client must outlive the screen that uses them, hence the reset at the end of
        // the turn.
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        other.on("POST", u"/api/v1/shipments/scan-by-code"_s).reply(c.reply);
        other.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[],"meta":{"total":0,"has_more":false}})");
        open();
        const int todayBefore = todayCount();
        // The blanks around the code are cut before it is sent and its letter case is left alone:
        // the body holds trv-1.
        scan(scanField(), u" trv-1 "_s);
        ASSERT_TRUE(scansSettle());
        EXPECT_EQ(scanMessage(screen.get()), c.message);
        EXPECT_EQ(intake()->scanColour(), c.colour);
        // An already received shipment does not reload the pick list, unlike a receipt. The field
        // is emptied after both, and after a failure it keeps the trimmed code so that it can be
        // corrected.
        EXPECT_EQ(intake()->pickListRefreshCount(), c.refreshes ? 1 : 0);
        EXPECT_EQ(scanField()->text(), c.fieldAfter);
        // A success of either kind tells today's views; a failure changes nothing.
        EXPECT_EQ(todayCount(), todayBefore + (c.colour == AppPalette::red500 ? 0 : 1));
        EXPECT_THAT(other.requestsTo("POST", u"/api/v1/shipments/scan-by-code"_s).first().body,
                    JsonIs(R"({"tracking_number":"trv-1","scan_type":"receive_pickup"})"));
        screen.reset();
    }
}

TEST_F(WarehouseIntakeTest, CodesScannedWhileAScanInIsSlowAreAllReceivedInOrder) {
    ReplyGate slow;
    // The first answer is held while the other two are ready, so a code sent out of turn would be
    // answered at once and show up in the order below.
    scans.reply(received(R"({"tracking_number":"TRV-1"})").heldBy(slow))
        .reply(received(R"({"tracking_number":"TRV-2"})"))
        .reply(received(R"({"tracking_number":"TRV-3"})"));
    open();
    scan(scanField(), u"TRV-1"_s);
    ASSERT_TRUE(waitUntil([&] { return scanRequests().size() == 1; }));
    scan(scanField(), u"TRV-2"_s);
    scan(scanField(), u"TRV-3"_s);
    // Half a code is typed after two whole ones. It is in no request, and finishing the three
    // scans must not wipe it, or a scan in progress would lose its first characters.
    QTest::keyClicks(scanField(), u"TRV-"_s);
    EXPECT_EQ(scanRequests().size(), 1);
    EXPECT_TRUE(scanField()->isEnabled());
    slow.release();
    ASSERT_TRUE(scansSettle());
    QStringList sent;
    for (const RecordedRequest& request : scanRequests())
        sent << QString::fromStdString(Json::parse(request.body.toStdString())["tracking_number"].get<std::string>());
    EXPECT_EQ(sent, (QStringList{u"TRV-1"_s, u"TRV-2"_s, u"TRV-3"_s}));
    EXPECT_EQ(scanMessage(screen.get()), u"Received TRV-3 into the warehouse"_s);
    // Three single receipts raise the count three times; a batch raises it once for all its
    // numbers.
    EXPECT_EQ(intake()->pickListRefreshCount(), 3);
    // What the scanner typed meanwhile is still there.
    EXPECT_EQ(scanField()->text(), u"TRV-"_s);
}

TEST_F(WarehouseIntakeTest, ABatchSendsEachNumberOnceInTurnAndShowsOneRowEach) {
    ReplyGate firstHeld;
    scans.reply(received(R"({"tracking_number":"TRV-1","status":"in_warehouse","customer_name":"Mona","city":"Giza"})")
                    .heldBy(firstHeld))
        .reply(FakeReply(422, R"({"message":"Hub closed"})"))
        .reply(received(R"({"already_received":true,"tracking_number":"TRV-3"})"))
        .reply(received(R"({"status":"line_in_warehouse"})"));
    open();
    // The first read of the pick list has to have happened before the batch, or the second read
    // expected at the end could not be told from it.
    ASSERT_TRUE(waitUntil([&] { return intakeReads == 1; }));
    // Six entries parted by a line break, a comma, a semicolon, an Arabic comma and spaces. The
    // second, trv-1, is a repeat in another letter case and the last TRV-2 a plain one, which
    // leaves TRV-1 to TRV-4 in the order typed.
    typeNumbers(u"TRV-1\ntrv-1, TRV-2;TRV-3،TRV-4  TRV-2"_s);
    findByKey<QLineEdit>(screen.get(), u"warehouse-batch-notes"_s)->setText(u"  fragile "_s);
    const int todayBefore = todayCount();
    click(screen.get(), u"warehouse-batch-receive"_s);
    ASSERT_TRUE(waitUntil([&] { return scanRequests().size() == 1; }));
    // One after another: the second waits for the first's answer; the button is busy meanwhile.
    EXPECT_EQ(scanRequests().size(), 1);
    EXPECT_TRUE(findByKey<AppButton>(screen.get(), u"warehouse-batch-receive"_s)->isLoading());
    EXPECT_FALSE(findByKey<QWidget>(screen.get(), u"intake-pick-select-all"_s)->isEnabled());
    firstHeld.release();
    ASSERT_TRUE(batchSettles());

    EXPECT_EQ(resultLines(screen.get()), (QStringList{u"TRV-1: Received into the warehouse - Mona - Giza"_s,
                                                      u"TRV-2: Hub closed"_s, u"TRV-3: Already in the warehouse"_s,
                                                      u"TRV-4: Received into the branch"_s}));
    // TRV-3 was in the warehouse before and still counts as received, so the refused TRV-2 is the
    // one missing from the 3.
    EXPECT_EQ(lastSnack(), u"Received 3 of 4 shipments"_s);
    // One success is enough to empty the field, TRV-2 included; the refused number can still be
    // read in the result rows.
    EXPECT_TRUE(findByKey<QPlainTextEdit>(screen.get(), u"warehouse-batch-numbers"_s)->toPlainText().isEmpty());
    EXPECT_EQ(intake()->pickListRefreshCount(), 1);
    EXPECT_TRUE(waitUntil([&] { return intakeReads == 2; }));
    // Received shipments refresh today's views as a scan-in does.
    EXPECT_EQ(todayCount(), todayBefore + 1);
    ASSERT_EQ(scanRequests().size(), 4);
    EXPECT_THAT(scanRequests()[1].body, JsonIs(R"({"tracking_number":"TRV-2","scan_type":"receive_pickup","notes":"fragile"})"));
    int rows = 0;
    forEachRow(findByKey<LazyList>(screen.get(), u"receive-results-rows"_s),
               [&](QWidget* row, int) { rows += row->objectName() == u"receive-result"_s; });
    EXPECT_EQ(screen->intake()->findChild<ReceiveResultsPanel*>()->rowCount(), 4);
    EXPECT_EQ(receiveResultColour(MerchantReceiveStatus::alreadyReceived), AppPalette::slate500);
    EXPECT_EQ(rows, 4);
}

TEST_F(WarehouseIntakeTest, ABatchWhereEveryNumberFailsKeepsTheFieldAndAnEmptyOneSendsNothing) {
    scans.reply(FakeReply(422, R"({"message":"Hub closed"})"));
    open();
    click(screen.get(), u"warehouse-batch-receive"_s);
    // Separators and blanks alone yield no number. Like the press on the empty field before it,
    // this one must end without a request, a message or a results panel.
    typeNumbers(u" \n ,; "_s);
    click(screen.get(), u"warehouse-batch-receive"_s);
    EXPECT_TRUE(scanRequests().isEmpty());
    EXPECT_TRUE(lastSnack().isEmpty());
    EXPECT_FALSE(findByKey<QWidget>(screen.get(), u"receive-results"_s)->isVisible());

    typeNumbers(u"TRV-1\nTRV-2"_s);
    const int todayBefore = todayCount();
    click(screen.get(), u"warehouse-batch-receive"_s);
    ASSERT_TRUE(batchSettles());
    EXPECT_EQ(lastSnack(), u"Received 0 of 2 shipments"_s);
    EXPECT_EQ(resultLines(screen.get()).size(), 2);
    // With nothing received the numbers stay, so the user can send them again without typing. The
    // counters do not move either, as no shipment was taken in.
    EXPECT_EQ(findByKey<QPlainTextEdit>(screen.get(), u"warehouse-batch-numbers"_s)->toPlainText(), u"TRV-1\nTRV-2"_s);
    EXPECT_EQ(intake()->pickListRefreshCount(), 0);
    EXPECT_EQ(todayCount(), todayBefore);
}

TEST_F(WarehouseIntakeTest, AClosedPageStopsItsBatchBeforeTheNextNumber) {
    ReplyGate held;
    scans.reply(received("{}").heldBy(held));
    open();
    typeNumbers(u"TRV-1 TRV-2 TRV-3"_s);
    click(screen.get(), u"warehouse-batch-receive"_s);
    ASSERT_TRUE(waitUntil([&] { return scanRequests().size() == 1; }));
    const int todayBefore = todayCount();
    // The page goes while the first answer is still held. The batch must get past that answer to
    // report the receipt, through the scope that outlives the screen, and must then stop without
    // touching the deleted page or sending TRV-2.
    screen.reset();
    held.release();
    // The received shipment still refreshes today's views, and nothing more is sent.
    ASSERT_TRUE(waitUntil([&] { return todayCount() == todayBefore + 1; }));
    EXPECT_EQ(scanRequests().size(), 1);
}

TEST_F(WarehouseIntakeTest, TheCameraBoxShowsItsErrorViewAndATypedCodeIsScannedIn) {
    scans.reply(received(R"({"tracking_number":"TRV-8"})"));
    open();
    click(screen.get(), u"warehouse-scan-camera"_s);
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    // The fixture hands over an empty camera factory, so the box has its error view to show;
    // typing a code stays possible.
    EXPECT_NE(findByKey<QWidget>(dialog, u"cameraBox"_s)->findChild<CameraErrorView*>(), nullptr);
    EXPECT_EQ(findByKey<QWidget>(dialog, u"torchButton"_s)->toolTip(), u"Toggle Flash"_s);
    EXPECT_EQ(findByKey<QWidget>(dialog, u"switchCameraButton"_s)->toolTip(), u"Switch Camera"_s);
    auto* manual = findByKey<QLineEdit>(dialog, u"manualCodeField"_s);
    // A blank code is ignored and leaves the dialog open, since the next code goes into the same
    // field.
    scan(manual, u"   "_s);
    EXPECT_TRUE(scanRequests().isEmpty());
    scan(manual, u" TRV-8 "_s);
    ASSERT_TRUE(waitUntil([&] { return scanMessage(screen.get()) == u"Received TRV-8 into the warehouse"_s; }));
}

TEST_F(WarehouseIntakeTest, TheShortcutsOpenTheirPagesOnTopOfTheDashboard) {
    open();
    const struct {
        const char* action;
        const char* location;
    } cases[] = {
        {"shortcut-hubs", "/warehouse/hubs"},
        {"shortcut-couriers", "/warehouse/couriers"},
        {"shortcut-settlement", "/warehouse/settlement"},
        {"shortcut-courier-returns", "/warehouse/courier-returns"},
        {"shortcut-complaints", "/admin/complaints"},
    };
    auto* menu = findByKey<QMenu>(screen.get(), u"warehouse-shortcuts-menu"_s);
    EXPECT_EQ(menu->actions().first()->text(), u"Branches"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Back to the root first, so that the pages of earlier cases do not pile up under this
        // one.
        router->go(u"/"_s);
        click(screen.get(), u"warehouse-shortcuts"_s);
        EXPECT_TRUE(menu->isVisible());
        // The action is triggered directly and not by a click on its menu entry, which would close
        // the menu as well; that is why the menu is hidden by hand.
        menu->findChild<QAction*>(QString::fromLatin1(c.action))->trigger();
        menu->hide();
        EXPECT_EQ(router->currentLocation(), QString::fromLatin1(c.location));
    }
}
