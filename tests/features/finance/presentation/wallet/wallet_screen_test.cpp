/*
 * Drives the wallet screen against a scripted backend and checks what couriers, merchants and an
 * admin are shown, and what a payout request sends. A test scripts the replies first, then signs
 * in and opens the screen through openAs, because the screen starts reading on its own. Replies
 * arrive later, so the tests poll with waitUntil before they compare texts. The payout tests go on
 * through the dialog and then look at the recorded POST requests, both their number and their
 * headers. The backend, the screen and the router are shared state that comes from the base
 * fixture.
 */
#include "core/localization/app_currency.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/invoices/merchant_invoice_list_screen.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/wallet/merchant_money_summary.h"
#include "features/finance/presentation/wallet/merchant_money_view.h"
#include "features/finance/presentation/wallet/transaction_tile.h"
#include "features/finance/presentation/wallet/wallet_screen.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

// Shared by the scripted route and the request counts, so both speak of the same path.
const QString withdrawalsPath = u"/api/v1/withdrawals"_s;

// The id is u1 throughout, the same one the courier and merchant paths below carry, so the reads
// that follow the profile land on scripted routes.
QByteArray meOf(const char* role) {
    return QByteArray(R"({"id":"u1","email":"u1@x.io","profile":{"id":"u1","role":")") + role + R"("}})";
}

// The owner argument is the JSON key that holds u1, not a value: "courier_id" gives a row owned by
// the courier, "merchant_id" one owned by the merchant. The type goes in as its wire name and the
// amount as a bare number, so the default row carries "amount":20.
QByteArray ownTransactions(const char* owner, const char* type, double amount = 20) {
    return QByteArray(R"({"data":{"scope_required":false,"rows":[{"id":"t1",")") + owner + R"(":"u1","amount":)" +
           QByteArray::number(amount) + R"(,"type":")" + type +
           R"(","status":"completed","created_at":"2024-05-01T10:00:00"}]}})";
}

// Holds one scripted backend for each kind of viewer and the steps the payout tests repeat. Call
// courierBackend or merchantBackend before openAs, so that the routes are there when the screen
// reads them.
class WalletScreenTest : public MoneyScreenTest {
protected:
    // Custody and movements are separate routes, so a test has to wait for each of them. The 350
    // and the single commission of 20 are the numbers the courier test looks for.
    void courierBackend() {
        backend.on("GET", u"/api/v1/me"_s).reply(200, meOf("courier"));
        backend.on("GET", u"/api/v1/couriers/u1/cash-position"_s)
            .reply(200, R"({"data":{"courier_id":"u1","outstanding_custody":350}})");
        backend.on("GET", u"/api/v1/finance/transactions"_s).reply(200, ownTransactions("courier_id", "courier_commission"));
    }
    // The balance is spliced in without quotes, so it must be text that is a valid JSON number:
    // "-150" becomes a debt of 150. The other figures are fixed: 4 in delivery, 2 invoices worth
    // 900 awaiting payout, and nothing released.
    void merchantBackend(const char* balance = "300") {
        backend.on("GET", u"/api/v1/me"_s).reply(200, meOf("merchant"));
        backend.on("GET", u"/api/v1/merchants/u1/receivables"_s)
            .reply(200, QByteArray(R"({"merchant_id":"u1","wallet_balance":)") + balance + "}");
        backend.on("GET", u"/api/v1/finance/transactions"_s).reply(200, ownTransactions("merchant_id", "merchant_payout"));
        backend.on("GET", u"/api/v1/merchant/summary"_s).reply(200, R"({"data":{"found":true,"in_delivery":4}})");
        backend.on("GET", u"/api/v1/merchant/payout-summary"_s)
            .reply(200, R"({"data":{"found":true,"awaiting_payout_count":2,"awaiting_payout_amount":900,
                                    "released_unpaid_count":0,"released_unpaid_amount":0}})");
        backend.on("GET", u"/api/v1/invoices"_s).reply(200, R"({"data":{"rows":[],"total":0}})");
    }
    // Signing in comes before opening, so the screen is built for the given role. A test may call
    // this again for a fresh screen, and must then look its widgets up anew.
    WalletScreen* openAs(UserRole role, MerchantMoneyTab tab = MerchantMoneyTab::wallet) {
        signIn(moneyProfile(role));
        return open<WalletScreen>(tab);
    }
    // Gives one "type | amount" text for each tile, and an empty list while there are none, so
    // tests can wait on its size before they compare.
    QStringList tileTexts() {
        QStringList texts;
        for (TransactionTile* tile : screen->findChildren<TransactionTile*>())
            texts << findByKey<ThemedText>(tile, u"transaction_tile_type"_s)->text() + u" | "_s +
                         findByKey<ThemedText>(tile, u"transaction_tile_amount"_s)->text();
        return texts;
    }
    // Expected amounts go through the app's own formatter, so these tests hold the number and the
    // language but not the currency's layout.
    QString money(double amount) { return AppCurrency::format(amount, {.isEn = true}); }
    // The button is looked up again on each poll, since it may not exist yet or may still be
    // disabled while the balance is being read. After a time-out the result is whatever the last
    // poll found, which can be null.
    AppButton* payoutButton() {
        AppButton* button = nullptr;
        waitUntil([&] {
            button = screen->findChild<AppButton*>(u"merchant-money-request-payout"_s);
            return button && button->isVisible() && button->isEnabled();
        });
        return button;
    }
    // Callers keep the result in a QPointer, because a dialog that closes may be deleted while the
    // test still refers to it.
    AppDialog* openPayout() {
        click(payoutButton());
        return waitForOpenDialog(*screen);
    }
};

}  // namespace

