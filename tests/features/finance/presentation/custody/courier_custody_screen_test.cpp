/*
 * Checks the courier custody screen from access control to paging, using scripted replies to its
 * single GET route. A test queues replies, signs in with a role, opens the screen, and waits for a
 * visible state or a number of cards before it reads any text. Replies are used in the order they
 * were queued, so that order has to match the order of openings, page moves and retries. The
 * reply's total, not its row count, decides between the empty state and the normal page.
 */
#include "core/localization/app_currency.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/custody/courier_custody_screen.h"
#include "features/finance/presentation/custody/custody_card.h"
#include "features/finance/presentation/custody/custody_summary_bar.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "support/view_helpers.h"

#include <QtWidgets/QAbstractButton>

using namespace tarvo;

namespace {

const QString custodyPath = u"/api/v1/couriers/custody"_s;

// The rows and totals are spliced in as raw JSON. The rows must be a complete array, and non-empty
// totals must begin with a comma because they follow has_more inside the data object, as in
// ,"over_limit":1.
QByteArray custodyAnswer(const char* rows, int total, bool hasMore = false, const char* totals = "") {
    return QByteArray(R"({"data":{"rows":)") + rows + R"(,"total":)" + QByteArray::number(total) +
           R"(,"has_more":)" + (hasMore ? "true" : "false") + totals + "}}";
}

QString custodyMoney(double amount) { return AppCurrency::format(amount, {.isEn = true}); }

class CourierCustodyScreenTest : public MoneyScreenTest {
protected:
    // The profile has to be in place before the screen opens, because access depends on the role.
    CourierCustodyScreen* openAs(UserRole role) {
        signIn(moneyProfile(role));
        return open<CourierCustodyScreen>();
    }
    // Looks the widget up again on every poll, since it may not exist until the reply is drawn.
    // Returns false if it is not visible before the wait ends.
    bool showing(const QString& key) {
        return waitUntil([&] {
            QWidget* found = screen->findChild<QWidget*>(key);
            return found && found->isVisible();
        });
    }
    // Returns null for an index past the last card. The tests wait for the expected number of
    // cards first and then rely on cards coming in row order.
    CustodyCard* card(int index) {
        const QList<CustodyCard*> cards = screen->findChildren<CustodyCard*>();
        return index < cards.size() ? cards[index] : nullptr;
    }
    // The label must exist, because the lookup result is used without a check; optional labels are
    // tested with findChild instead.
    QString text(QWidget* root, const QString& key) { return findByKey<ThemedText>(root, key)->text(); }
};

}  // namespace

TEST_F(CourierCustodyScreenTest, OnlyMoneyAndBranchStaffSeeTheListOthersSeeItLockedWithoutARequest) {
    backend.on("GET", custodyPath).reply(200, custodyAnswer("[]", 0));
    const struct {
        const char* name;
        // An empty profile stands for nobody being signed in.
        std::optional<UserProfile> profile;
        bool reads;
    } cases[] = {
        {"platform owner", moneyProfile(UserRole::platformOwner), true},
        {"admin", moneyProfile(UserRole::admin), true},
        {"finance", moneyProfile(UserRole::finance), true},
        {"operation", moneyProfile(UserRole::operation), true},
        {"hub manager", moneyProfile(UserRole::hubManager), true},
        {"customer service", moneyProfile(UserRole::customerService), false},
        {"merchant", moneyProfile(UserRole::merchant), false},
        {"courier", moneyProfile(UserRole::courier), false},
        {"signed out", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one backend, so reads are compared with the count before this
        // opening: one more for permitted roles, none for the others.
        const qsizetype before = reads(custodyPath);
        signIn(c.profile);
        open<CourierCustodyScreen>();
        if (c.reads) {
            // The scripted list is empty with a total of 0, so a permitted role ends at the empty
            // state, not the locked one.
            ASSERT_TRUE(showing(u"async_empty"_s));
            EXPECT_EQ(reads(custodyPath), before + 1);
        } else {
            ASSERT_TRUE(showing(u"finance_empty_state"_s));
            EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(),
                      u"Courier Custody Access Restricted"_s);
            // Judged after the locked state is visible, so the screen has already had its chance
            // to send a request.
            EXPECT_EQ(reads(custodyPath), before);
        }
    }
}

