/*
 * Checks how an invoice line's "explain" object becomes the answer to why the merchant gets or
 * owes an amount. The first test pins the tolerant parsing and its fallbacks. The next two feed
 * lines through the functions that produce keyed rows, a net row, notes and pricing details,
 * without building widgets. The last one builds the sheet itself and reads the same results back
 * from its labels, in English and then in Arabic.
 */
#include "core/localization/app_currency.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_line_why_sheet.h"
#include "features/finance/presentation/invoices/invoice_line_why_texts.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/invoice_line_explanation.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

QString whyMoney(double amount) { return AppCurrency::format(amount, {.isEn = true}); }
// This is the typographic minus sign U+2212 and a space, not an ASCII hyphen. An expected value
// written with a hyphen would look alike and still fail.
const QString whyMinus = QStringLiteral("\u2212 ");

MerchantInvoiceLine whyLineOf(const char* json) { return MerchantInvoiceLine::fromJson(Json::parse(json)); }

// Returns a visible marker when no row has the key, so a missing row can't pass for a row with an
// empty value.
QString whyValueOf(const QList<InvoiceWhyRow>& rows, const QString& key) {
    for (const InvoiceWhyRow& row : rows)
        if (row.key == key) return row.value;
    return u"<absent>"_s;
}

// Keeps order and duplicates, so comparing the result with a list also pins the order of the rows.
QStringList whyKeysOf(const QList<InvoiceWhyRow>& rows) {
    QStringList keys;
    for (const InvoiceWhyRow& row : rows) keys << row.key;
    return keys;
}

}  // namespace

TEST(InvoiceLineExplanation, ReadsEachKeyTolerantlyWithTheLinesOwnFiguresAsFallbacks) {
    // The explanation is present but empty, so status and fee come from the line itself, and the
    // attempts default to 1.
    const auto plain = InvoiceLineExplanation::of(
        whyLineOf(R"({"status_at_invoice":"delivered","shipping_fee":40,"delivered_cod":"300","explain":{}})"));
    EXPECT_EQ(plain.status, u"delivered"_s);
    EXPECT_FALSE(plain.matches);
    EXPECT_EQ(plain.fee, 40);
    EXPECT_EQ(plain.attempts, 1);
    // Stays unset although the line has a delivered_cod of "300". The fallback to that figure
    // happens later, when the rows are written.
    EXPECT_FALSE(plain.collected.has_value());
    EXPECT_FALSE(plain.expected.has_value());

    // The line's own status and fee are deliberately different from the explanation's, which shows
    // that a key that is present wins over the fallback, even when its value can't be read.
    const auto odd = InvoiceLineExplanation::of(whyLineOf(R"({"status_at_invoice":"delivered","shipping_fee":40,
        "explain":{"status":"returned","matches":"true","fee":"abc","discount":" 5 ","compensation":null,
        "collected":"x","zone":"  Giza ","weight":"1.5","attempts":"2.6","shipping_cost":"55"}})"));
    EXPECT_EQ(odd.status, u"returned"_s);
    EXPECT_TRUE(odd.isReturned());
    EXPECT_FALSE(odd.matches);  // only the boolean true
    EXPECT_EQ(odd.fee, 0);      // present but unreadable
    // Numbers sent as text are accepted, with the blanks around them trimmed.
    EXPECT_EQ(odd.discount, 5);
    EXPECT_EQ(odd.compensation, 0);
    // An unreadable value gives a set 0, not an unset optional; comparing an empty optional with
    // 0.0 would fail here.
    EXPECT_EQ(odd.collected, 0.0);
    EXPECT_EQ(odd.zone, u"Giza"_s);
    EXPECT_EQ(odd.weight, 1.5);
    // Attempts are whole numbers, so 2.6 is rounded to 3 rather than cut to 2.
    EXPECT_EQ(odd.attempts, 3);
    EXPECT_EQ(odd.shippingCost, 55);
    // Unlike the money fields, an unreadable count falls back to 1, not 0.
    EXPECT_EQ(InvoiceLineExplanation::of(whyLineOf(R"({"explain":{"attempts":"many"}})")).attempts, 1);
    EXPECT_TRUE(InvoiceLineExplanation::of(whyLineOf(R"({"explain":{"status":"partial_delivered"}})")).isPartial());
}

