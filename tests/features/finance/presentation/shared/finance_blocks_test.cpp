/*
 * Exercises the small building blocks of the finance pages on their own, without a backend or
 * router: money rows, bucket tiles, pagers, the error state, summary bars and state labels. Tests
 * construct a widget from plain values, then read back its texts, tones and enabled buttons. The
 * language is shared global state: the fixture starts in English, and several tests switch to
 * Arabic while a widget is alive to check that its text follows without a rebuild. Expected
 * amounts come from the same currency formatter the app offers, so the tests do not fix its exact
 * output.
 */
#include "core/localization/app_currency.h"
#include "core/theme/app_colors.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/home/finance_activity_strip.h"
#include "features/finance/presentation/invoices/invoice_payment_state_label.h"
#include "features/finance/presentation/invoices/invoice_summary_bar.h"
#include "features/finance/presentation/settlement/settlement_state_label.h"
#include "features/finance/presentation/settlement/settlement_summary_bar.h"
#include "features/finance/presentation/shared/finance_bucket_tile.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_pager.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/finance/presentation/shared/probe_pager.h"
#include "features/finance/presentation/wallet/transactions_pending_bar.h"
#include "features/money/data/models/finance_transactions_page.h"
#include "features/money/data/models/merchant_invoices_page.h"
#include "features/money/data/models/runsheet_settlement_page.h"
#include "framework/async/timeout_error.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tarvo;

namespace {

// Formats in English whatever the current language is. Arabic expectations call the formatter
// directly with isEn false.
QString money(double amount) { return AppCurrency::format(amount, {.isEn = true}); }

// Flattens the items to "label: value" lines, so one list comparison covers labels, values, order
// and the number of items.
QStringList values(const QList<AppKpiItem>& items) {
    QStringList shown;
    for (const AppKpiItem& item : items) shown << item.label + u": "_s + item.value;
    return shown;
}

class FinanceBlocksTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a switch to Arabic at the end of one test
    // does not decide the language the next one starts in.
    ScopedLanguage english{u"en"_s};
};

}  // namespace

TEST_F(FinanceBlocksTest, AMoneyRowShowsTheAmountWithItsSignInTheGivenOrDefaultColour) {
    // The label is a function rather than a string, which lets a row ask for it again after a
    // language change. Zero is shown as an amount, not left blank, and without a tone or emphasis
    // the row uses the normal text colour and weight 400.
    FinanceMoneyRow plain([] { return u"Recorded Cash"_s; }, 0);
    EXPECT_EQ(findByKey<ThemedText>(&plain, u"finance_money_row_amount"_s)->text(), money(0));
    EXPECT_TRUE(money(0).startsWith(u"0"_s));
    EXPECT_EQ(plain.amountColour(), AppColors::textOn());
    EXPECT_EQ(findByKey<ThemedText>(&plain, u"finance_money_row_amount"_s)->style().fontWeight, 400);

    FinanceMoneyRow debt([] { return u"Variance"_s; }, -1250.5, FinanceTone::red, true);
    EXPECT_EQ(findByKey<ThemedText>(&debt, u"finance_money_row_amount"_s)->text(), money(-1250.5));
    EXPECT_EQ(debt.amountColour(), FinanceTone::red);
    EXPECT_EQ(findByKey<ThemedText>(&debt, u"finance_money_row_amount"_s)->style().fontWeight, 700);

    // The row was built in English; its amount must be formatted anew in Arabic on the same
    // object.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(findByKey<ThemedText>(&debt, u"finance_money_row_amount"_s)->text(),
              AppCurrency::format(-1250.5, {.isEn = false}));
}

TEST_F(FinanceBlocksTest, ABucketTileShowsItsCountInItsToneAndPointsTheWayTheTextReads) {
    // The critical flag turns both the count and the title red.
    FinanceBucketTile critical({.count = 3, .title = u"3 couriers over the limit"_s, .subtitle = u"Collect now"_s,
                                .critical = true, .route = u"/finance/custody"_s});
    auto* count = findByKey<ThemedText>(&critical, u"finance_bucket_count"_s);
    EXPECT_EQ(count->text(), u"3"_s);
    EXPECT_EQ(count->style().color, FinanceTone::red);
    EXPECT_EQ(findByKey<ThemedText>(&critical, u"finance_bucket_title"_s)->style().color, FinanceTone::red);
    EXPECT_EQ(findByKey<ThemedText>(&critical, u"finance_bucket_subtitle"_s)->text(), u"Collect now"_s);
    EXPECT_EQ(critical.chevron(), u"chevron_right"_s);

    // This time the language changes before the tile is built. Arabic reads right to left, so the
    // chevron points left; without the critical flag the count is blue and the title is not red.
    ScopedLanguage::set(u"ar"_s);
    FinanceBucketTile plain({.count = 12, .title = u"t"_s, .subtitle = u"s"_s, .route = u"/finance/invoices"_s});
    EXPECT_EQ(plain.tone(), FinanceTone::blue);
    EXPECT_EQ(findByKey<ThemedText>(&plain, u"finance_bucket_count"_s)->style().color, FinanceTone::blue);
    EXPECT_NE(findByKey<ThemedText>(&plain, u"finance_bucket_title"_s)->style().color, FinanceTone::red);
    EXPECT_EQ(plain.chevron(), u"chevron_left"_s);
}

