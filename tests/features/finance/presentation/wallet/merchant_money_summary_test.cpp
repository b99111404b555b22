/*
 * Checks a merchant's money card, which joins two independent sources: a balance pushed in with
 * setBalance, and figures the card reads from the shipment and payout summaries. Replies are
 * registered before the card is opened, since opening it starts the reads. Clicks come back
 * through callbacks that raise counters in the fixture, so a test can tell which action ran and
 * that the others did not. Loading, failure and retry are checked for each source separately, and
 * the last tests resize the card to find where its layout changes.
 */
#include "core/localization/app_currency.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/wallet/merchant_money_summary.h"
#include "framework/view/row_when_wide.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <stdexcept>

using namespace tarvo;

namespace {

const QString cardSummaryPath = u"/api/v1/merchant/summary"_s;
const QString cardPayoutPath = u"/api/v1/merchant/payout-summary"_s;

constexpr quint32 cardWhite = 0xFFFFFFFF;
constexpr quint32 cardOwedOrange = 0xFFFDBA74;

// One amount is a string and the others are numbers, so the card has to read both forms: "400.5"
// must show as 400.5.
const QByteArray cardEverythingFound = R"({"data":{"found":true,"awaiting_payout_count":2,"awaiting_payout_amount":900,
    "released_unpaid_count":1,"released_unpaid_amount":"400.5","last_paid_at":"2025-03-01T10:00:00",
    "last_paid_amount":250}})";
// The last-payout fields are absent, not zero, and the card then says that no payout has been
// made.
const QByteArray cardNothingYet = R"({"data":{"found":true,"awaiting_payout_count":0,"awaiting_payout_amount":0,
    "released_unpaid_count":0,"released_unpaid_amount":0}})";

class MerchantMoneySummaryTest : public MoneyScreenTest {
protected:
    QList<double> payoutsAsked;
    int balanceRetries = 0;
    int invoicesOpened = 0;
    int shipmentsOpened = 0;

    // Clears the earlier replies for both paths before adding the new ones, so a loop can call it
    // for each case without being served the answers of the case before.
    void answer(const QByteArray& summary, const QByteArray& payout) {
        backend.on("GET", cardSummaryPath).clear().reply(200, summary);
        backend.on("GET", cardPayoutPath).clear().reply(200, payout);
    }
    // Signs in and opens a new card on each call. The callbacks write to the fixture, so what they
    // record carries over from one card to the next within a test.
    MerchantMoneySummary* showCard() {
        signIn(moneyProfile(UserRole::merchant));
        return open<MerchantMoneySummary>(
            MerchantMoneySummary::Actions{.requestPayout = [this](double balance) { payoutsAsked << balance; },
                                          .retryBalance = [this] { ++balanceRetries; },
                                          .openInvoices = [this] { ++invoicesOpened; },
                                          .openShipments = [this] { ++shipmentsOpened; }});
    }
    // Waits for the text to be visible and keeps the result of the latest poll. Null means the
    // last poll found no text with this key.
    ThemedText* shownText(const QString& key) {
        ThemedText* found = nullptr;
        waitUntil([&] {
            found = screen->findChild<ThemedText*>(key);
            return found && found->isVisible();
        });
        return found;
    }
    // Looks once without waiting. Wrap it in waitUntil where the tiles are still to come, and call
    // it directly to check that they are absent or have stayed.
    bool tilesShown() {
        auto* tiles = screen->findChild<QWidget*>(u"merchant-money-tiles"_s);
        return tiles && tiles->isVisible();
    }
    // A missing text gives an empty string, so the case tables can use an empty value for a line
    // that must not be there.
    QString textOf(const QString& key) {
        auto* text = screen->findChild<ThemedText*>(key);
        return text ? text->text() : QString();
    }
};

}  // namespace

