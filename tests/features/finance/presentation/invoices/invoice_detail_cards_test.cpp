/*
 * Builds the invoice detail cards from small JSON snippets and checks what they show: figures,
 * header, ledger and shipment lines. A snippet goes through the model's tolerant parser, the
 * resulting detail is handed to a card, and the card is put in a shared window where its child
 * widgets are looked up by object name. Money expectations are formatted with the app's own
 * currency code, so the tests pin signs, labels and colours rather than the currency layout.
 * Several tests switch to Arabic at the end and read widgets that already exist, which proves that
 * live cards follow the language. The line tests also click rows and compare the router's location
 * before and after.
 */
#include "core/localization/app_currency.h"
#include "core/router/router_provider.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_detail_cards.h"
#include "features/finance/presentation/invoices/invoice_line_why_sheet.h"
#include "features/finance/presentation/invoices/invoice_state_chip.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_pager.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>

using namespace tarvo;

namespace {

// Formats with English fixed, so expected amounts keep the same form even in the tests that later
// switch the language to Arabic.
QString detailMoney(double amount) { return AppCurrency::format(amount, {.isEn = true}); }

// The members are spliced in after a comma, so they must be a non-empty run of JSON members with
// no leading or trailing comma. For example `"net_payout":0` gives
// `{"found":true,"invoice_id":"i1","net_payout":0}`. The fixed found and invoice_id members come
// first because the tests dereference detail.invoice straight away.
MerchantInvoiceDetail invoiceDetailOf(const std::string& members) {
    return MerchantInvoiceDetail::fromJsonSafe(Json::parse(R"({"found":true,"invoice_id":"i1",)" + members + "}"));
}

// Dereferences the lookup directly, so use it for widgets that must exist. Where absence is a
// valid result, the tests call findChild and compare with nullptr instead.
QString detailTextOf(QWidget* root, const QString& key) { return findByKey<ThemedText>(root, key)->text(); }

QString detailAmountOf(QWidget* root, const QString& key) { return findByKey<FinanceMoneyRow>(root, key)->amountText()->text(); }

// Returns one complete member without a trailing comma, so it has to come last or be followed by
// one. A count of 2 gives `"items":[{"item_id":0},{"item_id":1}]`, and a count of 0 gives an empty
// array.
std::string invoiceLinesJson(int count) {
    std::string items;
    for (int index = 0; index < count; ++index)
        items += (index ? "," : "") + std::string(R"({"item_id":)") + std::to_string(index) + "}";
    return R"("items":[)" + items + "]";
}

// Member order matters here. The scope's override uses the router, so the router is declared
// first. The window is declared last and is therefore destroyed first, taking its child cards with
// it while the scope, the router and the language are still alive.
class InvoiceDetailCardsTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
    // Just the two locations the line test visits are registered: an invoice, and the shipment
    // that a clicked row opens.
    std::shared_ptr<AppRouter> router =
        std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/finance/invoices/:id", "/shipments/:id"})});
    ProviderScope scope{{routerProvider.overrideWithValue(router)}};
    QWidget window;

    // The window becomes the card's owner, so callers pass a bare new and don't delete it. Qt
    // hides a widget when its parent changes, which is why show() is called again at the end. No
    // layout manages the card, so it gets a fixed width of 660 and the height it asks for. Cards
    // shown earlier in a test stay alive beside later ones.
    template <typename W>
    W* shown(W* widget) {
        widget->setParent(&window);
        window.resize(700, 900);
        window.show();
        widget->resize(660, widget->sizeHint().height());
        widget->show();
        return widget;
    }
};

}  // namespace