TEST_F(FinanceBlocksTest, TheActivityStripShowsTodaysFourAmountsInEitherLanguage) {
    // One amount is zero on purpose: it must keep its place among the four instead of being
    // dropped.
    FinanceActivityStrip strip({.codCollected = 1200, .courierSettled = 0, .courierCommission = 75.5,
                                .merchantPayout = 3000});
    EXPECT_EQ(values(strip.figures()->items()),
              (QStringList{u"COD Collected Today: "_s + money(1200), u"Custody Settled Today: "_s + money(0),
                           u"Courier Commissions Today: "_s + money(75.5), u"Merchant Payouts Today: "_s + money(3000)}));
    // Items are fetched again after the switch, because the list read earlier holds finished
    // strings.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(strip.figures()->items()[0].label, u"كاش اتحصل النهارده"_s);
    EXPECT_EQ(strip.figures()->items()[1].value, AppCurrency::format(0, {.isEn = false}));
}

TEST_F(FinanceBlocksTest, PagersOfferOnlyTheMovesThatLeadSomewhere) {
    // Pages count from zero, and the range runs from page * 20 + 1 to the smaller of (page + 1) *
    // 20 and the total. Page 1 of 26 therefore reads 21 to 26. In the middle case 200 rows lie
    // beyond row 60, yet next is disabled: hasMore decides that, not the total.
    const struct {
        const char* name;
        int page;
        int total;
        bool hasMore;
        bool previous;
        bool next;
        QString range;
    } cases[] = {
        {"the first of many", 0, 200, true, false, true, u"1 – 20 of 200"_s},
        {"a middle page without more", 2, 200, false, true, false, u"41 – 60 of 200"_s},
        {"the last, short page", 1, 26, false, true, false, u"21 – 26 of 26"_s},
    };
    // The loop only reads the pagers, so this is still zero when the probe pager is clicked below
    // and must then be exactly one.
    int moves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FinancePager pager(c.page, 20, c.total, c.hasMore, [&] { ++moves; }, [&] { ++moves; });
        EXPECT_EQ(pager.previousButton()->isEnabled(), c.previous);
        EXPECT_EQ(pager.nextButton()->isEnabled(), c.next);
        EXPECT_EQ(findByKey<ThemedText>(&pager, u"app_pager_range"_s)->text(), c.range);
    }
    // A total of zero replaces the range with a message and creates no buttons, so
    // previousButton() is null here and must not be dereferenced.
    FinancePager empty(0, 20, 0, false, {}, {});
    EXPECT_EQ(findByKey<ThemedText>(&empty, u"app_pager_empty"_s)->text(), u"No results found"_s);
    EXPECT_EQ(empty.previousButton(), nullptr);

    // This pager is given no total, so its range comes from the page number and page size alone
    // and has no "of" part.
    ProbePager first(0, 20, true, [&] { ++moves; }, [&] { ++moves; });
    EXPECT_EQ(findByKey<ThemedText>(&first, u"app_pager_range"_s)->text(), u"1 – 20"_s);
    EXPECT_FALSE(first.previousButton()->isEnabled());
    click(first.nextButton());
    EXPECT_EQ(moves, 1);
    // The range still ends at 60 on the final page, since the pager is not told how many rows it
    // holds. Previous is enabled although its callback is empty: the page number decides, not the
    // callback.
    ProbePager last(2, 20, false, {}, {});
    EXPECT_EQ(findByKey<ThemedText>(&last, u"app_pager_range"_s)->text(), u"41 – 60"_s);
    EXPECT_TRUE(last.previousButton()->isEnabled());
    EXPECT_FALSE(last.nextButton()->isEnabled());
}

TEST_F(FinanceBlocksTest, TheErrorStateShowsTheFriendlyMessageNotTheRawError) {
    // Wrapped as an exception_ptr, the error keeps its concrete type, which the message lookup can
    // examine.
    const auto error = std::make_exception_ptr(TimeoutError(std::chrono::seconds(20)));
    int retries = 0;
    FinanceErrorState state(error, [&] { ++retries; });
    EXPECT_EQ(findByKey<ClampedText>(&state, u"app_error_title"_s)->text(), u"Could not load the finance data"_s);
    const QString shown = findByKey<ClampedText>(&state, u"app_error_message"_s)->text();
    EXPECT_EQ(shown, friendlyErrorMessage(error));
    // Guards against the exception's own what() text reaching the user.
    EXPECT_NE(shown.toStdString(), TimeoutError(std::chrono::seconds(20)).what());
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(findByKey<ClampedText>(&state, u"app_error_title"_s)->text(), u"مقدرناش نجيب بيانات المالية"_s);
    // The expected message is computed again here, after the switch, so both sides are read in the
    // same language.
    EXPECT_EQ(findByKey<ClampedText>(&state, u"app_error_message"_s)->text(), friendlyErrorMessage(error));
}

