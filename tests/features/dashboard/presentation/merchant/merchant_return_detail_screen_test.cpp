/*
 * Drives the page of a single merchant return, from loading it to confirming receipt of the sheet
 * it belongs to. The page reads the return by its id; once the row is shown, the tests compare its
 * values, its buttons and the dialog that lists the waybills. Accepting the dialog posts those
 * numbers, and a success reads the return again, whereas a failure doesn't. The tests hold replies
 * back to look at the states in between, and count requests to prove what was sent.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/merchant_portal_fixture.h"
#include "features/dashboard/presentation/merchant/merchant_return_detail_screen.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtCore/QPointer>

using namespace tarvo;

namespace {

// Chosen for its edge cases: a slash in the shipment id, an empty reason, no count of delivered
// items and no time of receipt by the merchant. The sheet is handed over, fully loaded and has
// three waybills, so it can be confirmed.
const QByteArray partialReturn = R"({"data":{"return_id":"R1","shipment_id":"S/9","tracking_number":"AWB-77",
    "customer_name":"Mona","city":"Giza","inspection_status":"inspected","stage":"ready_to_return",
    "item_condition":"damaged","return_reason":"","return_shipping_fee":30,"deduction_status":"applied",
    "received_at":"2025-03-01T10:05:00","is_partial_return":true,"expected_quantity":3,"received_quantity":2,
    "original_item_count":5,"sheet_id":"S1","sheet_number":"RS-9","sheet_status":"handed_to_merchant",
    "sheet_tracking_numbers":["A1","B2","C3"],"sheet_review_complete":true}})";

// Adds to the shared fixture the opening of the page and short lookups for its values, its button
// and the confirmations sent.
class MerchantReturnDetailTest : public MerchantPortalScreenTest {
protected:
    // Null until openDetail runs, and it then points to the page opened last.
    MerchantReturnDetailScreen* screen = nullptr;

    void openDetail(const QString& id = u"R1"_s) { screen = open(new MerchantReturnDetailScreen(id), QSize(900, 1300)); }
    // The card exists once a return has been loaded, so this is the signal to wait for before
    // reading values.
    bool showsRow() const { return screen->findChild<QWidget*>(u"return-detail-card"_s) != nullptr; }
    // For values that must be present. A line that may be missing is looked up with findChild and
    // compared with null instead.
    QString valueOf(const char* key) const { return findByKey<ThemedText>(screen, QString::fromLatin1(key))->text(); }
    // Looked up anew on each call, as a reload may replace the button. Null means that the page
    // offers no confirmation.
    AppButton* confirmButton() const { return screen->findChild<AppButton*>(u"return-detail-confirm"_s); }
    // Counts what the backend received and not what the page reports, so it shows a request sent
    // twice or not at all.
    qsizetype confirmations() const { return backend.requestsTo("POST", u"/api/v1/return-sheets/S1/confirm"_s).size(); }
};

}  // namespace

TEST_F(MerchantReturnDetailTest, ItLoadsShowsAFailureWithARetryAndAReturnNotFoundAsUnavailable) {
    // Keeps the first reply back until the loading message has been checked.
    ReplyGate gate;
    // The backend is told the decoded path although the id contains a slash. How the slash is
    // really sent is checked at the end.
    backend.on("GET", u"/api/v1/merchant/returns/R/1"_s)
        .reply(FakeReply(500, R"({"message":"down"})").heldBy(gate))
        .reply(200, R"({"data":{"found":false,"return_id":"R/1"}})");
    openDetail(u"R/1"_s);
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_loading_message"_s)->text(), u"Loading return details..."_s);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen, u"async_error"_s)->isVisible(); }));
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_error_title"_s)->text(), u"Unable to load return"_s);
    click(screen, u"app_error_retry"_s);
    // A reply with found set to false is a valid answer, so it leads to the empty state and not
    // back to the error.
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen, u"async_empty"_s)->isVisible(); }));
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_empty_title"_s)->text(), u"Return Unavailable"_s);
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_empty_message"_s)->text(),
              u"The requested return record was not found or access is restricted."_s);
    const auto reads = backend.requestsTo("GET", u"/api/v1/merchant/returns/R/1"_s);
    // Stops here if the retry sent no second read.
    ASSERT_EQ(reads.size(), 2);
    // The slash in the id must be sent as %2F. Unescaped, R/1 would be read as two segments of the
    // path.
    EXPECT_EQ(reads[0].rawPath, "/api/v1/merchant/returns/R%2F1");
}

TEST_F(MerchantReturnDetailTest, TheDetailNamesEveryValueAndAPartialReturnsPieces) {
    backend.on("GET", u"/api/v1/merchant/returns/R1"_s).reply(200, partialReturn);
    openDetail();
    ASSERT_TRUE(waitUntil([&] { return showsRow(); }));
    EXPECT_EQ(valueOf("return-detail-tracking"), u"AWB-77"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(screen, u"return-stage-chip"_s)->label(), u"Ready for Return"_s);
    EXPECT_EQ(valueOf("return-detail-consignee"), u"Mona · Giza"_s);
    EXPECT_EQ(valueOf("return-detail-inspection"), u"Inspected"_s);
    EXPECT_EQ(valueOf("return-detail-condition"), u"Damaged"_s);
    EXPECT_EQ(valueOf("return-detail-return-type"), u"Partial Return"_s);
    // The reply has no delivered count, so the missing number is named as unrecorded and not shown
    // as 0. The 5 is the original item count.
    EXPECT_EQ(valueOf("return-detail-delivered-items"), u"Unrecorded of 5 pcs"_s);
    // Compares the received quantity with the expected quantity of the return, 3, and not with the
    // 5 items of the original shipment.
    EXPECT_EQ(valueOf("return-detail-received-items"), u"2 of 3 pcs"_s);
    // An empty reason is treated like a missing one and shown as a dash.
    EXPECT_EQ(valueOf("return-detail-reason"), u"-"_s);
    EXPECT_EQ(valueOf("return-detail-fee"), u"30.00 EGP"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"return-detail-fee"_s)->style().fontWeight, 800);
    EXPECT_EQ(valueOf("return-detail-deduction"), u"Applied"_s);
    EXPECT_EQ(valueOf("return-detail-received-at"), u"2025/03/01 - 10:05"_s);
    EXPECT_EQ(valueOf("return-detail-merchant-received-at"), u"-"_s);
    // Unlike the empty values above, this line is left out altogether when the sheet has no
    // confirmation time.
    EXPECT_EQ(screen->findChild<QWidget*>(u"return-detail-sheet-confirmed-at"_s), nullptr);

    // Switches the language while the page is open: the texts must follow without another load.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(valueOf("return-detail-condition"), u"تالف"_s);
    EXPECT_EQ(valueOf("return-detail-delivered-items"), u"غير مسجل من 5 قطعة"_s);
    // Back to English for the rest of the test.
    ScopedLanguage::set(u"en"_s);

    // The id S/9 has to be escaped in the route as well, or the slash would add a segment.
    click(screen, u"return-detail-shipment"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/shipments/S%2F9"_s; }))
        << router->currentLocation().toStdString();
    // The page under test stays open when the location changes, so its back button can still be
    // pressed.
    click(screen, u"return-detail-back"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/merchant/returns"_s; }));
}

TEST_F(MerchantReturnDetailTest, TheConfirmButtonFollowsTheSheetAndTheShipmentButtonItsId) {
    // The button depends on the sheet being handed to the merchant. It is enabled when the review
    // is complete and there is at least one waybill. The notice explains just the first of these,
    // so a complete sheet without waybills has a disabled button and no notice.
    const struct {
        const char* name;
        const char* row;
        bool button;
        bool enabled;
        bool notice;
        bool shipment;
        QString confirmedAt;  // empty: no such line
    } cases[] = {
        {"the whole sheet is here",
         R"({"return_id":"R1","shipment_id":"S1","sheet_status":"handed_to_merchant","sheet_review_complete":true,
             "sheet_tracking_numbers":["A1"]})",
         true, true, false, true},
        {"the sheet is still loading",
         R"({"return_id":"R1","sheet_status":"handed_to_merchant","sheet_tracking_numbers":["A1"]})", true, false,
         true, false},
        {"no waybills", R"({"return_id":"R1","sheet_status":"handed_to_merchant","sheet_review_complete":true})", true,
         false, false, false},
        {"a sheet already confirmed",
         R"({"return_id":"R1","sheet_status":"confirmed","sheet_review_complete":true,
             "sheet_tracking_numbers":["A1"],"sheet_confirmed_at":"2025-03-02T09:30:00"})",
         false, false, false, false, u"2025/03/02 - 09:30"_s},
        {"no sheet status", R"({"return_id":"R1","sheet_review_complete":true,"sheet_tracking_numbers":["A1"]})",
         false, false, false, false},
    };
    // All replies are queued before the first page opens, and the loop below takes them in the
    // same order.
    for (const auto& c : cases)
        backend.on("GET", u"/api/v1/merchant/returns/R1"_s).reply(200, "{\"data\":" + QByteArray(c.row) + "}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(u"Nour"_s);
        openDetail();
        ASSERT_TRUE(waitUntil([&] { return showsRow(); }));
        AppButton* confirm = confirmButton();
        EXPECT_EQ(confirm != nullptr, c.button);
        if (confirm) {
            EXPECT_EQ(confirm->isEnabled(), c.enabled);
            EXPECT_EQ(confirm->text(), u"Review & Confirm Return Manifest"_s);
        }
        auto* notice = screen->findChild<ThemedText*>(u"return-detail-review-notice"_s);
        EXPECT_EQ(notice != nullptr, c.notice);
        if (notice) EXPECT_EQ(notice->text(), u"Full manifest must finish loading before confirming receipt."_s);
        // This button is present in all cases and is merely disabled when the return has no
        // shipment id.
        EXPECT_EQ(findByKey<AppButton>(screen, u"return-detail-shipment"_s)->isEnabled(), c.shipment);
        auto* confirmedAt = screen->findChild<ThemedText*>(u"return-detail-sheet-confirmed-at"_s);
        // A missing line is turned into an empty text, which matches the cases that give no time.
        EXPECT_EQ(confirmedAt ? confirmedAt->text() : QString(), c.confirmedAt);
    }
}

TEST_F(MerchantReturnDetailTest, CancellingSendsNothingAndAConfirmationSendsEveryWaybillOnce) {
    // Holds the first confirmation, so the busy state can be checked before the reply arrives.
    ReplyGate held;
    backend.on("GET", u"/api/v1/merchant/returns/R1"_s).reply(200, partialReturn);
    // The first confirmation succeeds and the second is refused, which covers both outcomes on the
    // same page.
    backend.on("POST", u"/api/v1/return-sheets/S1/confirm"_s)
        .reply(FakeReply(200, R"({"data":{}})").heldBy(held))
        .reply(422, R"({"message":"The sheet was already confirmed."})");
    openDetail();
    ASSERT_TRUE(waitUntil([&] { return showsRow(); }));

    click(confirmButton());
    // A QPointer turns null when the dialog is deleted, so it can still be asked after closing.
    QPointer<AppDialog> dialog = waitForOpenDialog(*window);
    ASSERT_NE(dialog, nullptr);
    QStringList numbers;
    for (auto* line : dialog->findChildren<ThemedText*>(u"return-sheet-number"_s)) numbers << line->text();
    EXPECT_EQ(numbers, (QStringList{u"A1"_s, u"B2"_s, u"C3"_s}));
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"return-sheet-message"_s)->text(),
              u"Review all waybills listed below. Confirming acknowledges receipt of the full return manifest."_s);
    click(dialog, u"return-sheet-cancel"_s);
    // Accepts both ways of closing, hidden or already deleted. The null check has to come first.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    // Lets pending events run, so a request sent by mistake would have its chance to show up
    // before the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(confirmations(), 0);
    EXPECT_TRUE(confirmButton()->isEnabled());

    click(confirmButton());
    dialog = waitForOpenDialog(*window);
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"return-sheet-accept"_s);
    // The load was the first request and the confirmation is the second. The cancelled dialog
    // added none.
    ASSERT_TRUE(backend.waitForRequest(2));
    ASSERT_TRUE(waitUntil([&] { return confirmations() == 1; }));
    // The reply is still held, so the page must stay busy, with the button disabled against a
    // second press.
    EXPECT_TRUE(screen->isConfirming());
    EXPECT_EQ(confirmButton()->text(), u"Confirming receipt..."_s);
    EXPECT_FALSE(confirmButton()->isEnabled());
    // The whole sheet is sent, in the order shown in the dialog, although the page is about a
    // single return.
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/return-sheets/S1/confirm"_s).first().body,
                JsonIs(R"({"tracking_numbers":["A1","B2","C3"]})"));
    held.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Return manifest receipt confirmed"_s; })) << lastSnack().toStdString();
    // A success reads the return again, which makes two reads with the opening. The page must also
    // have left its busy state.
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/merchant/returns/R1"_s) == 2 && !screen->isConfirming(); }));
    // The button is checked for null first, because it may be missing for a moment while the page
    // takes in the reloaded return.
    ASSERT_TRUE(waitUntil([&] { return confirmButton() && confirmButton()->isEnabled(); }));
    EXPECT_EQ(confirmButton()->text(), u"Review & Confirm Return Manifest"_s);

    // The reloaded return is the same as before, so the sheet can be confirmed again, and this
    // attempt gets the 422.
    click(confirmButton());
    dialog = waitForOpenDialog(*window);
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"return-sheet-accept"_s);
    // The message of the backend is shown as it came, and the button must become usable again for
    // another try.
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"The sheet was already confirmed."_s; })) << lastSnack().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !screen->isConfirming() && confirmButton()->isEnabled(); }));
    EXPECT_EQ(confirmations(), 2);
    EXPECT_EQ(reads(u"/api/v1/merchant/returns/R1"_s), 2) << "a failed confirmation reloads nothing";
}

TEST_F(MerchantReturnDetailTest, GalleryImages) {
    backend.on("GET", u"/api/v1/merchant/returns/R1"_s).reply(200, partialReturn);
    // The last function tells when the page is ready for its image, so none is taken while the
    // return is still loading.
    galleryOf(
        u"merchant_return_detail_"_s,
        [&]() -> QWidget* {
            openDetail();
            return screen;
        },
        [&](QWidget*) { return showsRow(); });
}