TEST_F(WalletScreenTest, ACourierSeesTheCashHeldAndTheMovementsInACouriersWords) {
    courierBackend();
    openAs(UserRole::courier);
    ASSERT_TRUE(waitUntil([&] { return tileTexts().size() == 1; }));
    // The commission counts as money coming in for a courier, hence the plus sign in front of the
    // 20.
    EXPECT_EQ(tileTexts(), QStringList{u"Delivery Commission | + "_s + money(20)});
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"app_page_header_subtitle"_s)->text(), u"The cash you are holding"_s);
    // The balance has a read of its own, so the tile being there does not mean that this amount
    // has arrived.
    ASSERT_TRUE(waitUntil([&] {
        auto* amount = screen->findChild<ThemedText*>(u"wallet_balance_amount"_s);
        return amount && amount->text() == money(350);
    }));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"wallet_balance_label"_s)->text(), u"Current Cash Custody"_s);
    const QList<AppKpiItem> figures = findByKey<FinanceKpiBar>(screen.get(), u"wallet_figures"_s)->items();
    EXPECT_EQ(figures[0].label, u"Current Cash Custody"_s);
    EXPECT_EQ(figures[0].value, money(350));
    // One scripted movement, so the second figure is 1.
    EXPECT_EQ(figures[1].value, u"1"_s);
    EXPECT_EQ(screen->findChild<QWidget*>(u"wallet_back"_s), nullptr);  // nothing to go back to
}

TEST_F(WalletScreenTest, SomeoneWithoutAPersonalWalletSeesBothReadsFailWithARetry) {
    // No wallet route is scripted for this role, neither cash position nor receivables. Both
    // halves of the screen must then end in an error instead of loading on.
    backend.on("GET", u"/api/v1/me"_s).reply(200, meOf("admin"));
    openAs(UserRole::admin);
    ASSERT_TRUE(waitUntil([&] {
        QWidget* error = screen->findChild<QWidget*>(u"wallet_transactions_error"_s);
        return error && error->isVisible();
    }));
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen.get(), u"wallet_balance_error"_s)->isVisible(); }));
    // The lookup starts from the balance error, so a title elsewhere on the screen cannot answer
    // for it.
    EXPECT_EQ(findByKey<ClampedText>(findByKey<QWidget>(screen.get(), u"wallet_balance_error"_s), u"app_error_title"_s)->text(),
              u"Unable to load wallet balance"_s);
    const QList<AppKpiItem> figures = findByKey<FinanceKpiBar>(screen.get(), u"wallet_figures"_s)->items();
    // The two figures differ on purpose: the failed balance shows a dash, while the count shows an
    // ellipsis.
    EXPECT_EQ(figures[0].value, u"—"_s);
    EXPECT_EQ(figures[1].value, u"…"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"app_page_header_subtitle"_s)->text(),
              u"Your balance, and request a payout"_s);
    // Counted before the press, because the reads made on opening are already recorded. The retry
    // must add exactly one.
    const qsizetype reads = backend.requestsTo("GET", u"/api/v1/me"_s).size();
    click(findByKey<QWidget>(screen.get(), u"wallet_balance_error"_s), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/me"_s).size() == reads + 1; }));
}

