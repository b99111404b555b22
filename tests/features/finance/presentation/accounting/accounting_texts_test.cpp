/*
 * Checks the functions that turn finance records into card titles, subtitles, labels and tones,
 * with no screen or backend involved. Most cases run a small JSON record through one function and
 * compare the whole text, so separators, line breaks and dashes are part of what is kept. The
 * pending-request functions take the language as an argument, while the others follow the current
 * application language: they are expected in Arabic until the last test switches to English for
 * its own duration.
 */
#include "features/finance/presentation/accounting/accounting_ledger_texts.h"
#include "features/finance/presentation/accounting/admin_accounting_texts.h"
#include "features/finance/presentation/settlement/merchant_settlement_texts.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/financial_transaction.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Goes through the model's own reader, so the records below carry an id, an amount, a type and a
// creation time even where the text does not use them.
FinancialTransaction accountingRequestOf(const char* json) { return FinancialTransaction::fromJson(Json::parse(json)); }

}  // namespace

TEST(AdminAccountingTexts, TypesAndStatusesReadTheirArabicNamesAndUnknownOnesAsTheyCome) {
    // The last two rows are the fallback: an unknown type comes back unchanged and an empty one
    // stays empty. "adjustment" is unknown here although the ledger's own type labels further down
    // do translate it, so the two sets of names are separate.
    const struct {
        const char* type;
        const char* label;
    } types[] = {{"courier_cash_collection", "تحصيل مندوب"}, {"courier_cash_settlement", "تسوية عهدة"},
                 {"courier_commission", "عمولة مندوب"},       {"shipping_fee", "خصم شحن"},
                 {"merchant_payout", "مستحق تاجر"},          {"cod_settlement", "تسوية تحصيل"},
                 {"withdrawal", "سحب"},                       {"deposit", "إيداع"},
                 {"adjustment", "adjustment"},                {"", ""}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(accountingTypeLabel(QString::fromUtf8(c.type)), QString::fromUtf8(c.label));
    }
    // Label and tone are chosen independently: "paid" and "failed" have no translated name and are
    // shown as they came, yet they get green and red. An unknown status such as "on_hold" gets
    // amber.
    const struct {
        const char* status;
        const char* label;
        quint32 tone;
    } statuses[] = {{"pending", "معلق", FinanceTone::amber},   {"completed", "مكتمل", FinanceTone::green},
                    {"rejected", "مرفوض", FinanceTone::red},   {"cancelled", "ملغي", FinanceTone::amber},
                    {"paid", "paid", FinanceTone::green},      {"failed", "failed", FinanceTone::red},
                    {"on_hold", "on_hold", FinanceTone::amber}};
    for (const auto& c : statuses) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(accountingStatusLabel(QString::fromUtf8(c.status)), QString::fromUtf8(c.label));
        EXPECT_EQ(accountingStatusTone(QString::fromUtf8(c.status)), c.tone);
    }
}

TEST(AdminAccountingTexts, APendingRequestNamesWhatIsAskedAndWhoseAccountInEachLanguage) {
    // The first record has a store name, a merchant name and a courier, and the store name wins.
    // Without a merchant the courier is named, and with neither the text says that the account is
    // not available, which is the one case where the account differs by language.
    const struct {
        const char* name;
        const char* json;
        const char* titleAr;
        const char* titleEn;
        const char* account;
        const char* accountEn;
    } cases[] = {
        {"a payout to a store", R"({"id":"w1","amount":5,"type":"withdrawal","created_at":"2025-01-01T00:00:00Z",
           "merchant":{"store_name":"Nile","full_name":"Ali"},"courier":{"full_name":"Omar"}})",
         "طلب صرف مستحقات", "Payout request", "Nile", "Nile"},
        {"a credit to a courier", R"({"id":"w2","amount":5,"type":"deposit","created_at":"2025-01-01T00:00:00Z",
           "courier":{"full_name":"Omar"}})",
         "طلب إيداع", "Credit request", "Omar", "Omar"},
        {"a merchant payout", R"({"id":"w3","amount":5,"type":"merchant_payout","created_at":"2025-01-01T00:00:00Z"})",
         "طلب مستحق تاجر", "Merchant payout request", "الحساب مش متاح", "Account not available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FinancialTransaction request = accountingRequestOf(c.json);
        EXPECT_EQ(pendingRequestTitle(request, false), QString::fromUtf8(c.titleAr));
        EXPECT_EQ(pendingRequestTitle(request, true), QString::fromUtf8(c.titleEn));
        const QString account = QString::fromUtf8(c.account);
        // The amount is printed exactly as handed over, currency included; the 5 in the record is
        // not formatted here.
        EXPECT_EQ(pendingRequestSubtitle(request, false, u"5 ج.م"_s), u"الحساب: "_s + account + u"\nالمبلغ: 5 ج.م"_s);
        EXPECT_EQ(pendingRequestSubtitle(request, true, u"EGP 5"_s),
                  u"Account: "_s + QString::fromUtf8(c.accountEn) + u"\nAmount: EGP 5"_s);
    }
}

