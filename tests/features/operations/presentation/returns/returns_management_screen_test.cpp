/*
 * Drives the returns management page as its user would, from the cards and their stages to the
 * dialogs for receiving, inspecting and closing a merchant's sheet. A test queues answers for the
 * list, opens the page, waits for the cards or the empty state, then acts and compares the
 * recorded POST bodies, the snacks and the sounds. Opening replaces the providers of the customer
 * service queue, the sounds and the waybill settings, so the list route is read by the cards alone
 * and the number of requests can be foreseen. Held answers let a test look at the page while a
 * change is still running.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/operations/data/repositories/customer_service_api.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/presentation/providers/customer_service_providers.h"
#include "features/operations/presentation/providers/operation_feedback_provider.h"
#include "features/operations/presentation/returns/return_card.h"
#include "features/operations/presentation/returns/returns_management_screen.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtTest/QTest>

using namespace tarvo;

namespace {

// One return in each stage; the two inspected ones belong to two merchants, one known only by the
// nested merchant's id.
const QByteArray sixStages = R"({"data":[
  {"id":"r1","inspection_status":"pending","return_awb":"RT-1","shipment":{"tracking_number":"AWB-1"}},
  {"id":"r2","inspection_status":"received","return_awb":"RT-2"},
  {"id":"r3","inspection_status":"inspected","return_awb":"RT-3","tracking_number":"AWB-3","merchant_id":"m1",
   "merchant":{"id":"m1","store_name":"Nile Shop"},"item_condition":"opened","return_shipping_fee":"15",
   "deduction_status":"waived","inspection_notes":"box torn"},
  {"id":"r4","inspection_status":"ready_to_return","return_awb":"RT-4","merchant":{"id":"m2","full_name":"Sara"}},
  {"id":"r5","inspection_status":"returned_to_merchant","return_awb":"RT-5"},
  {"id":"r6","inspection_status":"rejected","return_awb":"RT-6","is_partial_return":true,
   "received_quantity":1,"expected_quantity":3}]})";

// Adds the page to the runsheet fixture, with its list route, a record of the sounds and lookups
// that ignore hidden widgets.
class ReturnsScreenTest : public RunsheetScreenTest {
protected:
    // Can be bound here because the base class, and the backend in it, is built before the members
    // of this class.
    FakeRoute& list = backend.on("GET", "/api/v1/returns");
    // One entry for each outcome in order: true for a success, false for a failure.
    QList<bool> sounds;
    // The page opened last; tests that open several pages see the newest one here.
    ReturnsManagementScreen* screen = nullptr;

    // Answers for `list` have to be queued before the call. It does not wait for the cards, so
    // tests can also look at the empty and the failed state.
    void open() {
        // Customer service's queue on top reads returns of its own: one here, so the list route serves the
        // page's cards alone (the queue has tests of its own).
        const CustomerServiceApi::Fetcher oneWaiting = [](int, int, std::optional<QString>) -> QCoro::Task<Json> {
            // The id q1 is none of r1 to r6, so the queue's row cannot be mistaken for a card's.
            co_return Json::parse(R"({"rows":[{"return_id":"q1","tracking_number":"AWB-Q"}],"total":1})");
        };
        // Assigned before openScope, so that the scope is built with these providers and the page
        // never meets the real ones.
        extraOverrides = {customerServiceApiProvider.overrideWithValue(
                              std::make_shared<const CustomerServiceApi>(oneWaiting, oneWaiting)),
                          operationFeedbackProvider.overrideWithValue([this](bool succeeded) -> QCoro::Task<> {
                              // Records the outcome in place of playing it.
                              sounds << succeeded;
                              co_return;
                          }),
                          awbConfigProvider.overrideWith(
                              [](Ref&) -> QCoro::Task<std::optional<AwbConfig>> { co_return std::nullopt; })};
        openScope();
        screen = place(new ReturnsManagementScreen);
    }
    // The list arrives after the page is shown, so the count is waited for and not read once.
    bool cardsShown(int count) {
        return waitUntil([&] { return int(cards().size()) == count; });
    }
    // Hidden cards are skipped. Tests index the result by the order of the list, so cards()[5] is
    // r6.
    QList<ReturnCard*> cards() const {
        QList<ReturnCard*> shown;
        for (ReturnCard* card : screen->findChildren<ReturnCard*>())
            if (card->isVisibleTo(screen)) shown << card;
        return shown;
    }
    // The stage chips of the cards, in order.
    QStringList stageLabels() const {
        QStringList labels;
        for (ReturnCard* card : cards()) labels << findByKey<AppStatusChip>(card, u"return-card-stage"_s)->label();
        return labels;
    }
    // False for a widget that is missing as well as for one that is hidden; either way the user is
    // not offered it.
    bool has(const QString& key) const {
        QWidget* found = screen->findChild<QWidget*>(key);
        return found && found->isVisibleTo(screen);
    }
    AppButton* button(const QString& key) { return findByKey<AppButton>(screen, key); }
    // The button scrolled into the page's view, where a click reaches it, as a user scrolls to it.
    AppButton* scrolledTo(const QString& key) {
        AppButton* found = button(key);
        // A click outside the visible part of the body would not reach the button, and six cards
        // may not fit the window.
        findByKey<AppPageBody>(screen, u"returns-body"_s)->ensureWidgetVisible(found);
        return found;
    }
    // Counts the POSTs to one path, so that tests can show that nothing was sent or that something
    // was sent once.
    int writes(const QString& path) const { return int(backend.requestsTo("POST", path).size()); }
};

}  // namespace

TEST_F(ReturnsScreenTest, CardsCountsAndTheSheetFollowTheStagesForAManager) {
    // Six returns in six stages, so each label is checked once and in the list's order.
    list.reply(200, sixStages);
    open();
    ASSERT_TRUE(cardsShown(6));
    EXPECT_EQ(stageLabels(),
              (QStringList{u"Awaiting inspection"_s, u"Received"_s, u"Inspected"_s, u"Ready for merchant"_s,
                           u"Handed to merchant"_s, u"Short / not received"_s}));
    // The mask keeps the 24 colour bits and drops those above them, so the opacity of the red
    // plays no part.
    EXPECT_EQ(findByKey<AppStatusChip>(cards()[5], u"return-card-stage"_s)->colours().foreground & 0xFFFFFF,
              AppPalette::red500 & 0xFFFFFF);
    // The two are r3, inspected, and r4, ready for its merchant; the other four stages do not go
    // on a sheet.
    EXPECT_EQ(button(u"returns-merchant-sheet"_s)->text(), u"Close merchant returns (2)"_s);
    EXPECT_TRUE(has(u"returns-receive"_s));
    // Every return but the one back with its merchant may still be inspected.
    for (const char* id : {"r1", "r2", "r3", "r4", "r6"}) EXPECT_TRUE(has(u"return-inspect-"_s + QLatin1String(id))) << id;
    // r5 is already back with its merchant, so there is nothing left to inspect.
    EXPECT_FALSE(has(u"return-inspect-r5"_s));
    // r6 is marked as partial, with 1 piece received of 3 expected; r3 has no such mark and must
    // not show the line.
    EXPECT_TRUE(findByKey<ThemedText>(cards()[5], u"return-card-details"_s)
                    ->text()
                    .contains(u"Partial return: received 1 of 3 pieces"_s));
    EXPECT_FALSE(findByKey<ThemedText>(cards()[2], u"return-card-details"_s)->text().contains(u"Partial return"_s));
    // Customer service's queue of waiting returns stands above the counts.
    EXPECT_TRUE(waitUntil([&] { return has(u"return-request-0"_s); }));
    // Both positions are mapped to the page, since the widgets may have different parents. The
    // layout can settle later than the queue appears, hence the wait.
    EXPECT_TRUE(waitUntil([&] {
        return findByKey<QWidget>(screen, u"return-requests-queue"_s)->mapTo(screen, QPoint()).y() <
               findByKey<QWidget>(screen, u"returns-content"_s)->mapTo(screen, QPoint()).y();
    }));
}

TEST_F(ReturnsScreenTest, WithoutTheManageRightOnlyPrintingIsOffered) {
    for (UserRole other : {UserRole::customerService, UserRole::finance}) {
        SCOPED_TRACE(int(other));
        // The role has to change before the page is opened for it.
        role = other;
        list.reply(200, sixStages);
        // The list read for the previous role would otherwise be kept; dropping it makes the next
        // page read its own.
        rootContainer().invalidate(returnsProvider);
        open();
        ASSERT_TRUE(cardsShown(6));
        // Receiving, the sheet and the inspection all change data and are withheld from these
        // roles.
        EXPECT_FALSE(has(u"returns-receive"_s));
        EXPECT_FALSE(has(u"returns-merchant-sheet"_s));
        EXPECT_FALSE(has(u"return-inspect-r1"_s));
        // Printing changes nothing and stays, which also proves that the card itself was shown.
        EXPECT_TRUE(has(u"return-print-r1"_s));
    }
}

TEST_F(ReturnsScreenTest, AnEmptyListSaysSoAndAFailedOneShowsTheFriendlyMessage) {
    // The first read fails and the second finds nothing, so one test sees both states.
    list.reply(500, R"({"message":"returns down"})").reply(200, R"({"data":[]})");
    open();
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen, u"async_error"_s)->isVisible(); }));
    // The refresh causes the second read, which takes the page from the error to the empty state.
    click(screen, u"returns-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return has(u"returns-empty"_s); }));
    // Without returns there is nothing to put on a sheet, so its button is not shown.
    EXPECT_FALSE(has(u"returns-merchant-sheet"_s));
}

TEST_F(ReturnsScreenTest, ReceivingChecksTheFormThenSendsItAndSoundsTheOutcome) {
    list.reply(200, R"({"data":[]})");
    // The answers are used in order: the first form is refused by the backend, the second
    // accepted.
    backend.on("POST", "/api/v1/returns/receive")
        .reply(422, R"({"message":"unknown waybill"})")
        .reply(201, R"({"data":{"id":"r9"}})");
    open();
    ASSERT_TRUE(waitUntil([&] { return has(u"returns-empty"_s); }));

    click(screen, u"returns-receive"_s);
    AppDialog* form = dialog();
    ASSERT_NE(form, nullptr);
    // The focus starts in the tracking field, so a scanner can type straight away.
    EXPECT_TRUE(waitUntil([&] { return findByKey<QLineEdit>(form, u"receive-return-tracking"_s)->hasFocus(); }));
    // Choosing the partial condition is what makes the number of pieces required; further down a
    // sealed return passes without it.
    pick(findByKey<QComboBox>(form, u"receive-return-condition"_s), u"partial"_s);
    // An emptied fee is refused, although zero is allowed: the deduction has to be stated.
    typeText(findByKey<QLineEdit>(form, u"receive-return-fee"_s), u""_s, Typing::replace);
    click(form, u"receive-return-save"_s);
    EXPECT_EQ(findByKey<QLabel>(form, u"receive-return-tracking-error"_s)->text(), u"اكتب رقم الشحنة"_s);
    EXPECT_EQ(findByKey<QLabel>(form, u"receive-return-quantity-error"_s)->text(),
              u"Enter the number of pieces received"_s);
    EXPECT_EQ(findByKey<QLabel>(form, u"receive-return-fee-error"_s)->text(), u"Enter a valid deduction or zero"_s);
    // All three errors are shown together, and no request may go out while one of them stands.
    EXPECT_EQ(writes(u"/api/v1/returns/receive"_s), 0);

    // The input is tidied before it is sent: the blanks around AWB-9 go, the Arabic digit becomes
    // 2, and the comma in "12,5" is read as a decimal point, giving 12.5.
    typeText(findByKey<QLineEdit>(form, u"receive-return-tracking"_s), u" AWB-9 "_s);
    typeText(findByKey<QLineEdit>(form, u"receive-return-quantity"_s), u"٢"_s);
    typeText(findByKey<QLineEdit>(form, u"receive-return-fee"_s), u"12,5"_s);
    typeText(findByKey<QPlainTextEdit>(form, u"receive-return-reason"_s), u"refused"_s);
    click(form, u"receive-return-save"_s);
    // The backend's own words reach the user, and the failure is sounded as false.
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"unknown waybill"_s; })) << lastSnack().toStdString();
    EXPECT_THAT(bodyOf(u"/api/v1/returns/receive"_s),
                JsonIs(R"({"tracking_number":"AWB-9","reason":"refused","received_quantity":2,
                           "item_condition":"partial","return_shipping_fee":12.5})"));
    EXPECT_TRUE(waitUntil([&] { return sounds == QList<bool>{false}; }));

    // Sealed and without a count is accepted; the list is read again afterwards.
    const int reads = list.hits();
    // Starts from a new form. The body sent below has neither the earlier reason nor the count, so
    // nothing is carried over.
    click(screen, u"returns-receive"_s);
    form = dialog();
    ASSERT_NE(form, nullptr);
    typeText(findByKey<QLineEdit>(form, u"receive-return-tracking"_s), u"AWB-10"_s);
    pick(findByKey<QComboBox>(form, u"receive-return-condition"_s), u"sealed"_s);
    click(form, u"receive-return-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Return recorded"_s; })) << lastSnack().toStdString();
    // Fields left empty are absent from the body, not sent as null. The fee was not touched and
    // goes out as 0.0, its starting value.
    EXPECT_THAT(bodyOf(u"/api/v1/returns/receive"_s),
                JsonIs(R"({"tracking_number":"AWB-10","item_condition":"sealed","return_shipping_fee":0.0})"));
    EXPECT_TRUE(waitUntil([&] { return sounds == QList<bool>{false, true}; }));
    // Compared with the count taken before the form, since what matters is one more read and not
    // an exact number.
    EXPECT_TRUE(waitUntil([&] { return list.hits() > reads; }));
}

TEST_F(ReturnsScreenTest, AScannedWaybillLandsInTheTrackingFieldWithoutItsBlanks) {
    list.reply(200, R"({"data":[]})");
    open();
    ASSERT_TRUE(waitUntil([&] { return has(u"returns-empty"_s); }));
    click(screen, u"returns-receive"_s);
    // Guarded, because the form could be destroyed while the scanning dialog stands above it; the
    // last wait then fails instead of touching freed memory.
    QPointer<AppDialog> form = dialog();
    ASSERT_NE(form, nullptr);
    click(form, u"receive-return-camera"_s);
    // Once the scanner opens, dialog() returns it and no longer the form below.
    ASSERT_TRUE(waitUntil([&] { return dialog() != form.data(); }));
    // The code is typed by hand, as a test has no camera; it comes back to the form as a scanned
    // one would.
    auto* manual = findByKey<QLineEdit>(dialog(), u"manualCodeField"_s);
    QTest::keyClicks(manual, u" AWB-7 "_s);
    QTest::keyClick(manual, Qt::Key_Return);
    EXPECT_TRUE(waitUntil(
        [&] { return form && findByKey<QLineEdit>(form, u"receive-return-tracking"_s)->text() == u"AWB-7"_s; }));
}

TEST_F(ReturnsScreenTest, PrintingOpensTheReturnWaybillAndItsButtonRestsMeanwhile) {
    list.reply(200, sixStages);
    open();
    ASSERT_TRUE(cardsShown(6));
    // The third card may lie below the visible part, so its button is scrolled to first.
    AppButton* print = scrolledTo(u"return-print-r3"_s);
    click(print);
    PrintPreviewScaffold* preview = nullptr;
    // The condition also assigns `preview`, so the pointer is set when the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (preview = window->findChild<PrintPreviewScaffold*>()) != nullptr; }));
    // The button stays loading for as long as the preview is open, which keeps a second press from
    // opening another.
    EXPECT_TRUE(print->isLoading());
    // The document is produced after the preview appears, so its bytes are waited for.
    EXPECT_TRUE(waitUntil([&] { return !preview->bytes().isEmpty(); }));
    // Closing the page is what ends the print and gives the button back.
    FullScreenPage::closeContaining(preview);
    EXPECT_TRUE(waitUntil([&] { return !print->isLoading(); }));
}

TEST_F(ReturnsScreenTest, TheInspectionStartsFromTheStoredValuesAndSendsWhatWasChosen) {
    list.reply(200, sixStages);
    // Holds the answer so that the state of the buttons can be read while the inspection is
    // running.
    ReplyGate gate;
    backend.on("POST", "/api/v1/returns/r3/inspect").reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    open();
    ASSERT_TRUE(cardsShown(6));
    click(scrolledTo(u"return-inspect-r3"_s));
    AppDialog* form = dialog();
    ASSERT_NE(form, nullptr);
    // Compares the stored value behind the entry, not its translated label.
    EXPECT_EQ(findByKey<QComboBox>(form, u"inspect-return-condition"_s)->currentData().toString(), u"opened"_s);
    EXPECT_EQ(findByKey<QLineEdit>(form, u"inspect-return-fee"_s)->text(), u"15"_s);
    // The stored deduction is waived, so the box starts unticked.
    EXPECT_FALSE(findByKey<QCheckBox>(form, u"inspect-return-deduct"_s)->isChecked());
    EXPECT_EQ(findByKey<QPlainTextEdit>(form, u"inspect-return-notes"_s)->toPlainText(), u"box torn"_s);

    pick(findByKey<QComboBox>(form, u"inspect-return-condition"_s), u"damaged"_s);
    // Refused are a word, a negative amount and an exponent. The field is replaced each time, so
    // one case does not run into the next.
    for (const QString& refused : {u"twenty"_s, u"-500"_s, u"1e9"_s}) {
        SCOPED_TRACE(refused.toStdString());
        typeText(findByKey<QLineEdit>(form, u"inspect-return-fee"_s), refused, Typing::replace);
        click(form, u"inspect-return-confirm"_s);
        EXPECT_EQ(findByKey<QLabel>(form, u"inspect-return-fee-error"_s)->text(), u"Enter a valid deduction or zero"_s);
        EXPECT_TRUE(form->isVisible());
    }
    // None of the three refused amounts may have reached the backend.
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/returns/r3/inspect"_s).size(), 0);
    // Here the comma groups thousands and gives 1500, unlike "12,5" in the receiving form, where
    // it marks the decimals.
    typeText(findByKey<QLineEdit>(form, u"inspect-return-fee"_s), u"1,500"_s, Typing::replace);
    findByKey<QCheckBox>(form, u"inspect-return-deduct"_s)->click();
    click(form, u"inspect-return-confirm"_s);
    // The second request is the inspection; the first was the read of the list.
    ASSERT_TRUE(backend.waitForRequest(2));
    // The card's own button rests while its inspection runs.
    EXPECT_TRUE(waitUntil([&] { return button(u"return-inspect-r3"_s)->isLoading(); }));
    // Receiving and the sheet rest while any operations change runs; the other cards' inspections do not.
    EXPECT_FALSE(button(u"returns-receive"_s)->isEnabled());
    EXPECT_FALSE(button(u"returns-merchant-sheet"_s)->isEnabled());
    // Another card's inspection stays available, so one slow answer does not stop work on the
    // others.
    EXPECT_TRUE(button(u"return-inspect-r1"_s)->isEnabled());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Return inspected and accounts updated"_s; }));
    // The notes were not edited and are sent as they were stored, next to the changed condition,
    // fee and deduction.
    EXPECT_THAT(bodyOf(u"/api/v1/returns/r3/inspect"_s),
                JsonIs(R"({"item_condition":"damaged","inspection_notes":"box torn","return_shipping_fee":1500.0,
                           "apply_deduction":true})"));
    EXPECT_TRUE(waitUntil([&] { return sounds == QList<bool>{true}; }));
}

TEST_F(ReturnsScreenTest, TheMerchantSheetSendsOnceKeepsItsDialogOnAFailureAndClosesOnSuccess) {
    list.reply(200, sixStages);
    // Keeps the first attempt open while the second click arrives.
    ReplyGate gate;
    backend.on("POST", "/api/v1/return-sheets")
        .reply(FakeReply(422, R"({"message":"sheet refused"})").heldBy(gate))
        .reply(201, R"({"data":{"id":"S-1"}})");
    open();
    ASSERT_TRUE(cardsShown(6));
    click(screen, u"returns-merchant-sheet"_s);
    // Guarded, because the dialog may be deleted once it closes; the wait for closing accepts
    // either a hidden or a deleted one.
    QPointer<AppDialog> form = dialog();
    ASSERT_NE(form, nullptr);
    auto* merchant = findByKey<QComboBox>(form, u"return-sheet-merchant"_s);
    // The choices are built from the returns ready for a sheet, grouped by merchant. The name is
    // the shop's where there is one, and the person's for m2.
    EXPECT_EQ(itemTexts(merchant), (QStringList{u"Nile Shop - 1 returns"_s, u"Sara - 1 returns"_s}));
    pick(merchant, u"m2"_s);
    typeText(findByKey<QPlainTextEdit>(form, u"return-sheet-notes"_s), u"with the driver"_s);
    auto* close = findByKey<AppButton>(form, u"return-sheet-close"_s);
    click(close);
    // The second click falls into the running request and must not send another.
    click(close);
    // Counts the read of the list as well, so two requests mean one sheet.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_TRUE(close->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"sheet refused"_s; })) << lastSnack().toStdString();
    // Checked after the answer, so a second request would have been recorded by now.
    EXPECT_EQ(writes(u"/api/v1/return-sheets"_s), 1);
    EXPECT_TRUE(form->isVisible());
    // The choice survives the failure, so the user can try again without filling the form anew.
    EXPECT_EQ(merchant->currentData().toString(), u"m2"_s);

    // Pressed again with nothing changed; the body must hold the merchant and notes from the first
    // attempt, with r4 as the one return of m2.
    click(close);
    ASSERT_TRUE(waitUntil([&] { return !form || !form->isVisible(); }));
    EXPECT_THAT(bodyOf(u"/api/v1/return-sheets"_s),
                JsonIs(R"({"merchant_id":"m2","return_ids":["r4"],"notes":"with the driver"})"));
    // The number in the message is the id from the backend's answer.
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Merchant returns sheet closed: S-1"_s; }));
}

TEST_F(ReturnsScreenTest, GalleryImages) {
    list.reply(200, sixStages);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Set before the page is opened, so that its widgets are built with the look in force.
        applyThemeToApplication(look.theme());
        // Lives for one turn of the loop, so each look starts with its own language.
        ScopedLanguage language(QString::fromLatin1(look.language));
        // Makes each page read the list anew and not show the one loaded for the previous look.
        rootContainer().invalidate(returnsProvider);
        open();
        ASSERT_TRUE(cardsShown(6));
        // The page must have no control without a name for screen readers; a failure lists those
        // found.
        EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"returns_management_"_s + QString::fromLatin1(look.name))));
    }
    // The theme and the layout direction belong to the whole application and would carry over into
    // later tests in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