TEST_F(MerchantMoneySummaryTest, TheBalanceShowsByItsStateAndOnlyAPositiveOneOffersAPayout) {
    answer(R"({"data":{"found":true,"in_delivery":1}})", cardNothingYet);
    // The sign decides the label and the amount is shown without it: -150 reads as 150 under the
    // label for money owed, with a warning. Zero keeps the ordinary label but is not payable, and
    // neither is a balance still loading, which shows "…" in place of an amount.
    const struct {
        const char* name;
        const char* language;
        AsyncValue<double> balance;
        QString label;
        QString shown;
        quint32 colour;
        bool warning;
        bool payable;
        QString hint;
    } cases[] = {
        {"owes", "ar", AsyncValue<double>::data(-150), u"صافي المطلوب منك"_s, AppCurrency::format(150, {.isEn = false}),
         cardOwedOrange, true, false, u"مفيش رصيد تقدر تحوله دلوقتي."_s},
        {"owes", "en", AsyncValue<double>::data(-150), u"Net amount you owe"_s,
         AppCurrency::format(150, {.isEn = true}), cardOwedOrange, true, false,
         u"There is no balance available for payout right now."_s},
        {"zero", "ar", AsyncValue<double>::data(0), u"الرصيد المتاح"_s, AppCurrency::format(0, {.isEn = false}),
         cardWhite, false, false, u"مفيش رصيد تقدر تحوله دلوقتي."_s},
        {"available", "en", AsyncValue<double>::data(1250.5), u"Available Balance"_s,
         AppCurrency::format(1250.5, {.isEn = true}), cardWhite, false, true,
         u"Finance reviews your request before the transfer."_s},
        {"loading", "en", AsyncValue<double>::loading(), u"Available Balance"_s, u"…"_s, cardWhite, false, false,
         u"There is no balance available for payout right now."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.language);
        // Set before the card is built and kept until the end of the pass, so that every text of
        // this card is made in the language of the case.
        ScopedLanguage language(QString::fromLatin1(c.language));
        MerchantMoneySummary* card = showCard();
        card->setBalance(c.balance);
        ThemedText* label = shownText(u"merchant-money-balance-label"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.label);
        // The warning is an icon beside the label, so it is counted among the children of the
        // label's parent.
        EXPECT_EQ(label->parentWidget()->findChildren<TintedIconView*>().size(), c.warning ? 1 : 0);
        ThemedText* balance = shownText(u"merchant-money-balance"_s);
        ASSERT_NE(balance, nullptr);
        EXPECT_EQ(balance->text(), c.shown);
        EXPECT_EQ(balance->style().color, c.colour);
        EXPECT_EQ(textOf(u"merchant-money-payout-hint"_s), c.hint);
        AppButton* request = card->requestPayoutButton();
        EXPECT_EQ(request->isEnabled(), c.payable);
        // Clicked in every case, also when disabled, to prove that a disabled button reports
        // nothing. With 1250.5 the callback must receive exactly that balance.
        click(request);
        // The balance is read only in the payable branch, because the loading case has no value to
        // give.
        EXPECT_EQ(payoutsAsked, c.payable ? QList<double>{c.balance.value()} : QList<double>{});
        payoutsAsked.clear();
    }
}

TEST_F(MerchantMoneySummaryTest, AFailedBalanceOffersItsOwnRetryAndLeavesTheFiguresAlone) {
    answer(R"({"data":{"found":true,"in_delivery":1}})", cardNothingYet);
    MerchantMoneySummary* card = showCard();
    ASSERT_TRUE(waitUntil([&] { return tilesShown(); }));
    card->setBalance(AsyncValue<double>::error(std::make_exception_ptr(std::runtime_error("down"))));
    EXPECT_EQ(shownText(u"merchant-money-balance-error"_s)->text(), u"Unable to load balance"_s);
    // The lookup finds hidden widgets too, so null proves that the error took the place of the
    // amount and does not merely cover it.
    EXPECT_EQ(screen->findChild<ThemedText*>(u"merchant-money-balance"_s), nullptr);
    EXPECT_FALSE(card->requestPayoutButton()->isEnabled());
    click(screen.get(), u"merchant-money-balance-retry"_s);
    EXPECT_EQ(balanceRetries, 1);
    // Gives a request started by the click the chance to be recorded. The counts of one that
    // follow then show that retrying the balance does not read the summaries again.
    QCoreApplication::processEvents();
    EXPECT_EQ(reads(cardSummaryPath), 1);
    EXPECT_EQ(reads(cardPayoutPath), 1);
    EXPECT_TRUE(tilesShown());
}