TEST(AdminAccountingTexts, InvoiceAndTransactionCardsFallBackThroughTheirNames) {
    const Json invoice = Json::parse(R"({"id":"i1","invoice_number":"INV-7","merchant":{"full_name":"Sara"},
        "period_start":"2025-03-01","period_end":"2025-03-31","shipments_count":12})");
    EXPECT_EQ(accountingInvoiceTitle(invoice), u"INV-7 · Sara"_s);
    // A merchant given as a bare string has no name to show, so the general word for a merchant
    // takes its place.
    EXPECT_EQ(accountingInvoiceTitle(Json::parse(R"({"invoice_number":"INV-8","merchant":"m1"})")), u"INV-8 · تاجر"_s);
    EXPECT_EQ(accountingInvoiceSubtitle(invoice, u"900 ج.م"_s),
              u"الفترة: 2025-03-01 لحد 2025-03-31\nالشحنات: 12 · صافي المستحق: 900 ج.م"_s);

    // The name falls from store to merchant to courier to a dash. The time is reformatted when it
    // can be read, while a number, a text that is no date and an absent value each give a dash.
    const struct {
        const char* name;
        const char* json;
        const char* subtitleStart;
        const char* time;
    } cases[] = {
        {"a store", R"({"merchant":{"store_name":"Nile","full_name":"Ali"},"courier":{"full_name":"Omar"},
           "created_at":"2025-03-02T09:05:00"})", "Nile", "2025/03/02 09:05"},
        {"a merchant", R"({"merchant":{"full_name":"Ali"},"created_at":42})", "Ali", "-"},
        {"a courier", R"({"courier":{"full_name":"Omar"},"created_at":"yesterday"})", "Omar", "-"},
        {"nobody", R"({})", "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(accountingTransactionSubtitle(Json::parse(c.json)),
                  QString::fromUtf8(c.subtitleStart) + u'\n' + QString::fromUtf8(c.time));
    }
    EXPECT_EQ(accountingTransactionTitle(Json::parse(R"({"type":"shipping_fee"})"), u"20 ج.م"_s), u"خصم شحن · 20 ج.م"_s);
}

TEST(AccountingLedgerTexts, TotalsReadNumericTextAndCountTheRestAsZero) {
    // Numeric text counts like a number: the debits are 100.5 + 20 + 0 = 120.5 and the credits 0 +
    // 12 = 12. Unreadable text, null, a boolean and an absent key each add nothing, and they do
    // not stop the sum.
    const QList<Json> entries{Json::parse(R"({"debit":"100.5","credit":0})"), Json::parse(R"({"debit":20,"credit":"12"})"),
                              Json::parse(R"({"debit":"n/a","credit":null})"), Json::parse(R"({"credit":true})")};
    const LedgerTotals totals = ledgerTotals(entries);
    EXPECT_DOUBLE_EQ(totals.debit, 120.5);
    EXPECT_DOUBLE_EQ(totals.credit, 12);
    EXPECT_DOUBLE_EQ(ledgerTotals({}).debit, 0);
}

