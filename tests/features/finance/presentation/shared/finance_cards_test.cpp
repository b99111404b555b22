/*
 * Tests the finance cards from parsed JSON through to the page they open. Helpers turn short JSON
 * texts into the models, the fixture places a card in a real window, and clicks or key presses are
 * judged by the router's current location. Card texts and tones are read back through widget keys.
 * The cases concentrate on how a card chooses between states and on incomplete or unexpected
 * input, and some switch the language on a live card.
 */
#include "core/localization/app_currency.h"
#include "core/router/router_provider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_card.h"
#include "features/finance/presentation/invoices/invoice_state_chip.h"
#include "features/finance/presentation/settlement/settlement_card.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/finance/presentation/shared/scope_required_state.h"
#include "features/finance/presentation/wallet/transaction_tile.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>

using namespace tarvo;

namespace {

QString cardMoney(double amount) { return AppCurrency::format(amount, {.isEn = true}); }

// Marks the preview as found so the test data can leave that out. Going through the real parser
// means that missing fields and numbers sent as text are covered too.
RunsheetSettlementPreview previewOf(const char* json) {
    Json value = Json::parse(json);
    value["found"] = true;
    return RunsheetSettlementPreview::fromJsonSafe(value);
}

// Looks up the row first and the amount inside it, because the money rows of a card share the same
// inner key and a search of the whole card could hit the wrong one.
QString amountOf(QWidget* card, const QString& key) {
    return findByKey<ThemedText>(findByKey<FinanceMoneyRow>(card, key), u"finance_money_row_amount"_s)->text();
}

// Gives an empty list when the card has no blocker lines.
QStringList blockerTexts(QWidget* card) {
    QStringList texts;
    for (auto* text : card->findChildren<ThemedText*>(u"settlement_card_blocker_text"_s)) texts << text->text();
    return texts;
}

// English, with a router whose pages are empty, so a test sees where a card leads.
class FinanceCardsTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
    // Lists the locations the cards may lead to; a test reads currentLocation() after a click
    // instead of looking at a page.
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/finance/settlements/:id", "/finance/invoices/:id", "/merchant/invoices/:id",
                               "/finance/custody", "/finance/invoices"})});
    // Member order matters. The scope needs the router when it is built, and destruction runs
    // backwards: the window goes first and deletes its cards while scope and router still exist.
    ProviderScope scope{{routerProvider.overrideWithValue(router)}};
    QWidget window;

    // The window takes ownership, so tests pass a new widget and never delete it. Window and
    // widget are both shown so that clicks and keyboard focus have a visible target. Earlier
    // widgets stay in the window until the test ends.
    template <typename W>
    W* shown(W* widget) {
        widget->setParent(&window);
        window.resize(600, 800);
        window.show();
        widget->resize(560, widget->sizeHint().height());
        widget->show();
        return widget;
    }
};

}  // namespace