TEST_F(CourierCustodyScreenTest, TheSummaryColoursWhatNeedsAttention) {
    // A count of zero is green. One courier over the limit turns that figure red, and two awaiting
    // settlement turn theirs amber.
    const struct {
        int over;
        int awaiting;
        quint32 overTone;
        quint32 awaitingTone;
    } cases[] = {{0, 0, FinanceTone::green, FinanceTone::green}, {1, 2, FinanceTone::red, FinanceTone::amber}};
    // All replies are queued before the first opening; the second loop then opens the screen once
    // per case in the same order.
    for (const auto& c : cases) {
        const QByteArray totals = R"(,"outstanding_custody":1250.5,"over_limit":)" + QByteArray::number(c.over) +
                                  R"(,"awaiting_settlement":)" + QByteArray::number(c.awaiting);
        backend.on("GET", custodyPath).reply(200, custodyAnswer(R"([{"courier_id":"c1"}])", 3, false, totals));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        openAs(UserRole::finance);
        CustodySummaryBar* bar = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (bar = screen->findChild<CustodySummaryBar*>()) != nullptr; }));
        const QList<AppKpiItem> items = bar->items();
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0].label, u"Total Outstanding Custody"_s);
        EXPECT_EQ(items[0].value, custodyMoney(1250.5));
        EXPECT_EQ(items[0].color, FinanceTone::blue);
        // The reply has one row but a total of 3, so this figure must come from the total and not
        // from counting rows.
        EXPECT_EQ(items[1].value, u"3"_s);
        EXPECT_EQ(items[1].color, FinanceTone::sky);
        EXPECT_EQ(items[2].value, QString::number(c.over));
        EXPECT_EQ(items[2].color, c.overTone);
        EXPECT_EQ(items[3].value, QString::number(c.awaiting));
        EXPECT_EQ(items[3].color, c.awaitingTone);
    }
}

TEST_F(CourierCustodyScreenTest, ACardShowsTheCashAgainstTheLimitAndLeadsToTheCouriersMoney) {
    // The first row is complete. The second has empty texts, no limit and an unknown state. The
    // third has a runsheet numbered 0 with a status the screen has no label for.
    backend.on("GET", custodyPath)
        .reply(200, custodyAnswer(R"([
            {"courier_id":"c1","courier_name":"Ali","courier_phone":"0100","outstanding_custody":700,
             "credit_limit":500,"over_limit":true,"open_runsheet_count":2,"settling_runsheet_count":1,
             "active_runsheet_id":12,"active_runsheet_status":"active","settlement_state":"custody_outstanding"},
            {"courier_id":"","courier_name":"","outstanding_custody":80,"credit_limit":0,
             "settlement_state":"weird"},
            {"courier_id":"c3","courier_name":"Sara","active_runsheet_id":0,"active_runsheet_status":"cancelled",
             "settlement_state":"returns_pending"}])",
                                  3));
    openAs(UserRole::hubManager);
    // All three cards must exist before card() is called, since it returns null for a missing one.
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<CustodyCard*>().size() == 3; }));

    CustodyCard* ali = card(0);
    EXPECT_EQ(text(ali, u"custody_card_name"_s), u"Ali"_s);
    EXPECT_EQ(text(ali, u"custody_card_phone"_s), u"0100"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(ali, u"custody_card_state"_s)->label(), u"Custody Outstanding"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(ali, u"custody_card_state"_s)->colours().foreground, FinanceTone::red);
    EXPECT_EQ(findByKey<AppStatusChip>(ali, u"custody_card_over_limit"_s)->label(),
              u"Over cash limit ("_s + custodyMoney(500) + u")"_s);
    auto* held = findByKey<FinanceMoneyRow>(ali, u"custody_card_held"_s);
    EXPECT_EQ(held->amountText()->text(), custodyMoney(700));
    // The row is flagged as over its limit, with 700 held against 500, so the held amount is red.
    // The second card has no such flag and stays blue.
    EXPECT_EQ(held->amountColour(), FinanceTone::red);
    EXPECT_EQ(findByKey<FinanceMoneyRow>(ali, u"custody_card_limit"_s)->amountText()->text(), custodyMoney(500));
    EXPECT_EQ(text(ali, u"custody_card_runsheets"_s),
              u"Runsheets waiting for settlement: 2 · Returns not received yet: 1"_s);
    // The status "active" is shown with a readable label; the third card shows that an unknown
    // status is printed as received.
    EXPECT_EQ(text(ali, u"custody_card_active"_s),
              u"Runsheet #12 (Active Delivery). Open it to see the settlement and the net due."_s);

    // Covers the fallbacks: an empty name becomes "Courier", an unknown settlement state reads as
    // "Settled", and a limit of 0 means unlimited, so holding 80 raises no warning.
    CustodyCard* nameless = card(1);
    EXPECT_EQ(text(nameless, u"custody_card_name"_s), u"Courier"_s);
    // Comparing with null requires that the widget was not created at all, which is stricter than
    // being hidden.
    EXPECT_EQ(nameless->findChild<QWidget*>(u"custody_card_phone"_s), nullptr);
    EXPECT_EQ(nameless->findChild<QWidget*>(u"custody_card_over_limit"_s), nullptr);
    EXPECT_EQ(findByKey<AppStatusChip>(nameless, u"custody_card_state"_s)->label(), u"Settled"_s);
    EXPECT_EQ(findByKey<FinanceMoneyRow>(nameless, u"custody_card_held"_s)->amountColour(), FinanceTone::blue);
    EXPECT_EQ(text(nameless, u"custody_limit_unlimited"_s), u"Unlimited"_s);
    EXPECT_EQ(text(nameless, u"custody_card_active"_s), u"No active runsheet"_s);
    // This row has an empty courier id and no runsheet id, so neither link would have a target.
    EXPECT_EQ(nameless->findChild<QWidget*>(u"custody_card_transactions"_s), nullptr);
    EXPECT_EQ(nameless->findChild<QWidget*>(u"custody_card_settle"_s), nullptr);

    CustodyCard* sara = card(2);
    EXPECT_EQ(findByKey<AppStatusChip>(sara, u"custody_card_state"_s)->colours().foreground, FinanceTone::sky);
    // Zero is a valid runsheet id here, distinct from a missing one: this card names runsheet #0,
    // while the second card says there is none.
    EXPECT_EQ(text(sara, u"custody_card_active"_s),
              u"Runsheet #0 (cancelled). Open it to see the settlement and the net due."_s);
    // The id 0 must also survive into the route. The cards are used again after this click, so the
    // screen has to stay alive when the location changes.
    click(sara, u"custody_card_settle"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/settlements/0"_s);
    click(ali, u"custody_card_transactions"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/transactions?courier=c1"_s);
    EXPECT_FALSE(router->canPop());  // the location is replaced, not pushed
}

TEST_F(CourierCustodyScreenTest, NoCashAnywhereIsTheEmptyStateEvenWithRowsOnlyTheHeaderWithoutIt) {
    // One row arrives with a total of 0, so the test shows that the total outranks the row.
    backend.on("GET", custodyPath).reply(200, custodyAnswer(R"([{"courier_id":"c1"}])", 0));
    openAs(UserRole::admin);
    ASSERT_TRUE(showing(u"async_empty"_s));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(),
              u"No Outstanding Courier Cash Custody"_s);
    // Accepts either way of leaving the cards out: never created, or created and hidden.
    EXPECT_TRUE(screen->findChildren<CustodyCard*>().isEmpty() ||
                !screen->findChild<CustodyCard*>()->isVisible());
    // The refresh button must exist even here, since the lookup is used directly; it is only
    // hidden.
    EXPECT_FALSE(screen->findChild<QWidget*>(u"finance_page_refresh"_s)->isVisible());
}