TEST_F(WalletScreenTest, AMerchantStartsOnTheTabTheRouteNamesAndTheSummaryOpensTheInvoices) {
    merchantBackend();
    openAs(UserRole::merchant, MerchantMoneyTab::invoices);
    auto* view = findByKey<MerchantMoneyView>(screen.get(), u"merchant_money_view"_s);
    EXPECT_EQ(view->currentTab(), MerchantMoneyTab::invoices);
    // The invoice list has to be there at once, without a tab being pressed.
    EXPECT_NE(screen->findChild<MerchantInvoiceListScreen*>(), nullptr);

    openAs(UserRole::merchant);
    // The earlier pointer belongs to the first screen, so the view is looked up again after the
    // second opening.
    view = findByKey<MerchantMoneyView>(screen.get(), u"merchant_money_view"_s);
    EXPECT_EQ(view->currentTab(), MerchantMoneyTab::wallet);
    ASSERT_TRUE(waitUntil([&] { return tileTexts().size() == 1; }));
    EXPECT_EQ(tileTexts(), QStringList{u"Released Payout | + "_s + money(20)});
    ASSERT_TRUE(waitUntil([&] {
        auto* tile = screen->findChild<QWidget*>(u"merchant-money-awaiting-payout"_s);
        return tile && tile->isVisible();
    }));
    // These notes follow from the scripted summary: a count of 2 gives "2 issued invoices", a
    // count of 0 gives "None released" instead of a zero, and a reply without a last payout gives
    // a sentence of its own.
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"merchant-money-awaiting-payout-note"_s)->text(), u"2 issued invoices"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"merchant-money-released-note"_s)->text(), u"None released"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"merchant-money-last-payout"_s)->text(),
              u"No payout has been made yet."_s);
    click(screen.get(), u"merchant-money-awaiting-payout"_s);
    // Checked without waiting: the tile switches the tab within the press, on the view that is
    // already open.
    EXPECT_EQ(view->currentTab(), MerchantMoneyTab::invoices);
    // The route's text is trimmed and its case ignored, so " InVoices " still names the invoices
    // tab. A missing value falls back to the wallet.
    EXPECT_EQ(merchantMoneyTabFromQuery(u" InVoices "_s), MerchantMoneyTab::invoices);
    EXPECT_EQ(merchantMoneyTabFromQuery(u"wallet"_s), MerchantMoneyTab::wallet);
    EXPECT_EQ(merchantMoneyTabFromQuery(std::nullopt), MerchantMoneyTab::wallet);
}

TEST_F(WalletScreenTest, ABalanceOwedShowsWhatTheMerchantOwesAndOffersNoPayout) {
    merchantBackend("-150");
    openAs(UserRole::merchant);
    // The backend's -150 is shown as a plain 150, because the label carries the direction. The
    // button is checked only after this wait, since before the balance arrives it could be
    // disabled for another reason.
    ASSERT_TRUE(waitUntil([&] {
        auto* balance = screen->findChild<ThemedText*>(u"merchant-money-balance"_s);
        return balance && balance->text() == AppCurrency::format(150, {.isEn = true});
    }));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"merchant-money-balance-label"_s)->text(), u"Net amount you owe"_s);
    EXPECT_FALSE(findByKey<AppButton>(screen.get(), u"merchant-money-request-payout"_s)->isEnabled());
}