TEST_F(InvoiceDetailCardsTest, TheFiguresShowReturnsAndAdjustmentsBesideTheInvoicesOwnNet) {
    const struct {
        const char* name;
        // Raw JSON members. Some cases leave keys out on purpose: "negative adjustments" has no
        // return count and expects no return row, just as an explicit count of 0 does.
        std::string members;
        bool returns;
        bool adjustments;
        // The sign decides label and tone together: -30 reads as a debit balance in red, while 0
        // still counts as a payout in green. The amount itself keeps its minus sign.
        QString net;
        QString netLabel;
        quint32 netTone;
    } cases[] = {
        {"neither", R"("delivered_cod":500,"shipping_fees":40,"net_payout":460,"return_charge_count":0,"adjustments":0)",
         false, false, detailMoney(460), u"Net Merchant Payout"_s, FinanceTone::green},
        {"one return", R"("delivered_cod":500,"shipping_fees":40,"net_payout":460,"return_charge_count":1,"return_charges":15)",
         true, false, detailMoney(460), u"Net Merchant Payout"_s, FinanceTone::green},
        {"negative adjustments", R"("net_payout":-30,"adjustments":-12.5)", false, true, detailMoney(-30),
         u"Merchant Debit Balance"_s, FinanceTone::red},
        {"a zero net", R"("net_payout":0,"return_charge_count":2,"return_charges":30,"adjustments":5)", true, true,
         detailMoney(0), u"Net Merchant Payout"_s, FinanceTone::green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MerchantInvoiceDetail detail = invoiceDetailOf(c.members);
        auto* card = shown(new InvoiceMoneyCard(*detail.invoice, detail));
        // Compares presence with the expected flag, so one line covers both the shown and the
        // hidden case.
        EXPECT_EQ(card->findChild<FinanceMoneyRow*>(u"invoice_detail_return_fees"_s) != nullptr, c.returns);
        EXPECT_EQ(card->findChild<FinanceMoneyRow*>(u"invoice_detail_adjustments"_s) != nullptr, c.adjustments);
        // The note belongs to the two optional rows: it appears when at least one of them does and
        // is absent in the "neither" case.
        EXPECT_EQ(card->findChild<ThemedText*>(u"invoice_detail_note"_s) != nullptr, c.returns || c.adjustments);
        auto* net = findByKey<FinanceMoneyRow>(card, u"invoice_detail_net"_s);
        EXPECT_EQ(net->amountText()->text(), c.net);
        EXPECT_EQ(net->labelText()->text(), c.netLabel);
        EXPECT_EQ(net->amountColour(), c.netTone);
        EXPECT_TRUE(net->isEmphasised());
    }
    // Both optional rows at once, to pin their wording and tones, which the table above leaves
    // unchecked.
    const MerchantInvoiceDetail oneReturn = invoiceDetailOf(R"("return_charge_count":1,"return_charges":15,"adjustments":-12.5)");
    auto* card = shown(new InvoiceMoneyCard(*oneReturn.invoice, oneReturn));
    auto* fees = findByKey<FinanceMoneyRow>(card, u"invoice_detail_return_fees"_s);
    // The count is placed into a fixed phrase, so one return still reads "1 returns".
    EXPECT_EQ(fees->labelText()->text(), u"Return Fees (1 returns)"_s);
    EXPECT_EQ(fees->amountColour(), FinanceTone::amber);
    EXPECT_EQ(detailAmountOf(card, u"invoice_detail_adjustments"_s), detailMoney(-12.5));
    EXPECT_EQ(findByKey<FinanceMoneyRow>(card, u"invoice_detail_adjustments"_s)->amountColour(), FinanceTone::sky);
    // The fees row was looked up before the switch, so the same widget has to change its label
    // without the card being rebuilt.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(fees->labelText()->text(), u"رسوم المرتجعات (1 مرتجع)"_s);
}

TEST_F(InvoiceDetailCardsTest, TheHeaderNamesWhoAndWhenInEachView) {
    // The phone is empty and both the period end and the payment date are left out, so the checks
    // below cover blank values as well as filled ones.
    const MerchantInvoiceDetail detail = invoiceDetailOf(R"("invoice_number":"INV-9","merchant_name":"Shop",
        "merchant_phone":"","payment_state":"released","period_start":"2024-05-01T00:00:00",
        "shipments_count":10,"delivered_count":8,"returned_count":2,"issued_at":"2024-06-01T09:30:00")");
    // The last argument picks the view: false is the staff view, titled with the merchant's name,
    // and true is the merchant's own, titled with the invoice number.
    auto* staff = shown(new InvoiceHeaderCard(*detail.invoice, detail, false));
    EXPECT_EQ(detailTextOf(staff, u"invoice_header_title"_s), u"Shop"_s);
    EXPECT_EQ(detailTextOf(staff, u"invoice_header_number"_s), u"INV-9"_s);
    // An empty phone creates no widget at all, rather than an empty text.
    EXPECT_EQ(staff->findChild<ThemedText*>(u"invoice_header_phone"_s), nullptr);
    EXPECT_EQ(findByKey<InvoiceStateChip>(staff, u"invoice_state_chip"_s)->colours().foreground, FinanceTone::sky);
    // A missing end date leaves a dash after the arrow, so the period still reads as a range.
    EXPECT_EQ(detailTextOf(staff, u"invoice_kv_period"_s), u"2024/05/01 → -"_s);
    EXPECT_EQ(detailTextOf(staff, u"invoice_kv_shipments"_s), u"10 (Delivered 8 · Returned 2)"_s);
    EXPECT_EQ(detailTextOf(staff, u"invoice_kv_issued"_s), u"2024/06/01 - 09:30"_s);
    EXPECT_EQ(detailTextOf(staff, u"invoice_kv_paid"_s), u"-"_s);

    // No merchant name this time, so the staff title has to fall back to the generic word.
    const MerchantInvoiceDetail withPhone = invoiceDetailOf(R"("invoice_number":"INV-9","merchant_phone":"0100")");
    auto* unnamed = shown(new InvoiceHeaderCard(*withPhone.invoice, withPhone, false));
    EXPECT_EQ(detailTextOf(unnamed, u"invoice_header_title"_s), u"Merchant"_s);
    EXPECT_EQ(detailTextOf(unnamed, u"invoice_header_phone"_s), u"0100"_s);

    auto* own = shown(new InvoiceHeaderCard(*withPhone.invoice, withPhone, true));
    EXPECT_EQ(detailTextOf(own, u"invoice_header_title"_s), u"INV-9"_s);
    // The number is already the title in this view, so it isn't repeated below, and the phone is
    // left out even though the invoice has one.
    EXPECT_EQ(own->findChild<ThemedText*>(u"invoice_header_number"_s), nullptr);
    EXPECT_EQ(own->findChild<ThemedText*>(u"invoice_header_phone"_s), nullptr);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(detailTextOf(staff, u"invoice_kv_shipments"_s), u"10 (مسلم 8 · مرتجع 2)"_s);
}

TEST_F(InvoiceDetailCardsTest, TheLedgerShowsThePayoutAndEachEntrysSide) {
    // No entries and no payout means there is nothing to show.
    EXPECT_FALSE(InvoiceLedgerCard::hasContent(invoiceDetailOf(R"("ledger_entries":[])")));
    // The first entry has a debit of 460 and so lands on the DR side. The second has zero on both
    // sides, which pins the default: it's shown as a credit of 0.
    const MerchantInvoiceDetail detail = invoiceDetailOf(R"("payout_transaction":{"transaction_id":"t1","amount":460,
        "type":"merchant_payout","status":"posted","created_at":"2024-06-02T10:00:00"},
        "ledger_entries":[{"entry_type":"payout","account_type":"merchant_wallet","debit":460,"credit":0,
        "description":"June"},{"entry_type":"payout","account_type":"cash","debit":0,"credit":0}])");
    ASSERT_TRUE(InvoiceLedgerCard::hasContent(detail));
    auto* card = shown(new InvoiceLedgerCard(detail));
    auto* payout = findByKey<FinanceMoneyRow>(card, u"invoice_payout"_s);
    // Checks the ending alone, so the wording for the transaction type can change without breaking
    // this test.
    EXPECT_TRUE(payout->labelText()->text().endsWith(u" (posted)"_s));
    EXPECT_EQ(payout->amountText()->text(), detailMoney(460));
    EXPECT_EQ(detailTextOf(card, u"invoice_payout_line"_s), u"Txn t1 · 2024/06/02 - 10:00"_s);
    const auto texts = card->findChildren<ThemedText*>(u"ledger_entry_text"_s);
    const auto sides = card->findChildren<ThemedText*>(u"ledger_entry_side"_s);
    // Both sizes are asserted before indexing, because a short list would otherwise be read out of
    // range. The indexes also rely on the widgets being found in entry order.
    ASSERT_EQ(texts.size(), 2);
    ASSERT_EQ(sides.size(), 2);
    EXPECT_EQ(texts[0]->text(), u"payout / merchant_wallet · June"_s);
    // Without a description the separator dot is dropped too.
    EXPECT_EQ(texts[1]->text(), u"payout / cash"_s);
    EXPECT_EQ(sides[0]->text(), u"DR "_s + detailMoney(460));
    EXPECT_EQ(sides[0]->style().color, FinanceTone::red);
    EXPECT_EQ(sides[1]->text(), u"CR "_s + detailMoney(0));
    EXPECT_EQ(sides[1]->style().color, FinanceTone::green);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_TRUE(sides[1]->text().startsWith(u"دائن "_s));
}

