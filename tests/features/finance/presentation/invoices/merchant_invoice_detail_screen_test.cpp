/*
 * Runs the whole invoice detail screen against a fake backend and checks what staff and merchants
 * can do there. Each test registers replies first, then signs in, opens the screen and waits until
 * it shows either an invoice or the empty state. From there the tests follow the confirmation from
 * dialog to request to reload, the failure path, and navigation to the list and to the merchant's
 * transactions. Held replies keep a request pending so that the in-between state can be checked.
 * The last test also renders the staff view in each gallery look and searches it for unnamed
 * controls and cut texts.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/clamped_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/invoices/merchant_invoice_detail_screen.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>

using namespace tarvo;

namespace {

const QString detailPath = u"/api/v1/invoices/i1"_s;
const QString confirmPath = u"/api/v1/invoices/i1/confirm"_s;

// Builds the reply by joining text, so the arguments must not need JSON escaping. Being confirmed
// is expressed by the presence of merchant_confirmed_at, while the status stays whatever was
// passed in. The two closing braces end "data" and the outer object.
QByteArray invoice(const char* status, bool confirmed, const char* merchant = "m1") {
    return QByteArray(R"({"data":{"found":true,"invoice_id":"i1","invoice_number":"INV-1","merchant_id":")") +
           merchant + R"(","status":")" + status + R"(")" +
           (confirmed ? R"(,"merchant_confirmed_at":"2024-06-02T10:00:00")" : "") + "}}";
}

class MerchantInvoiceDetailTest : public MoneyScreenTest {
protected:
    // The signed-in role and the view flag are independent inputs, so callers have to pass a pair
    // that belongs together. Signing in comes first, so the screen opens with the profile already
    // in place.
    MerchantInvoiceDetailScreen* openAs(UserRole role, bool merchantView) {
        signIn(moneyProfile(role));
        return open<MerchantInvoiceDetailScreen>(u"i1"_s, merchantView);
    }
    // The empty state counts as loaded too, so a test for a missing invoice can use the same wait.
    // During a reload the old body may satisfy this at once, so tests that reload also count the
    // requests.
    bool loaded() {
        return waitUntil([&] {
            QWidget* body = screen->findChild<QWidget*>(u"invoice_detail_body"_s);
            QWidget* empty = screen->findChild<QWidget*>(u"finance_empty_state"_s);
            return (body && body->isVisible()) || (empty && empty->isVisible());
        });
    }
    // Gives null when confirming isn't offered. It searches again on each call, because a button
    // kept from before a reload could be gone.
    AppButton* confirmButton() { return screen->findChild<AppButton*>(u"invoice_detail_confirm"_s); }
    void answerConfirmation(bool yes) {
        // A QPointer turns null when the dialog is deleted, so the wait below can tell a deleted
        // dialog from a hidden one without touching freed memory.
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // step.
        ASSERT_NE(dialog, nullptr);
        click(dialog, yes ? u"app_confirm_accept"_s : u"app_confirm_cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
};

}  // namespace

TEST_F(MerchantInvoiceDetailTest, OnlyTheMerchantConfirmsAndOnlyAnIssuedInvoiceNotYetConfirmed) {
    // One case offers the button and the other three each break one condition: already confirmed,
    // wrong status, wrong view.
    const struct {
        const char* name;
        const char* status;
        bool confirmed;
        bool merchantView;
        bool offered;
    } cases[] = {
        {"merchant, issued", "issued", false, true, true},
        {"merchant, issued and confirmed", "issued", true, true, false},
        {"merchant, paid", "paid", false, true, false},
        {"staff, issued", "issued", false, false, false},
    };
    // Queues one reply per case in table order. The loop below opens the screen once per case in
    // the same order, so each opening gets the invoice meant for it; skipping or reordering a case
    // in one loop would shift the rest.
    for (const auto& c : cases) backend.on("GET", detailPath).reply(200, invoice(c.status, c.confirmed));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAs(c.merchantView ? UserRole::merchant : UserRole::finance, c.merchantView);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(confirmButton() != nullptr, c.offered);
        // The link to the merchant's transactions is the reverse of the view flag: staff have it,
        // merchants don't.
        EXPECT_EQ(screen->findChild<QWidget*>(u"invoice_detail_transactions"_s) != nullptr, !c.merchantView);
    }
    // The first load asks for 25 lines.
    EXPECT_EQ(backend.requests().first().queryValue(u"limit"_s), u"25"_s);
}

TEST_F(MerchantInvoiceDetailTest, AnAcceptedConfirmationSendsOneRequestAndTheReloadedInvoiceDropsTheButton) {
    ReplyGate gate;
    // The first reply serves the initial load and the second the reload after confirming, which is
    // what makes the button disappear.
    backend.on("GET", detailPath).reply(200, invoice("issued", false)).reply(200, invoice("issued", true));
    // Held back so that the busy button can be inspected while the request is still pending.
    backend.on("POST", confirmPath).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    openAs(UserRole::merchant, true);
    ASSERT_TRUE(loaded());
    click(confirmButton());
    answerConfirmation(false);
    // Gives a wrongly sent request the chance to go out before the check that none was made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", confirmPath).isEmpty());

    click(confirmButton());
    answerConfirmation(true);
    // The load was request 1, so the confirmation is request 2.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_FALSE(confirmButton()->isEnabled());
    EXPECT_EQ(confirmButton()->text(), u"Confirming..."_s);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Settlement statement confirmed."_s; }));
    // All three conditions are needed: the old body alone would count as loaded, and the second
    // request may be sent before its answer is on screen. The button's absence shows that the
    // confirmed invoice has arrived.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", detailPath).size() == 2 && loaded() && !confirmButton(); }));
    // Two clicks on the button, one cancelled and one accepted, lead to a single request.
    EXPECT_EQ(backend.requestsTo("POST", confirmPath).size(), 1);
}

TEST_F(MerchantInvoiceDetailTest, AFailedConfirmationSaysWhyAndOffersTheButtonAgain) {
    backend.on("GET", detailPath).reply(200, invoice("issued", false));
    backend.on("POST", confirmPath).reply(422, R"({"message":"already paid"})");
    openAs(UserRole::merchant, true);
    ASSERT_TRUE(loaded());
    click(confirmButton());
    answerConfirmation(true);
    // Waits for whatever message comes first and compares it afterwards, so a wrong text is
    // reported as a mismatch and not as a timeout.
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    EXPECT_EQ(lastSnack(), u"Failed to confirm settlement statement: already paid"_s);
    // The button has to leave its busy state, with its original text, so the merchant can try
    // again.
    EXPECT_TRUE(confirmButton()->isEnabled());
    EXPECT_EQ(confirmButton()->text(), u"Confirm Settlement Statement"_s);
    // A failed confirmation changes nothing, so the invoice isn't fetched again.
    EXPECT_EQ(backend.requestsTo("GET", detailPath).size(), 1);
}

TEST_F(MerchantInvoiceDetailTest, AnInvoiceNotFoundIsUnavailableAndBackOpensTheMatchingList) {
    // A successful reply that says the invoice wasn't found, as opposed to a failed request. It's
    // registered once and serves both openings.
    backend.on("GET", detailPath).reply(200, R"({"data":{"found":false}})");
    for (const bool merchantView : {true, false}) {
        SCOPED_TRACE(merchantView);
        openAs(merchantView ? UserRole::merchant : UserRole::admin, merchantView);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(findByKey<ClampedText>(findByKey<QWidget>(screen.get(), u"finance_empty_state"_s), u"app_empty_title"_s)->text(), u"Invoice Unavailable"_s);
        click(screen.get(), u"invoice_detail_back"_s);
        // Back leads to a fixed list chosen by the view: the merchant's own invoices or the
        // finance list.
        EXPECT_EQ(router->currentLocation(), merchantView ? u"/merchant/invoices"_s : u"/finance/invoices"_s);
    }
}

TEST_F(MerchantInvoiceDetailTest, MerchantTransactionsOpenOnlyForALoadedInvoiceWithAMerchant) {
    // Keeps the first load pending, so the button can be clicked before there is an invoice.
    ReplyGate gate;
    backend.on("GET", detailPath)
        .reply(FakeReply(200, invoice("issued", false, "")).heldBy(gate))
        .reply(200, invoice("issued", false, "m1"));
    openAs(UserRole::finance, false);
    click(screen.get(), u"invoice_detail_transactions"_s);  // still loading
    // An empty location means that nothing has been opened yet.
    EXPECT_EQ(router->currentLocation(), QString());
    gate.release();
    ASSERT_TRUE(loaded());
    // The invoice is there now but its merchant_id is empty, so there is still no one to filter
    // by.
    click(screen.get(), u"invoice_detail_transactions"_s);  // no merchant
    EXPECT_EQ(router->currentLocation(), QString());
    click(screen.get(), u"invoice_detail_refresh"_s);
    // This shows that the second request was made, not that its answer has been applied.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", detailPath).size() == 2; }));
    // The click is repeated inside the wait, because clicks made before the refreshed invoice
    // arrives have no effect. Once merchant m1 is known, the next click navigates and ends the
    // wait.
    ASSERT_TRUE(waitUntil([&] {
        click(screen.get(), u"invoice_detail_transactions"_s);
        return router->currentLocation() == u"/finance/transactions?merchant=m1"_s;
    }));
}

TEST_F(MerchantInvoiceDetailTest, TheStaffViewStacksItsFourCardsAndTheMerchantsLeavesTheLedgerOut) {
    const QByteArray full = R"({"data":{"found":true,"invoice_id":"i1","invoice_number":"INV-1","merchant_id":"m1",
        "merchant_name":"Shop","merchant_phone":"0100","payment_state":"paid","status":"issued",
        "period_start":"2024-05-01T00:00:00","period_end":"2024-05-31T00:00:00","shipments_count":2,
        "delivered_count":1,"returned_count":1,"delivered_cod":500,"shipping_fees":75,"net_payout":410,
        "return_charge_count":1,"return_charges":15,"adjustments":-0,"items_total":2,"items":[
        {"item_id":1,"shipment_id":"s1","tracking_number":"TRK-1","customer_name":"Mona","city":"Cairo",
         "status_at_invoice":"delivered","delivered_cod":500,"shipping_fee":40,"net_payout":460,
         "explain":{"matches":true,"fee_source":"shipment","shipping_cost":40,"zone":"Cairo","weight":2}},
        {"item_id":2,"shipment_id":"s2","tracking_number":"TRK-2","customer_name":"Ali","city":"Giza",
         "status_at_invoice":"returned","current_status":"returned_to_merchant","shipping_fee":35,"net_payout":-35,
         "explain":{"status":"returned","fee":35,"matches":true}}],
        "payout_transaction":{"transaction_id":"t1","amount":410,"type":"merchant_payout","status":"posted",
         "created_at":"2024-06-02T10:00:00"},
        "ledger_entries":[{"entry_type":"payout","account_type":"merchant_wallet","debit":410,"credit":0}]}})";
    backend.on("GET", detailPath).reply(200, full);
    openAs(UserRole::finance, false);
    ASSERT_TRUE(loaded());
    // The names are the cards' object names, so the test proves that they exist but not in which
    // order they're stacked.
    for (const char* card : {"invoice_header_card", "invoice_money_card", "invoice_ledger_card", "invoice_lines_card"}) {
        SCOPED_TRACE(card);
        EXPECT_NE(screen->findChild<QWidget*>(QString::fromLatin1(card)), nullptr);
    }
    openAs(UserRole::merchant, true);
    ASSERT_TRUE(loaded());
    // The same reply carries a payout and a ledger entry, so it's the view and not missing data
    // that removes the card.
    EXPECT_EQ(screen->findChild<QWidget*>(u"invoice_ledger_card"_s), nullptr);
    EXPECT_NE(screen->findChild<QWidget*>(u"invoice_lines_card"_s), nullptr);

    // The staff view is used here because it has the most cards. It's opened anew for each look,
    // after the theme and language are set, so it's built in that look from the start.
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        openAs(UserRole::finance, false);
        ASSERT_TRUE(loaded());
        // The offending names are streamed into the failure message, so a failing look says which
        // controls to fix.
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"merchant_invoice_detail_"_s + QString::fromLatin1(look.name))));
        EXPECT_TRUE(cutTexts(screen.get()).isEmpty()) << cutTexts(screen.get()).join(u"; "_s).toStdString();
    }
    // Theme and layout direction belong to the whole application and would carry over into later
    // tests. The screen is destroyed first, so it isn't restyled by the two calls that follow.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
