/*
 * Checks the detail screen of a single invoice: who is offered the confirm button, what confirming
 * sends and shows, and where the back and transactions buttons lead. A test scripts the replies
 * for invoice i1, opens the screen for a role and a view, and waits for loaded() before it looks
 * at buttons. Confirming takes two steps, a press and then an answer in the dialog, and a
 * successful one makes the screen read the invoice again. Replies held by a ReplyGate let the
 * tests look at the screen while a request is still out.
 */
#include "features/finance/presentation/screens/merchant_invoice_detail_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/clamped_text.h"
#include "features/finance/presentation/screens/money_screen_fixture.h"
#include "support/dialog_helpers.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>

using namespace tarvo;

namespace {

const QString detailPath = u"/api/v1/invoices/i1"_s;
const QString confirmPath = u"/api/v1/invoices/i1/confirm"_s;

// Builds the reply from its parts. The confirmation time is left out entirely when the invoice is
// not confirmed, and an empty merchant gives an invoice that belongs to nobody.
QByteArray invoice(const char* status, bool confirmed, const char* merchant = "m1") {
    return QByteArray(R"({"data":{"found":true,"invoice_id":"i1","invoice_number":"INV-1","merchant_id":")") +
           merchant + R"(","status":")" + status + R"(")" +
           (confirmed ? R"(,"merchant_confirmed_at":"2024-06-02T10:00:00")" : "") + "}}";
}

class MerchantInvoiceDetailTest : public MoneyScreenTest {
protected:
    MerchantInvoiceDetailScreen* openAs(UserRole role, bool merchantView) {
        signIn(moneyProfile(role));
        return open<MerchantInvoiceDetailScreen>(u"i1"_s, merchantView);
    }
    // Loading ends in either the invoice or the empty state, so true does not tell which of them
    // is shown.
    bool loaded() {
        return waitUntil([&] {
            QWidget* body = screen->findChild<QWidget*>(u"invoice_detail_body"_s);
            QWidget* empty = screen->findChild<QWidget*>(u"finance_empty_state"_s);
            return (body && body->isVisible()) || (empty && empty->isVisible());
        });
    }
    // Does not wait, and null means that the button is not offered; ask only after loaded(), when
    // a missing button has a meaning.
    AppButton* confirmButton() { return screen->findChild<AppButton*>(u"invoice_detail_confirm"_s); }
    // Returns only once the dialog is gone, so a later call cannot pick up the old one. An ASSERT
    // that fails in here ends this helper, not the test that called it.
    void answerConfirmation(bool yes) {
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        click(dialog, yes ? u"app_confirm_accept"_s : u"app_confirm_cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
};

}  // namespace

TEST_F(MerchantInvoiceDetailTest, OnlyTheMerchantConfirmsAndOnlyAnIssuedInvoiceNotYetConfirmed) {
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
    // The screen reads the invoice once per opening, so the replies are queued in the order of the
    // cases.
    for (const auto& c : cases) backend.on("GET", detailPath).reply(200, invoice(c.status, c.confirmed));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAs(c.merchantView ? UserRole::merchant : UserRole::finance, c.merchantView);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(confirmButton() != nullptr, c.offered);
        // The way to the merchant's transactions belongs to the staff view, so its presence is the
        // opposite of merchantView in each case.
        EXPECT_EQ(screen->findChild<QWidget*>(u"invoice_detail_transactions"_s) != nullptr, !c.merchantView);
    }
    EXPECT_EQ(backend.requests().first().queryValue(u"limit"_s), u"25"_s);
}