TEST_F(CourierCustodyScreenTest, ThePagerMovesTwentyAtATimeAndAPagePastTheEndCanBeLeft) {
    // A total of 25 at 20 a page gives two pages. The second reply has no rows despite that total,
    // as if the list had shrunk, and the third serves the return to the first page.
    backend.on("GET", custodyPath)
        .reply(200, custodyAnswer(R"([{"courier_id":"c1","courier_name":"Ali"}])", 25, true))
        .reply(200, custodyAnswer("[]", 25))
        .reply(200, custodyAnswer(R"([{"courier_id":"c1","courier_name":"Ali"}])", 25, true));
    auto* custody = openAs(UserRole::operation);
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<CustodyCard*>().size() == 1; }));
    auto* pager = findByKey<AppPager>(screen.get(), u"finance_pager"_s);
    EXPECT_FALSE(pager->previousButton()->isEnabled());
    click(pager->nextButton());
    ASSERT_TRUE(backend.waitForRequest(2));
    // Page index 1 times 20 rows gives offset 20.
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"20"_s);
    EXPECT_EQ(backend.requests().last().queryValue(u"limit"_s), u"20"_s);
    // The new page brings a new pager, so a visible one at a different address shows that the page
    // has been redrawn. The old pointer is only compared here, not dereferenced.
    ASSERT_TRUE(waitUntil([&] {
        auto* shown = screen->findChild<AppPager*>(u"finance_pager"_s);
        return shown && shown != pager && shown->isVisible();
    }));
    EXPECT_EQ(custody->pageIndex(), 1);
    // With a total of 25 an empty page keeps its summary and pager and does not turn into the
    // empty state; otherwise there would be no way back.
    EXPECT_TRUE(screen->findChild<CustodySummaryBar*>()->isVisible());
    EXPECT_TRUE(screen->findChildren<CustodyCard*>().isEmpty());
    // Fetched again because the pager from the first page has been replaced.
    pager = findByKey<AppPager>(screen.get(), u"finance_pager"_s);
    ASSERT_TRUE(pager->previousButton()->isEnabled());
    click(pager->previousButton());
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<CustodyCard*>().size() == 1; }));
    EXPECT_EQ(custody->pageIndex(), 0);
}

TEST_F(CourierCustodyScreenTest, AFailureOffersARetryThatReadsThePageAgain) {
    // The first read fails and the retry succeeds, with one reply for each.
    backend.on("GET", custodyPath)
        .reply(500, R"({"message":"down"})")
        .reply(200, custodyAnswer(R"([{"courier_id":"c1"}])", 1));
    openAs(UserRole::finance);
    ASSERT_TRUE(showing(u"finance_error_state"_s));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_error_title"_s)->text(), u"Could not load the finance data"_s);
    // The retry button is looked up inside the error state, so a button with the same key
    // elsewhere cannot be pressed by mistake.
    click(findByKey<QWidget>(screen.get(), u"finance_error_state"_s), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<CustodyCard*>().size() == 1; }));
    // Exactly two reads: the failed one and the retry, with no automatic repeat in between.
    EXPECT_EQ(reads(custodyPath), 2);
    // The header refresh is available again once rows are shown, and pressing it must cause a
    // third read.
    click(screen.get(), u"finance_page_refresh"_s);
    ASSERT_TRUE(backend.waitForRequest(3));
}