TEST_F(MerchantMoneySummaryTest, TheFiguresShowWhatTheBackendFound) {
    // The payout summary decides whether there are tiles at all: without it nothing but the
    // balance remains, even with shipments found. Without the shipment summary only the
    // in-delivery tile goes, although that reply still says 4, so the found flag outranks the
    // number. The first case sends that number as a string and must show the same figure as the
    // second.
    const struct {
        const char* name;
        const char* language;
        QByteArray summary;
        QByteArray payout;
        // Empty: the tile or line is not shown.
        QString awaiting, awaitingNote, released, releasedNote, inDelivery, inDeliveryNote, lastPayout;
    } cases[] = {
        {"everything found", "en", R"({"data":{"found":true,"in_delivery":"4"}})", cardEverythingFound,
         AppCurrency::format(900, {.isEn = true}), u"2 issued invoices"_s, AppCurrency::format(400.5, {.isEn = true}),
         u"1 released"_s, u"4 shipments"_s, u"Not collected yet"_s,
         u"Last payout: "_s + AppCurrency::format(250, {.isEn = true}) + u" on 2025/03/01"_s},
        {"everything found", "ar", R"({"data":{"found":true,"in_delivery":4}})", cardEverythingFound,
         AppCurrency::format(900, {.isEn = false}), u"2 فاتورة معتمدة"_s, AppCurrency::format(400.5, {.isEn = false}),
         u"1 تحويل اتعتمد"_s, u"4 شحنة"_s, u"لسه متحصلتش"_s,
         u"آخر تحويل: "_s + AppCurrency::format(250, {.isEn = false}) + u" يوم 2025/03/01"_s},
        {"nothing yet", "ar", R"({"data":{"found":true,"in_delivery":0}})", cardNothingYet,
         AppCurrency::format(0, {.isEn = false}), u"مفيش فواتير"_s, AppCurrency::format(0, {.isEn = false}),
         u"مفيش تحويلات معتمدة"_s, u"0 شحنة"_s, u"مفيش شحنات مع المندوب"_s, u"لسه مفيش تحويلات اتصرفت."_s},
        {"no shipment summary", "en", R"({"data":{"found":false,"in_delivery":4}})", cardNothingYet,
         AppCurrency::format(0, {.isEn = true}), u"No invoices"_s, AppCurrency::format(0, {.isEn = true}),
         u"None released"_s, QString(), QString(), u"No payout has been made yet."_s},
        {"no payout summary", "en", R"({"data":{"found":true,"in_delivery":4}})", R"({"data":{"found":false}})",
         QString(), QString(), QString(), QString(), QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.language);
        ScopedLanguage language(QString::fromLatin1(c.language));
        answer(c.summary, c.payout);
        // Reads add up over the whole loop. Without this starting count, the reads of earlier
        // cards would satisfy the wait below before the new card had asked for anything.
        const qsizetype before = reads(cardPayoutPath);
        MerchantMoneySummary* card = showCard();
        card->setBalance(AsyncValue<double>::data(10));
        ASSERT_TRUE(waitUntil([&] {
            return reads(cardPayoutPath) > before && !screen->findChild<QWidget*>(u"merchant-money-home-loading"_s);
        }));
        // Lets pending events run before the checks that something is absent, which would
        // otherwise pass merely because the card had not caught up.
        QCoreApplication::processEvents();
        // An empty first figure marks the case in which the whole set of tiles is missing; the
        // other expected texts of that case are empty as well.
        if (c.awaiting.isEmpty()) {
            // The balance alone: no tiles and no notes.
            EXPECT_FALSE(tilesShown());
            EXPECT_EQ(screen->findChild<ThemedText*>(u"merchant-money-last-payout"_s), nullptr);
            EXPECT_EQ(screen->findChild<ThemedText*>(u"merchant-money-footnote"_s), nullptr);
            EXPECT_NE(shownText(u"merchant-money-balance"_s), nullptr);
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return tilesShown(); }));
        EXPECT_EQ(textOf(u"merchant-money-awaiting-payout-value"_s), c.awaiting);
        EXPECT_EQ(textOf(u"merchant-money-awaiting-payout-note"_s), c.awaitingNote);
        EXPECT_EQ(textOf(u"merchant-money-released-value"_s), c.released);
        EXPECT_EQ(textOf(u"merchant-money-released-note"_s), c.releasedNote);
        EXPECT_EQ(textOf(u"merchant-money-in-delivery-value"_s), c.inDelivery);
        EXPECT_EQ(textOf(u"merchant-money-in-delivery-note"_s), c.inDeliveryNote);
        // Only the day of the last payout is shown: 2025-03-01T10:00:00 becomes 2025/03/01,
        // without the time.
        EXPECT_EQ(textOf(u"merchant-money-last-payout"_s), c.lastPayout);
        EXPECT_FALSE(textOf(u"merchant-money-footnote"_s).isEmpty());
    }
}