TEST_F(MerchantInvoiceDetailTest, AnAcceptedConfirmationSendsOneRequestAndTheReloadedInvoiceDropsTheButton) {
    ReplyGate gate;
    backend.on("GET", detailPath).reply(200, invoice("issued", false)).reply(200, invoice("issued", true));
    backend.on("POST", confirmPath).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    openAs(UserRole::merchant, true);
    ASSERT_TRUE(loaded());
    click(confirmButton());
    answerConfirmation(false);
    // A request sent despite the cancel would go out during this round of events and be caught
    // below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", confirmPath).isEmpty());

    click(confirmButton());
    answerConfirmation(true);
    // The read of the invoice is the first request and the confirmation the second. Its answer is
    // held, so the busy button can be checked.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_FALSE(confirmButton()->isEnabled());
    EXPECT_EQ(confirmButton()->text(), u"Confirming..."_s);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Settlement statement confirmed."_s; }));
    // A read is counted when it is sent, so loaded() is asked as well; otherwise the button could
    // be missing just because the invoice is still on its way.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", detailPath).size() == 2 && loaded() && !confirmButton(); }));
    EXPECT_EQ(backend.requestsTo("POST", confirmPath).size(), 1);
}

TEST_F(MerchantInvoiceDetailTest, AFailedConfirmationSaysWhyAndOffersTheButtonAgain) {
    backend.on("GET", detailPath).reply(200, invoice("issued", false));
    backend.on("POST", confirmPath).reply(422, R"({"message":"already paid"})");
    openAs(UserRole::merchant, true);
    ASSERT_TRUE(loaded());
    click(confirmButton());
    answerConfirmation(true);
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    EXPECT_EQ(lastSnack(), u"Failed to confirm settlement statement: already paid"_s);
    EXPECT_TRUE(confirmButton()->isEnabled());
    EXPECT_EQ(confirmButton()->text(), u"Confirm Settlement Statement"_s);
    // A refused confirmation changes nothing, so the first read stays the only one.
    EXPECT_EQ(backend.requestsTo("GET", detailPath).size(), 1);
}

TEST_F(MerchantInvoiceDetailTest, AnInvoiceNotFoundIsUnavailableAndBackOpensTheMatchingList) {
    // One reply serves both openings; found being false decides the outcome, although the request
    // itself succeeds.
    backend.on("GET", detailPath).reply(200, R"({"data":{"found":false}})");
    for (const bool merchantView : {true, false}) {
        SCOPED_TRACE(merchantView);
        openAs(merchantView ? UserRole::merchant : UserRole::admin, merchantView);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(findByKey<ClampedText>(findByKey<QWidget>(screen.get(), u"finance_empty_state"_s), u"app_empty_title"_s)->text(), u"Invoice Unavailable"_s);
        click(screen.get(), u"invoice_detail_back"_s);
        EXPECT_EQ(router->currentLocation(), merchantView ? u"/merchant/invoices"_s : u"/finance/invoices"_s);
    }
}

TEST_F(MerchantInvoiceDetailTest, MerchantTransactionsOpenOnlyForALoadedInvoiceWithAMerchant) {
    ReplyGate gate;
    // The first answer is held and names no merchant, and the refresh then brings the same invoice
    // with m1. That gives the three situations to press the button in.
    backend.on("GET", detailPath)
        .reply(FakeReply(200, invoice("issued", false, "")).heldBy(gate))
        .reply(200, invoice("issued", false, "m1"));
    openAs(UserRole::finance, false);
    click(screen.get(), u"invoice_detail_transactions"_s);  // still loading
    // An empty location means that nothing has been navigated to so far.
    EXPECT_EQ(router->currentLocation(), QString());
    gate.release();
    ASSERT_TRUE(loaded());
    click(screen.get(), u"invoice_detail_transactions"_s);  // no merchant
    EXPECT_EQ(router->currentLocation(), QString());
    click(screen.get(), u"invoice_detail_refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", detailPath).size() == 2; }));
    // The refreshed invoice may not be in place when its request is recorded, so the press is
    // repeated on each poll; until the merchant is known it leads nowhere.
    ASSERT_TRUE(waitUntil([&] {
        click(screen.get(), u"invoice_detail_transactions"_s);
        return router->currentLocation() == u"/finance/transactions?merchant=m1"_s;
    }));
}