TEST_F(InvoiceDetailCardsTest, EachLineShowsItsStatusesAndMoneyOpensItsShipmentAndExplainsItself) {
    // Three lines that differ in what they lack: the first is complete, the second has no
    // shipment, tracking number or explanation, and the third's status has changed since the
    // invoice.
    const MerchantInvoiceDetail detail = invoiceDetailOf(R"("items_total":3,"items":[
        {"item_id":1,"shipment_id":"s/1","tracking_number":"TRK-1","customer_name":"Mona","city":"Cairo",
         "status_at_invoice":"delivered","current_status":"delivered","delivered_cod":500,"shipping_fee":40,
         "net_payout":460,"explain":{"fee":40}},
        {"item_id":2,"customer_name":"Ali","city":"Giza","status_at_invoice":"delivered","current_status":"",
         "net_payout":-35},
        {"item_id":3,"city":"Giza","status_at_invoice":"delivered","current_status":"returned"}])");
    auto* card = shown(new InvoiceLinesCard(detail, 0, {}, {}));
    EXPECT_EQ(card->findChild<FinancePager*>(), nullptr);
    const auto rows = card->findChildren<QWidget*>(u"invoice_line_row"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(detailTextOf(rows[0], u"invoice_line_title"_s), u"TRK-1 · Mona"_s);
    EXPECT_EQ(detailTextOf(rows[1], u"invoice_line_title"_s), u"Ali"_s);
    const QString delivered = detailTextOf(rows[0], u"invoice_line_status"_s);
    EXPECT_TRUE(delivered.startsWith(u"Cairo · At invoice: "_s));
    EXPECT_FALSE(delivered.contains(u"Current"_s));
    EXPECT_FALSE(detailTextOf(rows[1], u"invoice_line_status"_s).contains(u"Current"_s));
    EXPECT_TRUE(detailTextOf(rows[2], u"invoice_line_status"_s).contains(u" · Current: "_s));
    EXPECT_EQ(detailTextOf(rows[0], u"invoice_line_money"_s), u"COD "_s + detailMoney(500) + u" · Fee "_s + detailMoney(40));
    EXPECT_EQ(findByKey<ThemedText>(rows[0], u"invoice_line_net"_s)->style().color, FinanceTone::green);
    EXPECT_EQ(findByKey<ThemedText>(rows[1], u"invoice_line_net"_s)->style().color, FinanceTone::red);
    EXPECT_EQ(rows[1]->findChild<ThemedText*>(u"invoice-line-why-2"_s), nullptr);

    const QString before = router->currentLocation();
    click(rows[1]);  // no shipment id: stays
    EXPECT_EQ(router->currentLocation(), before);
    click(rows[0]);
    // The id "s/1" is percent-encoded, so its slash stays inside one path segment and the route
    // still matches.
    EXPECT_EQ(router->currentLocation(), u"/shipments/s%2F1"_s);

    auto* why = findByKey<ThemedText>(card, u"invoice-line-why-1"_s);
    EXPECT_EQ(why->text(), u"Why?"_s);
    // Moves away from the shipment first, otherwise a click that wrongly opened it again would
    // leave the location unchanged and go unnoticed.
    router->go(u"/finance/invoices/i1"_s);
    click(why);  // opens the sheet, not the shipment
    QApplication::processEvents();
    EXPECT_EQ(router->currentLocation(), u"/finance/invoices/i1"_s);
    // The sheet opens outside the card, so the search goes through the application's top-level
    // windows and keeps the first match.
    InvoiceLineWhySheet* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!sheet) sheet = top->findChild<InvoiceLineWhySheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(detailTextOf(sheet, u"invoice_why_heading"_s), u"TRK-1 · Mona"_s);
    // Closes the sheet before the fixture goes away, then runs the event loop once more so that
    // queued work is handled while the window still exists.
    AppDialog::dismissHolding(sheet);
    QApplication::processEvents();
}