TEST_F(MerchantMoneySummaryTest, EachTileOpensItsOwnPlace) {
    answer(R"({"data":{"found":true,"in_delivery":4}})", cardEverythingFound);
    showCard();
    ASSERT_TRUE(waitUntil([&] { return tilesShown(); }));
    click(screen.get(), u"merchant-money-awaiting-payout"_s);
    click(screen.get(), u"merchant-money-released"_s);
    // The awaiting and released tiles both lead to the invoices, so two clicks give two. Checking
    // both counters after each step also catches a tile that opens more than one place.
    EXPECT_EQ(invoicesOpened, 2);
    EXPECT_EQ(shipmentsOpened, 0);
    click(screen.get(), u"merchant-money-in-delivery"_s);
    EXPECT_EQ(shipmentsOpened, 1);
    EXPECT_EQ(invoicesOpened, 2);
}

TEST_F(MerchantMoneySummaryTest, AFailedSummaryShowsItsNoteAndItsRetryReadsBothFiguresAgain) {
    // Holds back the failing summary reply so that the loading note can be seen. Without it the
    // error could arrive before the first check.
    ReplyGate gate;
    backend.on("GET", cardSummaryPath)
        .reply(FakeReply(500, R"({"message":"down"})").heldBy(gate))
        .reply(200, R"({"data":{"found":true,"in_delivery":4}})");
    // The payout summary succeeds from the start, so the error note and the missing tiles come
    // from the shipment summary alone.
    backend.on("GET", cardPayoutPath).reply(200, cardEverythingFound);
    MerchantMoneySummary* card = showCard();
    card->setBalance(AsyncValue<double>::data(10));
    ASSERT_NE(shownText(u"merchant-money-home-loading"_s), nullptr);
    EXPECT_EQ(textOf(u"merchant-money-home-loading"_s), u"Loading your payout summary…"_s);
    gate.release();
    ASSERT_NE(shownText(u"merchant-money-home-error"_s), nullptr);
    EXPECT_EQ(textOf(u"merchant-money-home-error"_s), u"Unable to load your payout summary."_s);
    EXPECT_FALSE(tilesShown());
    // The balance comes from its own source and stays on show while the figures have failed.
    EXPECT_EQ(shownText(u"merchant-money-balance"_s)->text(), AppCurrency::format(10, {.isEn = true}));

    click(screen.get(), u"merchant-money-home-retry"_s);
    ASSERT_TRUE(waitUntil([&] { return tilesShown(); }));
    // Both counts rise from one to two: the retry repeats the payout read as well, although that
    // one had succeeded.
    EXPECT_EQ(reads(cardSummaryPath), 2);
    EXPECT_EQ(reads(cardPayoutPath), 2);
    EXPECT_EQ(balanceRetries, 0) << "each retry touches only its own source";
}

