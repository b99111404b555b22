/*
 * Checks the texts shown for settlement blockers and the list of finance buckets built from an
 * overview. A blocker turns its code, count and amount into a message in English or Arabic, chosen
 * by a flag or, without one, by the interface language. buildFinanceBuckets turns the counts of an
 * overview into titled entries with a route, in a fixed order. Expected amounts are made with the
 * app's own currency formatter, so the tests pin the wording around an amount and not its
 * formatting.
 */
#include "core/localization/app_currency.h"
#include "features/money/data/models/finance_bucket.h"
#include "features/money/data/models/finance_overview.h"
#include "features/money/data/models/settlement_blocker.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

QString money(double amount, bool isEn) { return AppCurrency::format(amount, {.isEn = isEn}); }

// Count and amount are empty unless given, so a case can leave out a value that its message would
// normally show.
SettlementBlocker blocker(const char* code, std::optional<qint64> count = {}, std::optional<double> amount = {}) {
    return {QString::fromUtf8(code), count, amount};
}

}  // namespace

TEST(SettlementBlockerMessage, EachCodeReadsItsTextWithItsCountOrAmount) {
    // A missing number reads as 0 in the message, as with already_settled and unprocessed_returns.
    // Values a message does not use are ignored: the variance text shows -12.5 and not the count
    // 4, and the ledger mismatch shows neither 9. Codes match by exact case, so Not_Visible gets
    // the general text with the code at its end.
    const struct {
        SettlementBlocker blocker;
        QString en;
        QString ar;
    } cases[] = {
        {blocker("not_visible"), u"Runsheet is not visible to your account or belongs to another tenant"_s,
         u"الشيت مش متاح لحسابك، أو تبع شركة تانية"_s},
        {blocker("foreign_company_shipment", 3), u"Runsheet contains 3 shipments belonging to another tenant"_s,
         u"الشيت فيه 3 شحنة تبع شركة تانية"_s},
        {blocker("already_settled", std::nullopt, 1500),
         u"Settlement already closed with amount "_s + money(1500, true),
         u"الشيت اتقفل قبل كده بمبلغ "_s + money(1500, false)},
        {blocker("already_settled"), u"Settlement already closed with amount "_s + money(0, true),
         u"الشيت اتقفل قبل كده بمبلغ "_s + money(0, false)},
        {blocker("unprocessed_returns"), u"0 returned/linehaul parcels pending warehouse intake"_s,
         u"0 مرتجع أو خط لسه ما اتستلمش في المخزن"_s},
        {blocker("settlement_variance", 4, -12.5), u"Settlement variance: "_s + money(-12.5, true),
         u"فيه فرق في التسوية: "_s + money(-12.5, false)},
        {blocker("pending_digital_verifications", 2),
         u"2 InstaPay/Vodafone Cash transfer(s) pending finance verification before closing"_s,
         u"2 تحويل إنستاباي أو فودافون كاش لازم الحسابات تراجعه قبل التقفيل"_s},
        {blocker("custody_ledger_mismatch", 9, 9), u"Recorded ledger COD does not match settlement basis"_s,
         u"الكاش المسجل مش مطابق للشحنات المسلمة"_s},
        {blocker("Not_Visible"), u"Settlement blocker: Not_Visible"_s, u"سبب مانع التقفيل: Not_Visible"_s},
        {blocker(""), u"Settlement blocker: "_s, u"سبب مانع التقفيل: "_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocker.code.toStdString());
        EXPECT_EQ(c.blocker.localizedMessage(true), c.en);
        EXPECT_EQ(c.blocker.localizedMessage(false), c.ar);
    }
}

TEST(SettlementBlockerMessage, WithoutAFlagItFollowsTheInterfaceLanguage) {
    // The braces end the English guard before the Arabic one is created, so the two never overlap.
    const SettlementBlocker returns = blocker("unprocessed_returns", 5);
    {
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(returns.localizedMessage(), returns.localizedMessage(true));
    }
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(returns.localizedMessage(), returns.localizedMessage(false));
}