TEST_F(InvoiceDetailCardsTest, MoreThanOnePageOfLinesGetsThePager) {
    // Captured by reference in the callbacks below. The card outlives this variable, since the
    // window deletes it at teardown, so the buttons must not be clicked after the test body ends.
    int moves = 0;
    // The boundary: 25 lines out of 25 fit on one page, while a total of 26 brings up the pager.
    auto* full = shown(new InvoiceLinesCard(invoiceDetailOf(R"("items_total":25,)" + invoiceLinesJson(25)), 0, {}, {}));
    EXPECT_EQ(full->findChild<FinancePager*>(), nullptr);
    auto* more = shown(new InvoiceLinesCard(invoiceDetailOf(R"("items_total":26,"items_has_more":true,)" + invoiceLinesJson(25)), 0,
                                            [&] { --moves; }, [&] { ++moves; }));
    // An offset of 0 with 25 lines loaded reads as 1 to 25.
    EXPECT_EQ(findByKey<FinancePager>(more, u"invoice_lines_pager"_s)->findChild<ThemedText*>(u"app_pager_range"_s)->text(),
              u"1 – 25 of 26"_s);
    EXPECT_EQ(more->findChildren<QWidget*>(u"invoice_line_row"_s).size(), 25);
    click(findByKey<FinancePager>(more, u"invoice_lines_pager"_s)->nextButton());
    // The two callbacks count in opposite directions, so swapped wiring would give -1 and a double
    // call would give 2.
    EXPECT_EQ(moves, 1);
}
