/*
 * Checks the texts of the merchant home page without building a widget. Small payout summaries and
 * counts go into the text functions, and the results are compared in English and Arabic. The
 * payout status is tested as a chain of rules in which the first match wins, so several cases
 * satisfy more than one rule or just miss one.
 */
#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

// Starts from a summary that was found and lets the case set just the fields it is about. The
// change runs last, so it could override the found flag as well.
MerchantPayoutSummary payoutWith(const std::function<void(MerchantPayoutSummary&)>& change) {
    MerchantPayoutSummary payout;
    payout.found = true;
    change(payout);
    return payout;
}

}  // namespace

TEST(MerchantPortalTexts, ThePillTakesTheFirstRuleThatHolds) {
    ScopedLanguage english(u"en"_s);
    // The expected order is: amount due, payout in progress, dues pending, all settled. Amount due
    // needs both a negative balance and an amount owed by the merchant.
    const struct {
        const char* name;
        std::function<void(MerchantPayoutSummary&)> change;
        PayoutStatus status;
    } cases[] = {
        {"owes with a negative balance",
         [](auto& p) {
             p.openBalance = -250;
             p.merchantOwes = 250;
             // Would also satisfy the rule for a released payout, which proves that a debt is
             // judged first.
             p.releasedUnpaidCount = 2;
         },
         {u"Amount due"_s, AppPalette::amber500}},
        {"owes without a negative balance falls through",
         [](auto& p) {
             // With a balance of 10 the 250 owed doesn't count as due, and as nothing is released
             // or pending the result is settled.
             p.openBalance = 10;
             p.merchantOwes = 250;
         },
         {u"All settled"_s, AppPalette::emerald500}},
        {"a negative balance owing nothing falls through",
         [](auto& p) {
             // The negative balance alone is not a debt, so the 5 owed to the merchant decides.
             p.openBalance = -250;
             p.owedToMerchant = 5;
         },
         {u"Dues pending"_s, AppPalette::emerald500}},
        {"a payout released",
         [](auto& p) {
             p.releasedUnpaidCount = 2;
             // Dues are pending here too, but the two released payouts are judged before them.
             p.owedToMerchant = 100;
         },
         {u"Payout in progress"_s, AppPalette::sky500}},
        {"invoices awaiting payout", [](auto& p) { p.awaitingPayoutCount = 1; },
         {u"Dues pending"_s, AppPalette::emerald500}},
        {"all zero", [](auto&) {}, {u"All settled"_s, AppPalette::emerald500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(payoutStatus(payoutWith(c.change)), c.status);
    }
    // The label is looked up when the function is called, so the switch takes effect in the same
    // test.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(payoutStatus(MerchantPayoutSummary{}).label, u"الحساب خالص"_s);
}

TEST(MerchantPortalTexts, TheMoneyCardsTextsInBothLanguages) {
    const MerchantPayoutSummary owes = payoutWith([](auto& p) {
        p.openBalance = -250;
        p.merchantOwes = 250;
    });
    // Negative zero is not less than zero, so it must not get the caption for a debt. Formatted as
    // it stands it could still print a minus sign, hence the expected 0.00.
    const MerchantPayoutSummary negativeZero = payoutWith([](auto& p) { p.openBalance = -0.0; });
    // Local time keeps the expected day the same in whatever time zone the test runs.
    const MerchantPayoutSummary paidWithoutAmount =
        payoutWith([](auto& p) { p.lastPaidAt = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::LocalTime); });
    const MerchantPayoutSummary paid = payoutWith([](auto& p) {
        p.lastPaidAt = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::LocalTime);
        p.lastPaidAmount = 1500.5;
    });
    const struct {
        const char* language;
        // A function and not a finished text, because the text has to be built after the loop has
        // set the language of the case.
        std::function<QString()> text;
        QString expected;
    } cases[] = {
        {"en", [&] { return balanceCaption(owes); }, u"Net amount you owe"_s},
        {"en", [&] { return balanceCaption(negativeZero); }, u"Your net balance"_s},
        {"ar", [&] { return balanceCaption(owes); }, u"صافي المطلوب منك"_s},
        {"en", [&] { return balanceAmount(owes); }, u"250.00 EGP"_s},
        {"en", [&] { return balanceAmount(negativeZero); }, u"0.00 EGP"_s},
        {"en", [] { return awaitingPayoutNote(0); }, u"No invoices"_s},
        {"en", [] { return awaitingPayoutNote(3); }, u"3 issued invoices"_s},
        {"ar", [] { return awaitingPayoutNote(3); }, u"3 فاتورة معتمدة"_s},
        {"en", [] { return releasedPayoutNote(0); }, u"None released"_s},
        {"en", [] { return releasedPayoutNote(2); }, u"2 released"_s},
        {"en", [] { return merchantOwesNote(0); }, u"Nothing due"_s},
        {"en", [] { return merchantOwesNote(1); }, u"Details in your statement"_s},
        {"en", [] { return lastPayoutLine(MerchantPayoutSummary{}); }, u"No payout has been made yet."_s},
        {"en", [&] { return lastPayoutLine(paidWithoutAmount); }, u"Last payout: 0.00 EGP on 2025/03/01"_s},
        {"en", [&] { return lastPayoutLine(paid); }, u"Last payout: 1,500.50 EGP on 2025/03/01"_s},
        {"ar", [&] { return lastPayoutLine(paid); }, u"آخر تحويل: 1,500.50 ج.م يوم 2025/03/01"_s},
        {"en", [] { return totalShipmentsLine(12); }, u"Total shipments: 12 Shipments"_s},
        {"en", [] { return needsReviewTitle(3); }, u"3 shipments need review"_s},
        {"ar", [] { return returnsDeliveredTitle(2); }, u"2 مرتجع وصلك"_s},
        {"en", [] { return returnsOnTheWayTitle(1); }, u"1 returns on their way"_s},
        {"en", [] { return merchantPortalTitle(u"  Nour Ali "_s); }, u"Welcome, Nour Ali"_s},
        {"ar", [] { return merchantPortalTitle(u"Nour"_s); }, u"أهلا، Nour"_s},
        {"en", [] { return merchantPortalTitle(u"   "_s); }, u"Merchant Portal"_s},
        {"en", [] { return merchantPortalTitle(std::nullopt); }, u"Merchant Portal"_s},
        {"en", [] { return portalDate(std::nullopt); }, u"-"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.expected.toStdString());
        // Lives for one pass and must be created before the text function is called.
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.text(), c.expected);
    }
}