TEST(FinanceBuckets, OnlyPositiveCountsMakeBucketsAndCriticalOnesComeFirst) {
    FinanceOverview overview;
    // A default overview has nothing to report, so the list starts out empty.
    EXPECT_TRUE(buildFinanceBuckets(overview, u"EGP"_s, true).isEmpty());

    overview.runsheets.awaitingSettlement = 3;
    overview.runsheets.expectedNetTotal = 1500;
    overview.invoices.releasedUnpaid = -2;  // a negative count makes no bucket
    overview.returns.feePending = 1;
    overview.returns.feePendingAmount = 35;
    overview.activity.pendingApproval = 2;
    // Set last but expected first: the order comes from the builder, not from the order in which
    // the overview was filled.
    overview.custody.overLimit = 1;
    const QList<FinanceBucket> buckets = buildFinanceBuckets(overview, u"EGP"_s, true);
    // Five counts were set, and the negative one drops out, which leaves four buckets.
    ASSERT_EQ(buckets.size(), 4);
    EXPECT_EQ(buckets[0].route, u"/finance/custody"_s);
    EXPECT_TRUE(buckets[0].critical);
    EXPECT_EQ(buckets[0].title, u"1 couriers over the cash limit"_s);
    EXPECT_EQ(buckets[0].subtitle, u"Give them no new shipments and collect the cash now"_s);
    EXPECT_EQ(buckets[1].route, u"/finance/settlements?state=awaiting_settlement"_s);
    EXPECT_EQ(buckets[1].title, u"3 runsheets waiting to be settled, expected net "_s +
                                    AppCurrency::format(1500, {.currencyCode = u"EGP"_s, .isEn = true}));
    EXPECT_FALSE(buckets[1].critical);
    EXPECT_EQ(buckets[1].count, 3);
    EXPECT_EQ(buckets[2].route, u"/admin/returns"_s);
    EXPECT_EQ(buckets[3].route, u"/admin-accounting"_s);
    // No pending amount was set, so the title shows a formatted 0. The bucket depends on the count
    // alone.
    EXPECT_EQ(buckets[3].title, u"2 transactions waiting for approval: "_s +
                                    AppCurrency::format(0, {.currencyCode = u"EGP"_s, .isEn = true}));

    // The same overview with another currency and language: the currency code reaches the
    // formatter, and the positions of the buckets stay the same.
    const QList<FinanceBucket> arabic = buildFinanceBuckets(overview, u"SAR"_s, false);
    EXPECT_EQ(arabic[1].title, u"3 شيت مستني التقفيل، الصافي المتوقع "_s +
                                   AppCurrency::format(1500, {.currencyCode = u"SAR"_s, .isEn = false}));
    EXPECT_EQ(arabic[0].subtitle, u"متديهمش شحنات جديدة، واستلم الكاش منهم دلوقتي"_s);
}

TEST(FinanceBuckets, EveryKindOpensItsPageInTheFixedOrder) {
    FinanceOverview overview;
    // The summaries are filled by position, so reordering their fields would change what this test
    // sets without failing to compile. The ten values of 1 correspond to the ten routes expected
    // below; the 10s go with them as amounts and make no buckets of their own.
    overview.custody = {1, 10, 1};
    overview.runsheets = {1, 10, 0, 1, 0};
    overview.invoices = {1, 10, 1, 0, 0, 1, 10, 1};
    overview.returns = {1, 10, 0, 0};
    overview.activity.pendingApproval = 1;
    QStringList routes;
    for (const FinanceBucket& bucket : buildFinanceBuckets(overview, u"EGP"_s, false)) routes << bucket.route;
    // The custody route appears twice, for two different kinds of bucket, so a route does not
    // identify a bucket and must not be used as a key.
    EXPECT_EQ(routes, (QStringList{u"/finance/custody"_s, u"/finance/settlements?state=awaiting_settlement"_s,
                                   u"/finance/custody"_s, u"/finance/invoices?state=awaiting_payout"_s,
                                   u"/finance/invoices?state=merchant_owes"_s, u"/finance/invoices?state=released"_s,
                                   u"/finance/settlements?state=returns_receiving"_s, u"/admin/returns"_s,
                                   u"/admin/merchant-settlement"_s, u"/admin-accounting"_s}));
}