TEST(InvoiceLineWhyTexts, EachFigureCarriesItsSignAndTheRowsFollowThePricing) {
    ScopedLanguage english{u"en"_s};
    const struct {
        const char* name;
        const char* line;
        // The rows expected in display order. Status, collected and fee are in each case; the
        // price, discount, compensation and attempts rows depend on the fee source and on the
        // pricing still matching.
        QStringList keys;
        // A returned shipment gets a sentence instead of an amount. A partial delivery adds "of"
        // and the expected sum when that is known, and otherwise shows the collected sum alone.
        QString collected;
        // A charge carries the minus sign and zero doesn't. A fee of -10 is held at zero, so it
        // appears as a plain 0 and not as a credit.
        QString fee;
        // Written without a sign, because the label says who owes: a net of -35 becomes "You owe"
        // 35. In the full shipment case the figures add up as 500 - 40 + 20 = 480, where the fee
        // of 40 is the price of 50 less the discount of 10.
        QString net;
        QString netLabel;
        quint32 netTone;
        // A returned shipment adds one note and pricing that isn't confirmed as matching adds
        // another. The "pricing no longer matches" case is both, so it has 2; the text "true"
        // there isn't the boolean, which also keeps its price row away.
        int notes;
    } cases[] = {
        {"returned, charged", R"({"net_payout":-35,"explain":{"status":"returned","fee":35,"matches":true}})",
         {u"why_status"_s, u"why_collected"_s, u"why_fee"_s}, u"Nothing, the shipment came back"_s, whyMinus + whyMoney(35),
         whyMoney(35), u"You owe"_s, FinanceTone::red, 1},
        {"partial with expected", R"({"net_payout":110,"explain":{"status":"partial_delivered","collected":150,
            "expected":300,"fee":40,"matches":true}})",
         {u"why_status"_s, u"why_collected"_s, u"why_fee"_s}, whyMoney(150) + u" of "_s + whyMoney(300), whyMinus + whyMoney(40),
         whyMoney(110), u"Net to you"_s, FinanceTone::green, 0},
        {"partial without expected", R"({"net_payout":110,"explain":{"status":"partial_delivered","collected":150,
            "matches":true}})",
         {u"why_status"_s, u"why_collected"_s, u"why_fee"_s}, whyMoney(150), whyMoney(0), whyMoney(110), u"Net to you"_s,
         FinanceTone::green, 0},
        {"collected from the line, fee never negative",
         R"({"delivered_cod":500,"shipping_fee":40,"net_payout":0,"explain":{"fee":-10,"matches":true}})",
         {u"why_status"_s, u"why_collected"_s, u"why_fee"_s}, whyMoney(500), whyMoney(0), whyMoney(0), u"Net to you"_s,
         FinanceTone::green, 0},
        {"shipment pricing with discount and compensation",
         R"({"net_payout":480,"explain":{"matches":true,"fee_source":"shipment","shipping_cost":50,"discount":10,
            "fee":40,"compensation":20,"collected":500}})",
         {u"why_status"_s, u"why_collected"_s, u"why_price"_s, u"why_discount"_s, u"why_fee"_s, u"why_compensation"_s},
         whyMoney(500), whyMinus + whyMoney(40), whyMoney(480), u"Net to you"_s, FinanceTone::green, 0},
        {"attempt policy", R"({"net_payout":-20,"explain":{"matches":true,"fee_source":"attempt_policy","fee":20}})",
         {u"why_status"_s, u"why_collected"_s, u"why_attempts"_s, u"why_fee"_s}, whyMoney(0), whyMinus + whyMoney(20),
         whyMoney(20), u"You owe"_s, FinanceTone::red, 0},
        {"pricing no longer matches",
         R"({"net_payout":60,"explain":{"matches":"true","fee_source":"shipment","shipping_cost":50,"fee":40,
            "status":"returned_to_merchant"}})",
         {u"why_status"_s, u"why_collected"_s, u"why_fee"_s}, u"Nothing, the shipment came back"_s, whyMinus + whyMoney(40),
         whyMoney(60), u"Net to you"_s, FinanceTone::green, 2},
        {"no explanation at all", R"({"net_payout":10,"delivered_cod":"x"})",
         {u"why_status"_s, u"why_collected"_s, u"why_fee"_s}, whyMoney(0), whyMoney(0), whyMoney(10), u"Net to you"_s,
         FinanceTone::green, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MerchantInvoiceLine line = whyLineOf(c.line);
        const QList<InvoiceWhyRow> rows = invoiceLineWhyRows(line);
        // Compares the whole list, so an extra row fails just as a missing one does.
        EXPECT_EQ(whyKeysOf(rows), c.keys);
        EXPECT_EQ(whyValueOf(rows, u"why_collected"_s), c.collected);
        EXPECT_EQ(whyValueOf(rows, u"why_fee"_s), c.fee);
        const InvoiceWhyRow net = invoiceLineWhyNet(line);
        EXPECT_EQ(net.value, c.net);
        EXPECT_EQ(net.label, c.netLabel);
        EXPECT_EQ(net.colour, c.netTone);
        EXPECT_EQ(invoiceLineWhyNotes(line).size(), c.notes);
    }

    // The table checks that the discount and compensation rows exist; this checks their signs. The
    // discount takes 10 off the price and the compensation adds 20 for the merchant.
    const auto priced = invoiceLineWhyRows(
        whyLineOf(R"({"explain":{"matches":true,"fee_source":"shipment","shipping_cost":50,"discount":10,"compensation":20}})"));
    EXPECT_EQ(whyValueOf(priced, u"why_discount"_s), whyMinus + whyMoney(10));
    EXPECT_EQ(whyValueOf(priced, u"why_compensation"_s), u"+ "_s + whyMoney(20));
    // No attempt count is given, so the default of 1 shows up in the sentence.
    EXPECT_EQ(whyValueOf(invoiceLineWhyRows(whyLineOf(R"({"explain":{"matches":true,"fee_source":"attempt_policy"}})")),
                      u"why_attempts"_s),
              u"1 attempt(s) under the company policy"_s);
}