TEST_F(WalletScreenTest, APayoutAmountIsReadAsTypedAndCheckedAgainstTheBalanceBeforeAnyRequest) {
    merchantBackend("300");
    // This one scripted reply answers both of the accepted cases below.
    backend.on("POST", withdrawalsPath).reply(201, R"({"data":{}})");
    openAs(UserRole::merchant);
    // Each row is typed into a dialog of its own. Text that gives no positive amount, such as
    // "abc", "-500" or "1e9", is refused as missing instead of being partly read: "-500" must not
    // turn into 500. With a balance of 300, 300.01 is one hundredth too much while 300 itself
    // passes. Arabic digits are accepted, and in "١٢,٥" the comma is a decimal one, which gives
    // 12.5.
    const struct {
        QString typed;
        QString refusal;          // empty: sent
        double sentAmount;
    } cases[] = {
        {u""_s, u"Amount is required"_s, 0},
        {u"0"_s, u"Amount is required"_s, 0},
        {u"abc"_s, u"Amount is required"_s, 0},
        {u"-500"_s, u"Amount is required"_s, 0},
        {u"1e9"_s, u"Amount is required"_s, 0},
        {u"300.01"_s, u"Requested amount exceeds available balance"_s, 0},
        {u"١٢,٥"_s, QString(), 12.5},
        {u"٣٠٠"_s, QString(), 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Recorded requests pile up over the cases, so each case compares with the count at its
        // own start.
        const qsizetype before = backend.requestsTo("POST", withdrawalsPath).size();
        QPointer<AppDialog> dialog = openPayout();
        ASSERT_NE(dialog, nullptr);
        typeText(findByKey<QLineEdit>(dialog, u"withdrawal_amount"_s), c.typed);
        click(dialog, u"withdrawal_confirm"_s);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(lastSnack(), c.refusal);
            EXPECT_TRUE(dialog->isVisible());
            // A refusal is made on the client: the dialog stays open and the request count has not
            // moved.
            EXPECT_EQ(backend.requestsTo("POST", withdrawalsPath).size(), before);
            // The dialog is closed by hand here, since the next case opens its own from the button
            // behind it.
            dialog->dismiss();
            ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
        ASSERT_EQ(backend.requestsTo("POST", withdrawalsPath).size(), before + 1);
        // The body's number is compared, not the typed text, so this also shows how the digits
        // were read.
        EXPECT_EQ(Json::parse(backend.requestsTo("POST", withdrawalsPath).last().body.toStdString())["amount"].get<double>(),
                  c.sentAmount);
        EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Payout request submitted successfully"_s; }));
    }
}

TEST_F(WalletScreenTest, AFailedPayoutKeepsTheDialogAndARetryOfTheSameAmountKeepsItsKey) {
    // Holds back the first reply, so the state during the request can be examined for as long as
    // the test needs.
    ReplyGate gate;
    merchantBackend("300");
    // Replies are used in order: the first attempt gets the held refusal, the second a success.
    backend.on("POST", withdrawalsPath)
        .reply(FakeReply(422, R"({"message":"limit reached"})").heldBy(gate))
        .reply(201, R"({"data":{}})");
    openAs(UserRole::merchant);
    QPointer<AppDialog> dialog = openPayout();
    ASSERT_NE(dialog, nullptr);
    typeText(findByKey<QLineEdit>(dialog, u"withdrawal_amount"_s), u"100"_s);
    auto* confirm = findByKey<AppButton>(dialog, u"withdrawal_confirm"_s);
    click(confirm);
    // Waits until the request has reached the backend. From here until the gate opens, the dialog
    // is surely in the middle of sending.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", withdrawalsPath).size() == 1; }));
    EXPECT_TRUE(confirm->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"withdrawal_cancel"_s)->isEnabled());
    // This press must do nothing. The count of 1 further down proves it, as a second request would
    // have been recorded by then.
    click(confirm);  // a second press while the first is out
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !confirm->isLoading(); }));
    // The backend's own message is appended, so the merchant learns the reason and still has the
    // typed 100 to send again.
    EXPECT_EQ(lastSnack(), u"Unable to submit payout request: limit reached"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"withdrawal_amount"_s)->text(), u"100"_s);
    EXPECT_EQ(backend.requestsTo("POST", withdrawalsPath).size(), 1);

    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    const QList<RecordedRequest> sent = backend.requestsTo("POST", withdrawalsPath);
    ASSERT_EQ(sent.size(), 2);
    // Checked first, because two missing headers would also compare equal below.
    EXPECT_FALSE(sent[0].headers.value("Idempotency-Key").isEmpty());
    EXPECT_EQ(sent[0].headers.value("Idempotency-Key"), sent[1].headers.value("Idempotency-Key"));
}