TEST_F(FinanceBlocksTest, SummaryBarsShowTheBackendsFiguresInTheirTones) {
    RunsheetSettlementPage settlements;
    settlements.awaitingSettlement = 0;
    // An unknown total leaves its item out altogether, instead of showing a misleading zero.
    settlements.expectedNetTotalKnown = false;
    SettlementSummaryBar single(settlements);
    EXPECT_EQ(values(single.items()), QStringList{u"Awaiting Settlement: 0"_s});
    EXPECT_EQ(single.items()[0].color, FinanceTone::green);
    settlements.awaitingSettlement = 3;
    // Once known, the total is shown even at zero. The awaiting count moves from green at 0 to
    // amber at 3.
    settlements.expectedNetTotalKnown = true;
    SettlementSummaryBar both(settlements);
    EXPECT_EQ(values(both.items()),
              (QStringList{u"Awaiting Settlement: 3"_s, u"Total Expected Net Cash: "_s + money(0)}));
    EXPECT_EQ(both.items()[0].color, FinanceTone::amber);
    // The strip may lay its two items out in one row or two. value() gives 0 for a row that is
    // absent, so the sum is 2 either way.
    EXPECT_EQ(both.strip()->rowSizes().value(0) + both.strip()->rowSizes().value(1), 2);

    // Count and amount share one value, as in 2 and 300. Fields left unset read as zero, and a
    // debit count of zero is green.
    MerchantInvoicesPage invoices;
    invoices.awaitingPayoutCount = 2;
    invoices.awaitingPayoutAmount = 300;
    InvoiceSummaryBar staff(invoices, false);
    EXPECT_EQ(values(staff.items()),
              (QStringList{u"Awaiting Payout: 2 · "_s + money(300), u"Paid: 0 · "_s + money(0),
                           u"Merchant Debit Balances: 0 · "_s + money(0)}));
    EXPECT_EQ(staff.items()[2].color, FinanceTone::green);
    // Only the count is raised while the debit amount stays zero, so the count is what turns the
    // item red. The true flag selects the merchant's own wording.
    invoices.merchantOwesCount = 1;
    InvoiceSummaryBar merchant(invoices, true);
    EXPECT_TRUE(merchant.items()[2].label == u"Balance Due"_s);
    EXPECT_EQ(merchant.items()[2].color, FinanceTone::red);

    // A default page already carries the 45-day window shown here, and nothing pending, hence
    // green.
    FinanceTransactionsPage transactions;
    TransactionsPendingBar quiet(transactions);
    EXPECT_EQ(values(quiet.items()),
              (QStringList{u"Pending Approval (In Scope): 0 · "_s + money(0), u"Query Window: Last 45 days"_s}));
    EXPECT_EQ(quiet.items()[0].color, FinanceTone::green);
    transactions.pendingCount = 4;
    // The temporary bar lives until the end of the full expression, long enough for its items to
    // be read.
    EXPECT_EQ(TransactionsPendingBar(transactions).items()[0].color, FinanceTone::amber);

    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(values(quiet.items()).value(1), u"المدة: آخر 45 يوم"_s);
}

TEST_F(FinanceBlocksTest, StateLabelsReadTheirTablesInEitherLanguage) {
    // Language is passed as an argument here, so the labels do not depend on the fixture's current
    // language.
    const struct {
        InvoicePaymentState state;
        QString en;
        QString ar;
    } invoices[] = {
        {InvoicePaymentState::draft, u"Draft"_s, u"مسودة"_s},
        {InvoicePaymentState::awaitingPayout, u"Awaiting Payout"_s, u"مستنية الصرف"_s},
        {InvoicePaymentState::released, u"Released · Pending Payment"_s, u"اتصرفت ولسه ما اتدفعتش"_s},
        {InvoicePaymentState::paid, u"Paid"_s, u"مدفوعة"_s},
        {InvoicePaymentState::cancelled, u"Cancelled"_s, u"ملغاة"_s},
    };
    for (const auto& c : invoices) {
        SCOPED_TRACE(c.en.toStdString());
        EXPECT_EQ(invoicePaymentStateLabel(c.state, true), c.en);
        EXPECT_EQ(invoicePaymentStateLabel(c.state, false), c.ar);
    }

    // These states are plain strings. One that differs in case, or is empty, gets the same label
    // as "settled", so that label alone does not prove the state was recognised.
    const struct {
        const char* state;
        QString en;
        QString ar;
    } couriers[] = {
        {"awaiting_settlement", u"Awaiting Settlement"_s, u"مستني التقفيل"_s},
        {"returns_pending", u"Pending Return Intake"_s, u"مستني استلام المرتجعات"_s},
        {"custody_outstanding", u"Custody Outstanding"_s, u"معاه عهدة"_s},
        {"settled", u"Settled"_s, u"اتسوى"_s},
        {"Awaiting_Settlement", u"Settled"_s, u"اتسوى"_s},  // compared exactly
        {"", u"Settled"_s, u"اتسوى"_s},
    };
    for (const auto& c : couriers) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(settlementStateLabel(QString::fromUtf8(c.state), true), c.en);
        EXPECT_EQ(settlementStateLabel(QString::fromUtf8(c.state), false), c.ar);
    }
}