TEST_F(MerchantMoneySummaryTest, TheTilesStandInOneRowFrom560PixelsAndStackBelow) {
    answer(R"({"data":{"found":true,"in_delivery":4}})", cardEverythingFound);
    MerchantMoneySummary* card = showCard();
    ASSERT_TRUE(waitUntil([&] { return tilesShown(); }));
    // The lookup returns a plain QWidget, while isRow belongs to RowWhenWide; the cast gives null
    // if the tiles sit in another kind of container.
    auto* tiles = dynamic_cast<RowWhenWide*>(findByKey<QWidget>(screen.get(), u"merchant-money-tiles"_s));
    ASSERT_NE(tiles, nullptr);
    const int around = 2 * 16;  // the card's padding in a compact window, as every one below is
    // The first two widths stand on either side of the limit. Going on from 900 to 400 checks that
    // a row also falls back into a stack.
    const struct {
        int width;
        bool row;
    } cases[] = {{559, false}, {560, true}, {900, true}, {400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The limit applies to the width of the tiles, so the padding is added to get the card's
        // width: 560 for the tiles needs a card of 592.
        card->resize(c.width + around, card->height());
        ASSERT_TRUE(waitUntil([&] { return tiles->width() == c.width; })) << tiles->width();
        EXPECT_EQ(tiles->isRow(), c.row);
        const QWidget* awaiting = findByKey<QWidget>(tiles, u"merchant-money-awaiting-payout"_s);
        const QWidget* inDelivery = findByKey<QWidget>(tiles, u"merchant-money-in-delivery"_s);
        // The tiles take their places once the layout has run.
        if (c.row) {
            EXPECT_TRUE(waitUntil([&] { return awaiting->y() == inDelivery->y(); }));
            // One pixel of difference is allowed because a width such as 560 does not divide
            // evenly among three tiles.
            EXPECT_NEAR(awaiting->width(), inDelivery->width(), 1);
            // Three tiles share the row, so each must stay below half of it, under 280 at 560.
            EXPECT_LT(awaiting->width(), c.width / 2);
            EXPECT_EQ(awaiting->height(), inDelivery->height());
        } else {
            // In a stack each tile takes the full width, so reaching it shows that the new layout
            // is in place before the positions are compared.
            EXPECT_TRUE(waitUntil([&] { return awaiting->width() == c.width; })) << awaiting->width();
            EXPECT_NE(awaiting->y(), inDelivery->y());
        }
    }
}

TEST_F(MerchantMoneySummaryTest, ThePaddingAndTheBalanceGrowFromAMediumWindowOn) {
    answer(R"({"data":{"found":true,"in_delivery":4}})", cardEverythingFound);
    MerchantMoneySummary* card = showCard();
    card->setBalance(AsyncValue<double>::data(10));
    ASSERT_TRUE(waitUntil([&] { return tilesShown(); }));
    auto* tiles = findByKey<QWidget>(screen.get(), u"merchant-money-tiles"_s);
    // The change comes at 1024 exactly. The widths go back and forth across it, so both growing
    // and shrinking are checked on the same card.
    const struct {
        int windowWidth;
        int padding;
        qreal balanceSize;
    } cases[] = {{1023, 16, 28}, {1024, 20, 34}, {700, 16, 28}, {1400, 20, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowWidth);
        card->resize(c.windowWidth, card->height());
        // The tiles fill the space between the left and right padding, so the difference in width
        // is twice the padding: 1024 - 984 = 40 for 20 on each side. The wait also lets the resize
        // take effect before the font size is read.
        EXPECT_TRUE(waitUntil([&] { return card->width() - tiles->width() == 2 * c.padding; }))
            << card->width() - tiles->width();
        EXPECT_EQ(findByKey<ThemedText>(card, u"merchant-money-balance"_s)->style().fontSize, c.balanceSize);
    }
}