// The key tells the backend that two requests are the same payout. It must survive a retry whose
// first outcome is a failure or is unknown, and must change once the merchant means another
// payout.
TEST_F(WalletScreenTest, APayoutRetryKeepsItsKeyOnlyForTheSameAmountInTheSameDialog) {
    // What happens between the first attempt and the second.
    enum class Between { nothing, changedAmount, newDialog, success };
    const struct {
        const char* name;
        bool timeOut;  // else the backend refuses
        Between between;
        bool sameKey;
    } cases[] = {
        {"the same amount after a time-out", true, Between::nothing, true},
        {"the same amount after a refusal", false, Between::nothing, true},
        {"a changed amount", false, Between::changedAmount, false},
        {"the same amount in a new dialog", false, Between::newDialog, false},
        {"the same amount after a success", false, Between::success, false},
    };
    // Large enough for 1,500 and 1,600 alike, so no case is stopped by the balance check before
    // its request goes out.
    merchantBackend("5000");
    openAs(UserRole::merchant);
    // Sends one amount and returns the body that reached the backend. It waits twice: until the
    // request is recorded, and then until the attempt is over, seen either in the dialog closing
    // or in the button no longer loading. The button is held by a QPointer because a closing
    // dialog can take it along.
    const auto confirmAmount = [&](QPointer<AppDialog> dialog, const QString& typed) {
        // On a second attempt in the same dialog the field still holds the earlier amount, so the
        // text is replaced, not added to.
        typeText(findByKey<QLineEdit>(dialog, u"withdrawal_amount"_s), typed, Typing::replace);
        const QPointer<AppButton> confirm = findByKey<AppButton>(dialog, u"withdrawal_confirm"_s);
        const qsizetype before = backend.requestsTo("POST", withdrawalsPath).size();
        click(confirm);
        EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("POST", withdrawalsPath).size() == before + 1; }));
        EXPECT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible() || !confirm || !confirm->isLoading(); }));
        return Json::parse(backend.requestsTo("POST", withdrawalsPath).last().body.toStdString());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the impatient backend stands in, so only the attempt can time out.
        QPointer<AppDialog> dialog = openPayout();
        ASSERT_NE(dialog, nullptr);
        ReplyGate late;
        // Clearing drops the replies left from the case before, so the two added below are the
        // ones this case gets.
        FakeRoute& route = backend.on("POST", withdrawalsPath).clear();
        std::shared_ptr<LaravelTarvoBackend> impatient;
        if (c.timeOut) {
            // The held reply is a success the client does not get to see in time. The payout may
            // therefore exist already, which is why the retry has to carry the same key.
            route.reply(FakeReply(201, R"({"data":{}})").heldBy(late));
            // Gives up after 300 ms, which makes the time-out quick.
            impatient = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::milliseconds(300));
            LaravelScope::overrideForTests(impatient, store);
        } else {
            route.reply(c.between == Between::success ? FakeReply(201, R"({"data":{}})")
                                                      : FakeReply(503, R"({"message":"busy"})"));
        }
        // Answers the second attempt, which succeeds in each case.
        route.reply(201, R"({"data":{}})");
        // Here the comma groups thousands: "1,500" is sent as 1500, unlike the decimal comma of
        // "١٢,٥" in the test above.
        EXPECT_EQ(confirmAmount(dialog, u"1,500"_s)["amount"].get<double>(), 1500);
        // Puts the ordinary client back, so the second attempt is not bound by the short time-out.
        LaravelScope::overrideForTests(client, store);
        // Taken now, since the second attempt becomes the last request and its key would be read
        // instead.
        const QByteArray first = backend.requestsTo("POST", withdrawalsPath).last().headers.value("Idempotency-Key");
        const QString amount = c.between == Between::changedAmount ? u"1,600"_s : u"1,500"_s;
        if (c.between == Between::newDialog) dialog->dismiss();
        // After a success the dialog closes by itself, so only the new-dialog case dismisses it.
        // Both then need a fresh one.
        if (c.between == Between::newDialog || c.between == Between::success) {
            ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
            dialog = openPayout();
            ASSERT_NE(dialog, nullptr);
        }
        // In the remaining cases this also shows that the failed attempt left the dialog open.
        ASSERT_TRUE(dialog && dialog->isVisible());
        confirmAmount(dialog, amount);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
        const QByteArray second = backend.requestsTo("POST", withdrawalsPath).last().headers.value("Idempotency-Key");
        // One comparison serves both outcomes: the keys must match where sameKey is true and
        // differ where it is false.
        EXPECT_EQ(second == first, c.sameKey);
        // Let go only after the second attempt has been judged, so the first one could end in
        // nothing but the time-out.
        late.release();
    }
}