TEST(InvoiceLineWhyTexts, PricingDetailsWriteTheZoneAndAWholeOrOneDecimalWeight) {
    ScopedLanguage english{u"en"_s};
    // A whole weight is written without decimals, 2 as "2 kg", and 1.5 keeps its one decimal. A
    // blank zone or a weight of 0 is left out together with the separator, so the last case ends
    // up empty.
    const struct {
        const char* explain;
        QString details;
    } cases[] = {
        {R"({"zone":"Cairo","weight":2})", u"Cairo · 2 kg"_s},
        {R"({"weight":1.5})", u"1.5 kg"_s},
        {R"({"zone":" Giza ","weight":0})", u"Giza"_s},
        {R"({"zone":"","weight":0})", u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.explain);
        // The joined string is a temporary that lives until the end of this full statement, so the
        // pointer from c_str() stays valid while the line is parsed.
        EXPECT_EQ(invoiceWhyPricingDetails(InvoiceLineExplanation::of(
                      whyLineOf((std::string(R"({"explain":)") + c.explain + "}").c_str()))),
                  c.details);
    }
    // With no details to show, the price must stand alone, without an empty pair of brackets
    // behind it.
    const auto bare = invoiceLineWhyRows(
        whyLineOf(R"({"explain":{"matches":true,"fee_source":"shipment","shipping_cost":50,"zone":"","weight":0}})"));
    EXPECT_EQ(whyValueOf(bare, u"why_price"_s), whyMoney(50));
    const auto detailed = invoiceLineWhyRows(
        whyLineOf(R"({"explain":{"matches":true,"fee_source":"shipment","shipping_cost":50,"zone":"Cairo","weight":2}})"));
    EXPECT_EQ(whyValueOf(detailed, u"why_price"_s), whyMoney(50) + u" (Cairo · 2 kg)"_s);
}

TEST(InvoiceLineWhySheet, ShowsTheHeadingRowsNetAndNotesAndFollowsTheLanguage) {
    ScopedLanguage english{u"en"_s};
    QWidget window;
    // The window is the sheet's parent and deletes it, so the sheet isn't deleted here.
    auto* sheet = new InvoiceLineWhySheet(
        whyLineOf(R"({"tracking_number":"TRK-1","customer_name":"Mona","net_payout":-35,
            "explain":{"status":"returned","fee":35,"matches":true}})"),
        &window);
    window.show();
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"invoice_why_title"_s)->text(), u"Why this amount?"_s);
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"invoice_why_heading"_s)->text(), u"TRK-1 · Mona"_s);
    // The sheet names its labels after the row keys, adding "_value" or "_label". Renaming a row
    // key therefore breaks these lookups as well.
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"why_fee_value"_s)->text(), whyMinus + whyMoney(35));
    auto* net = findByKey<ThemedText>(sheet, u"why_net_value"_s);
    EXPECT_EQ(net->text(), whyMoney(35));
    EXPECT_EQ(net->style().color, FinanceTone::red);
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"why_net_label"_s)->text(), u"You owe"_s);
    // Returned with matching pricing, so the note about the courier's trip is the one expected.
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"invoice_why_note"_s)->text(),
              u"Returned shipments are charged because the courier made the trip."_s);

    // The labels are looked up again after the switch, so the checks hold whether the sheet
    // rewrites its labels or rebuilds them.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"why_net_label"_s)->text(), u"عليك"_s);
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"why_collected_value"_s)->text(), u"ولا حاجة، الشحنة رجعت"_s);

    // Created on the stack without a parent, so it's destroyed at the end of the test. Without a
    // tracking number the heading is the customer's name alone, with no leading separator.
    InvoiceLineWhySheet noTracking(whyLineOf(R"({"customer_name":"Mona"})"));
    EXPECT_EQ(findByKey<ThemedText>(&noTracking, u"invoice_why_heading"_s)->text(), u"Mona"_s);
}