TEST(AccountingLedgerTexts, EntriesClosingsAndReceiptsShowADashForWhatIsMissing) {
    // The ledger words some types differently from the accounting labels above, as for
    // "merchant_payout". A type it does not know, here "bank_fee", is returned unchanged.
    const struct {
        const char* type;
        const char* label;
    } types[] = {{"cod_collected", "تحصيل كاش"},         {"shipping_fee", "خصم شحن"},
                 {"return_fee", "خصم مرتجع"},            {"courier_settlement", "تسوية مندوب"},
                 {"courier_commission", "عمولة مندوب"},  {"merchant_payout", "مستحقات تاجر"},
                 {"adjustment", "تسوية"},                 {"daily_closing", "تقفيل يومية"},
                 {"bank_fee", "bank_fee"}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ledgerEntryTypeLabel(QString::fromUtf8(c.type)), QString::fromUtf8(c.label));
    }
    const Json entry = Json::parse(R"({"entry_type":"return_fee","account_type":"merchant","description":"R-1",
        "entry_date":"2025-03-04"})");
    EXPECT_EQ(ledgerEntryTitle(entry), u"خصم مرتجع · merchant"_s);
    EXPECT_EQ(ledgerEntryDetail(entry), u"R-1 · 2025-03-04"_s);
    // An empty account type is treated like an absent one and gives a dash.
    EXPECT_EQ(ledgerEntryTitle(Json::parse(R"({"entry_type":"x","account_type":""})")), u"x · -"_s);
    EXPECT_EQ(ledgerEntryDetail(Json::object()), u"- · -"_s);

    // The flag is written on both outcomes. It is true after the first call, so the second one
    // shows that an open day sets it back to false instead of leaving it alone.
    bool closed = false;
    EXPECT_EQ(dailyClosingStatus(Json::parse(R"({"status":"closed"})"), &closed), u"مقفلة"_s);
    EXPECT_TRUE(closed);
    EXPECT_EQ(dailyClosingStatus(Json::parse(R"({"status":"draft"})"), &closed), u"draft"_s);
    EXPECT_FALSE(closed);
    EXPECT_EQ(dailyClosingTitle(Json::parse(R"({"closing_date":"2025-03-04"})")), u"يومية 2025-03-04"_s);
    EXPECT_EQ(dailyClosingTitle(Json::object()), u"يومية -"_s);

    EXPECT_EQ(custodyReceiptSubtitle(Json::parse(R"({"courier":{"full_name":"Omar","phone":"0100"},
        "issued_at":"2025-03-04T14:30:00"})"), u"50 ج.م"_s),
              u"Omar · 0100\nالمبلغ: 50 ج.م · 2025/03/04 14:30"_s);
    // An absent courier, a bare string and null must read the same. The dash after the amount
    // stands for the absent issue time.
    for (const char* courier : {R"({})", R"({"courier":"c1"})", R"({"courier":null})"}) {
        SCOPED_TRACE(courier);
        EXPECT_EQ(custodyReceiptSubtitle(Json::parse(courier), u"0"_s), u"- · -\nالمبلغ: 0 · -"_s);
    }
}

// In English every text of the money cards takes its English pair, and amounts keep what the caller gave.
TEST(MoneyTexts, InEnglishTheCardsTakeTheirEnglishPairs) {
    // The language has to be set before the table below, because its rows call the text functions
    // while the table is being built, not in the loop.
    ScopedLanguage english(u"en"_s);
    const Json invoice = Json::parse(R"({"invoice_number":"INV-7","merchant":"m1","period_start":"2025-03-01",
        "period_end":"2025-03-31","shipments_count":12})");
    bool closed = false;
    const struct {
        const char* name;
        QString shown;
        QString expected;
    } cases[] = {
        {"type", accountingTypeLabel(u"courier_cash_settlement"_s), u"Custody settlement"_s},
        {"status", accountingStatusLabel(u"rejected"_s), u"Rejected"_s},
        {"invoice title", accountingInvoiceTitle(invoice), u"INV-7 · Merchant"_s},
        {"invoice subtitle", accountingInvoiceSubtitle(invoice, u"EGP 900"_s),
         u"Period: 2025-03-01 to 2025-03-31\nShipments: 12 · net payout: EGP 900"_s},
        {"transaction title", accountingTransactionTitle(Json::parse(R"({"type":"shipping_fee"})"), u"EGP 20"_s),
         u"Shipping fee · EGP 20"_s},
        {"ledger type", ledgerEntryTypeLabel(u"daily_closing"_s), u"Close Day"_s},
        {"closing title", dailyClosingTitle(Json::parse(R"({"closing_date":"2025-03-04"})")), u"Day 2025-03-04"_s},
        {"closing status", dailyClosingStatus(Json::parse(R"({"status":"closed"})"), &closed), u"Closed"_s},
        {"receipt",
         custodyReceiptSubtitle(Json::parse(R"({"courier":{"full_name":"Omar","phone":"0100"}})"), u"EGP 50"_s),
         u"Omar · 0100\nAmount: EGP 50 · -"_s},
        {"shipment count", settlementShipmentCount(12), u"12 shipments"_s},
        {"success badge", settlementSuccessBadge(78), u"Delivered 78%"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shown, c.expected);
        // Catches an Arabic fragment in a text whether or not the expected string has it too.
        EXPECT_FALSE(holdsArabicLetter(c.shown));
    }
}