TEST_F(WalletScreenTest, GalleryImages) {
    merchantBackend("1250");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before the screen is opened, so it is built in the look that
        // is grabbed.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        openAs(UserRole::merchant);
        // The picture must not catch a loading state: the summary tile, the movement and a balance
        // other than the ellipsis all have to be there first.
        ASSERT_TRUE(waitUntil([&] {
            auto* tile = screen->findChild<QWidget*>(u"merchant-money-awaiting-payout"_s);
            auto* balance = screen->findChild<ThemedText*>(u"merchant-money-balance"_s);
            return tile && tile->isVisible() && screen->findChildren<TransactionTile*>().size() == 1 && balance &&
                   balance->isVisible() && balance->text() != u"…"_s;
        }));
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"wallet_merchant_"_s + QString::fromLatin1(look.name))));
    }
    // The theme and the layout direction belong to the application and outlive this test. The
    // screen goes first, and then both are set to fixed values so the last look does not carry
    // over into later tests.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

TEST_F(WalletScreenTest, BothMoneyTabsKeepTheirPagesAcrossSwitchesAndTheCourierTileOpensTheShipmentsOut) {
    merchantBackend();
    openAs(UserRole::merchant);
    auto* tabs = findByKey<QTabBar>(screen.get(), u"merchant-money-tabs"_s);
    EXPECT_GE(tabs->height(), 48);
    // QPointers turn null when their widget is deleted, so they reveal a page that was rebuilt on
    // a switch instead of kept.
    const QPointer<QWidget> walletTab = findByKey<QWidget>(screen.get(), u"merchant-money-wallet-tab"_s);
    const QPointer<MerchantInvoiceListScreen> invoices = screen->findChild<MerchantInvoiceListScreen*>();
    ASSERT_NE(invoices, nullptr);
    tabs->setCurrentIndex(1);
    // The list must have made its first read before the count is taken, or that read would look
    // like a repeated one.
    ASSERT_TRUE(waitUntil([&] { return invoices->isVisible() && reads(u"/api/v1/invoices"_s) > 0; }));
    const qsizetype invoiceReads = reads(u"/api/v1/invoices"_s);
    tabs->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] { return walletTab && walletTab->isVisible(); }));
    tabs->setCurrentIndex(1);
    // Gives work queued by the switch a chance to run, so a second read would have started before
    // the count is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->findChild<MerchantInvoiceListScreen*>(), invoices.data());
    EXPECT_EQ(reads(u"/api/v1/invoices"_s), invoiceReads) << "the list is kept, not read again";
    ASSERT_NE(walletTab, nullptr);

    tabs->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] {
        auto* tile = screen->findChild<QWidget*>(u"merchant-money-in-delivery"_s);
        return tile && tile->isVisible();
    }));
    click(screen.get(), u"merchant-money-in-delivery"_s);
    // The location is percent-encoded, so it is decoded before comparing. The tile's filter covers
    // three statuses, not just out_for_delivery.
    EXPECT_EQ(QUrl::fromPercentEncoding(router->currentLocation().toUtf8()),
              u"/shipments?s=processing,out_for_delivery,rescheduled"_s);
}