TEST_F(FinanceCardsTest, ASettlementCardSaysWhereTheSettlementStands) {
    // The cases fix the order in which the chip is chosen. A non-zero variance wins even with
    // can_settle true, can_settle wins over being closed, and a closed runsheet with variance 0
    // reads Settled. With none of these it is Blocked.
    const struct {
        const char* name;
        const char* preview;
        QString chip;
        quint32 tone;
        bool closingRows;
    } cases[] = {
        {"closed with a variance", R"({"accounting_closed_at":"2024-05-02T18:00:00","variance":-20,"can_settle":true})",
         u"Variance"_s, FinanceTone::red, true},
        {"ready, even when closed", R"({"accounting_closed_at":"2024-05-02T18:00:00","variance":0,"can_settle":true})",
         u"Ready to Settle"_s, FinanceTone::amber, true},
        {"open and blocked", R"({"can_settle":false})", u"Blocked"_s, FinanceTone::green, false},
        {"closed without a variance", R"({"accounting_closed_at":"2024-05-02T18:00:00","variance":0})",
         u"Settled"_s, FinanceTone::green, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettlementCard card(previewOf(c.preview));
        auto* chip = findByKey<AppStatusChip>(&card, u"settlement_card_chip"_s);
        EXPECT_EQ(chip->label(), c.chip);
        EXPECT_EQ(chip->colours().foreground, c.tone);
        // The two closing rows depend on accounting_closed_at alone. findChild is used because a
        // missing row is a valid result here.
        EXPECT_EQ(card.findChild<FinanceMoneyRow*>(u"settlement_variance"_s) != nullptr, c.closingRows);
        EXPECT_EQ(card.findChild<FinanceMoneyRow*>(u"settlement_settled_cash"_s) != nullptr, c.closingRows);
    }
    // A variance of exactly zero is green rather than red.
    SettlementCard settled(previewOf(R"({"accounting_closed_at":"2024-05-02T18:00:00","variance":0})"));
    EXPECT_EQ(findByKey<FinanceMoneyRow>(&settled, u"settlement_variance"_s)->amountColour(), FinanceTone::green);
}

TEST_F(FinanceCardsTest, ASettlementCardShowsTheBackendsFiguresAndEachBlockerAndOpensItsRunsheet) {
    // Some numbers arrive as text, "1500" and "0", and must show like the real numbers beside
    // them. The second blocker has a code without wording of its own and no count.
    auto* card = shown(new SettlementCard(previewOf(R"({"runsheet_id":12,"courier_name":"Ali",
        "delivered_count":5,"partial_count":1,"returned_count":2,"rescheduled_count":"0",
        "expected_cod":"1500","collected_cod_ledger":1400,"commission_amount":100,"expected_net_cash":1300,
        "blockers":[{"code":"unprocessed_returns","count":2},{"code":"something_new"}]})")));
    EXPECT_EQ(findByKey<ThemedText>(card, u"settlement_card_title"_s)->text(), u"Runsheet #12 · Ali"_s);
    EXPECT_EQ(findByKey<ThemedText>(card, u"settlement_card_counts"_s)->text(),
              u"Delivered 5 · Partial 1 · Returned 2 · Rescheduled 0"_s);
    EXPECT_EQ(amountOf(card, u"settlement_expected_cod"_s), cardMoney(1500));
    EXPECT_EQ(amountOf(card, u"settlement_recorded_cash"_s), cardMoney(1400));
    EXPECT_EQ(findByKey<FinanceMoneyRow>(card, u"settlement_commission"_s)->amountColour(), FinanceTone::red);
    auto* net = findByKey<FinanceMoneyRow>(card, u"settlement_expected_net"_s);
    EXPECT_EQ(net->amountColour(), FinanceTone::green);
    EXPECT_TRUE(net->isEmphasised());
    // A known code becomes a sentence with its count. An unknown one is still listed, with its raw
    // code, so that a new backend blocker does not vanish from the card.
    EXPECT_EQ(blockerTexts(card), (QStringList{u"2 returned/linehaul parcels pending warehouse intake"_s,
                                               u"Settlement blocker: something_new"_s}));

    // Title, blockers and chip must all follow the language on the existing card. With neither
    // can_settle nor a closing time, the chip says not ready.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(findByKey<ThemedText>(card, u"settlement_card_title"_s)->text(), u"شيت #12 · Ali"_s);
    EXPECT_EQ(blockerTexts(card).value(0), u"2 مرتجع أو خط لسه ما اتستلمش في المخزن"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(card, u"settlement_card_chip"_s)->label(), u"مش جاهز"_s);

    click(card);
    // The id in the location is the runsheet_id of the data, 12.
    EXPECT_EQ(router->currentLocation(), u"/finance/settlements/12"_s);
}

TEST_F(FinanceCardsTest, AnInvoiceCardNamesWhoOwesWhomAndOpensInItsOwnView) {
    const auto invoice = [](const char* json) { return MerchantInvoiceRow::fromJson(Json::parse(json)); };
    // Seen by staff. 500 delivered less 520 in fees leaves -20, so the merchant owes. The empty
    // merchant name falls back to a general title, and the missing period end shows as a dash.
    auto* staff = shown(new InvoiceCard(invoice(R"({"invoice_id":"inv/7","invoice_number":"INV-7","merchant_name":"",
        "period_start":"2024-05-01T00:00:00","payment_state":"merchant_owes","net_payout":-20,"delivered_cod":500,
        "shipping_fees":520,"shipments_count":10,"delivered_count":8,"returned_count":2})"),
                                        false));
    EXPECT_EQ(findByKey<ThemedText>(staff, u"invoice_card_title"_s)->text(), u"Merchant"_s);
    EXPECT_EQ(findByKey<ThemedText>(staff, u"invoice_card_subtitle"_s)->text(), u"INV-7 · 2024/05/01 → -"_s);
    EXPECT_EQ(findByKey<ThemedText>(staff, u"invoice_card_counts"_s)->text(),
              u"Shipments 10 · Delivered 8 · Returned 2"_s);
    auto* chip = findByKey<InvoiceStateChip>(staff, u"invoice_state_chip"_s);
    // "merchant_owes" is not a payment state the chip knows, so it reads Draft; the debt shows in
    // the net row instead.
    EXPECT_EQ(chip->label(), u"Draft"_s);
    EXPECT_EQ(chip->colours().foreground, FinanceTone::slate);
    auto* net = findByKey<FinanceMoneyRow>(staff, u"invoice_net"_s);
    // The negative net changes the label as well as the colour, while the amount keeps its minus
    // sign.
    EXPECT_EQ(net->labelText()->text(), u"Merchant Debit Balance"_s);
    EXPECT_EQ(net->amountText()->text(), cardMoney(-20));
    EXPECT_EQ(net->amountColour(), FinanceTone::red);
    EXPECT_EQ(findByKey<FinanceMoneyRow>(staff, u"invoice_fees"_s)->amountColour(), FinanceTone::red);
    click(staff);
    // The slash in "inv/7" is percent-encoded as %2F. Left raw it would split the id into two path
    // segments and miss the :id route.
    EXPECT_EQ(router->currentLocation(), u"/finance/invoices/inv%2F7"_s);

    // Seen by the merchant: the title is the invoice number even though a merchant name is
    // present. A net of zero counts as a payout, so it is green and not labelled as a debt.
    auto* own = shown(new InvoiceCard(
        invoice(R"({"invoice_id":"i2","invoice_number":"INV-2","merchant_name":"Shop","net_payout":0,"payment_state":"paid"})"),
        true));
    EXPECT_EQ(findByKey<ThemedText>(own, u"invoice_card_title"_s)->text(), u"INV-2"_s);
    EXPECT_EQ(findByKey<ThemedText>(own, u"invoice_card_subtitle"_s)->text(), u"- → -"_s);
    EXPECT_EQ(findByKey<FinanceMoneyRow>(own, u"invoice_net"_s)->labelText()->text(), u"Net Merchant Payout"_s);
    EXPECT_EQ(findByKey<FinanceMoneyRow>(own, u"invoice_net"_s)->amountColour(), FinanceTone::green);
    EXPECT_EQ(findByKey<InvoiceStateChip>(own, u"invoice_state_chip"_s)->colours().foreground, FinanceTone::green);
    // Return only reaches the card once it has focus. This covers opening by keyboard, and the
    // merchant view leads to its own route.
    own->setFocus();
    QTest::keyClick(own, Qt::Key_Return);
    EXPECT_EQ(router->currentLocation(), u"/merchant/invoices/i2"_s);
}

TEST_F(FinanceCardsTest, AnInvoicesPaymentStateTextChoosesItsChipLabelAndTone) {
    // The first column holds raw JSON, quotes included, so that null and a bare number can be
    // tried as well as strings. Only an exact match selects a state; another case, a leading
    // space, an empty text or a wrong type all end as draft.
    const struct {
        const char* paymentState;
        InvoicePaymentState state;
        QString en;
        QString ar;
        quint32 tone;
    } cases[] = {
        {R"("paid")", InvoicePaymentState::paid, u"Paid"_s, u"مدفوعة"_s, FinanceTone::green},
        {R"("released")", InvoicePaymentState::released, u"Released · Pending Payment"_s, u"اتصرفت ولسه ما اتدفعتش"_s,
         FinanceTone::sky},
        {R"("awaiting_payout")", InvoicePaymentState::awaitingPayout, u"Awaiting Payout"_s, u"مستنية الصرف"_s,
         FinanceTone::amber},
        {R"("cancelled")", InvoicePaymentState::cancelled, u"Cancelled"_s, u"ملغاة"_s, FinanceTone::red},
        {R"("draft")", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},
        {R"("merchant_owes")", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},
        {R"("Paid")", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},  // compared exactly
        {R"(" paid")", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},
        {R"("")", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},
        {"null", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},
        {"1", InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s, FinanceTone::slate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paymentState);
        // Starting from std::string makes the + operators join text; two plain C strings cannot be
        // added.
        const auto row = MerchantInvoiceRow::fromJson(
            Json::parse(std::string(R"({"invoice_id":"i1","payment_state":)") + c.paymentState + "}"));
        EXPECT_EQ(row.paymentState, c.state);
        // Cards from earlier rounds are still in the window, so the chip is searched for within
        // the new card only.
        auto* chip = findByKey<InvoiceStateChip>(shown(new InvoiceCard(row, false)), u"invoice_state_chip"_s);
        EXPECT_EQ(chip->label(), c.en);
        EXPECT_EQ(chip->colours().foreground, c.tone);
        ScopedLanguage::set(u"ar"_s);
        EXPECT_EQ(chip->label(), c.ar);
        // The next round checks the English label first, so the language has to be put back here.
        ScopedLanguage::set(u"en"_s);
    }
}

TEST_F(FinanceCardsTest, TheScopePageLeadsToThePagesThatNameAScopeAndATileShowsItsDirection) {
    // The page sits in the test's own window, so it survives the first navigation and can be
    // clicked again.
    auto* scopePage = shown(new ScopeRequiredState);
    click(scopePage, u"scope_required_invoices"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/invoices"_s);
    click(scopePage, u"scope_required_custody"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/custody"_s);

    // The amount arrives as finished text, so its colour cannot come from a number: the flag
    // decides, true for green and false for red. A completed transaction is labelled Approved.
    TransactionTile in([] { return u"Deposit"_s; }, u"2024-05-01"_s, u"+ 100 EGP"_s, true, TransactionStatus::completed);
    EXPECT_EQ(findByKey<ThemedText>(&in, u"transaction_tile_amount"_s)->style().color, FinanceTone::green);
    EXPECT_EQ(findByKey<AppStatusChip>(&in, u"transaction_tile_status"_s)->label(), u"Approved"_s);
    TransactionTile out([] { return u"Withdrawal Request"_s; }, u"2024-05-02"_s, u"- 50 EGP"_s, false,
                        TransactionStatus::cancelled);
    EXPECT_EQ(findByKey<ThemedText>(&out, u"transaction_tile_amount"_s)->style().color, FinanceTone::red);
    EXPECT_EQ(findByKey<AppStatusChip>(&out, u"transaction_tile_status"_s)->label(), u"Cancelled"_s);
    // The chip has a colour of its own, separate from the red of the outgoing amount.
    EXPECT_EQ(findByKey<AppStatusChip>(&out, u"transaction_tile_status"_s)->colours().foreground, AppPalette::cyan500);
}
