/*
 * Drives the merchant home page against a fake backend, from loading through failure or missing
 * data to the finished cards. A page load reads the shipment summary and the payout summary, so
 * tests queue replies for both before opening the page and then wait for a widget that proves the
 * state was reached. The fixture keeps the page opened last in one pointer, which the helpers
 * search. Layout rules are checked by resizing to the exact pixel on both sides of a breakpoint.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/merchant_portal_fixture.h"
#include "features/dashboard/presentation/merchant/merchant_attention_card.h"
#include "features/dashboard/presentation/merchant/merchant_get_started_card.h"
#include "features/dashboard/presentation/merchant/merchant_money_card.h"
#include "features/dashboard/presentation/merchant/merchant_money_tile.h"
#include "features/dashboard/presentation/merchant/merchant_pipeline_card.h"
#include "features/dashboard/presentation/merchant/merchant_portal_screen.h"
#include "support/reply_gate.h"

#include <QtWidgets/QVBoxLayout>

using namespace tarvo;

namespace {

// The three attention figures are above zero (1 to review, 1 delivered back, 2 on their way), so
// all the attention rows appear with this reply.
const QByteArray summaryWith12 = R"({"data":{"found":true,"total_shipments":12,"awaiting_pickup":2,"in_warehouse":3,
    "in_delivery":4,"needs_attention":1,"returns_pending":2,"returned_to_merchant":1}})";
// The negative open balance and the amount owed come together, which the "Amount due" state needs.
// One amount is sent as a string and the others as numbers.
const QByteArray payoutOwing = R"({"data":{"found":true,"open_balance":-250,"owed_to_merchant":0,"merchant_owes":250,
    "awaiting_payout_count":2,"awaiting_payout_amount":"1200","released_unpaid_count":1,"released_unpaid_amount":300,
    "last_paid_at":"2025-03-01T10:00:00","last_paid_amount":500}})";
// Leaves out all the figures, which the page then shows as zero amounts and "No invoices".
const QByteArray payoutSettled = R"({"data":{"found":true}})";

// The result of the lookup is used at once, so the key must exist under root. Pass the nearest
// container as root when a key is repeated, as the note of the money tiles is.
QString textOf(QWidget* root, const QString& key) { return findByKey<ThemedText>(root, key)->text(); }

// Adds to the shared fixture the queued replies, the opening of the page and the lookups for its
// cards.
class MerchantPortalHomeTest : public MerchantPortalScreenTest {
protected:
    // Null until openHome runs, and replaced on each further call. Widget pointers taken from an
    // earlier page must not be used for the new one.
    MerchantPortalScreen* screen = nullptr;

    // Queues one reply for each of the two reads. Further calls add to the queue, so the first
    // pair serves the first load and the next pair the load after it.
    void answer(const QByteArray& summary, const QByteArray& payout) {
        backend.on("GET", u"/api/v1/merchant/summary"_s).reply(200, summary);
        backend.on("GET", u"/api/v1/merchant/payout-summary"_s).reply(200, payout);
    }
    MerchantPortalScreen* openHome(QSize size = QSize(1000, 1600)) {
        screen = open(new MerchantPortalScreen, size);
        return screen;
    }
    // The money card stands for a finished load. It is there with and without shipments, but not
    // when the figures are unavailable.
    bool showsHome() const { return screen->findChild<MerchantMoneyCard*>() != nullptr; }
    template <typename W>
    W* shownOne() const {
        // A card may still be a child while it is hidden, so finding it is not enough. isVisibleTo
        // asks whether it would show inside the page, and null means that no such card is on
        // display.
        for (W* widget : screen->findChildren<W*>())
            if (widget->parentWidget() && widget->isVisibleTo(screen)) return widget;
        return nullptr;
    }
};

// A content width and whether the wide arrangement is expected at it.
struct Width {
    int inner;
    bool wide;
};

// A block alone in a host of that width, so its own width rules can be checked.
template <typename W>
W* inHost(QWidget& host, W* block, int width) {
    // The layout belongs to the host and addWidget makes the block its child, so both go when the
    // host on the caller's stack is destroyed.
    auto* layout = new QVBoxLayout(&host);
    // Without margins the block is as wide as the host, which the inset calculations of the
    // callers rely on.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(block);
    host.resize(width, 800);
    host.show();
    return block;
}

}  // namespace

TEST_F(MerchantPortalHomeTest, ItLoadsThenShowsAFailureWithARetryAndFiguresNotFoundAsUnavailable) {
    // Holds back the first reply, so the loading state lasts long enough to be checked.
    ReplyGate gate;
    backend.on("GET", u"/api/v1/merchant/summary"_s)
        .reply(FakeReply(500, R"({"message":"down"})").heldBy(gate))
        .reply(200, summaryWith12);
    // The summary succeeds on the retry, but this answer alone is enough to make the whole page
    // unavailable.
    backend.on("GET", u"/api/v1/merchant/payout-summary"_s).reply(200, R"({"data":{"found":false}})");
    openHome();
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_loading_message"_s)->text(), u"Loading your merchant workspace..."_s);
    EXPECT_TRUE(findByKey<QWidget>(screen, u"async_loading"_s)->isVisible());
    // Must come after the loading checks, since the page leaves that state once the failure
    // arrives.
    gate.release();

    // The error widget is already there while the page loads, so the wait is for its visibility
    // and not for its creation.
    auto* error = findByKey<QWidget>(screen, u"merchant-portal-error"_s);
    ASSERT_TRUE(waitUntil([&] { return error->isVisible(); }));
    EXPECT_EQ(textOf(error, u"portal-message-title"_s), u"Unable to load Merchant Portal"_s);
    EXPECT_FALSE(textOf(error, u"portal-message-text"_s).isEmpty());
    click(error, u"portal-message-action"_s);

    // Unlike the error widget, this one is awaited by its existence, and a failed wait stops the
    // test before the lookup below.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"merchant-portal-unavailable"_s) != nullptr; }));
    auto* unavailable = findByKey<QWidget>(screen, u"merchant-portal-unavailable"_s);
    EXPECT_EQ(textOf(unavailable, u"portal-message-title"_s), u"Data Unavailable"_s);
    EXPECT_EQ(textOf(unavailable, u"portal-message-text"_s),
              u"Unable to display metrics for the current merchant account."_s);
    // Missing figures offer no retry, in contrast to the failure above.
    EXPECT_EQ(unavailable->findChild<QWidget*>(u"portal-message-action"_s), nullptr);
    EXPECT_FALSE(showsHome()) << "half the figures are never shown as zeros";
    // One read for the opening and one for the retry.
    EXPECT_EQ(reads(u"/api/v1/merchant/summary"_s), 2);
}

TEST_F(MerchantPortalHomeTest, TheTitleGreetsTheMerchantByANameThatIsNotBlank) {
    answer(summaryWith12, payoutSettled);
    openHome();
    ASSERT_TRUE(waitUntil([&] { return textOf(screen, u"app_page_header_title"_s) == u"Welcome, Nour"_s; }))
        << textOf(screen, u"app_page_header_title"_s).toStdString();
    // Three spaces are not an empty string, so this checks that the name is trimmed before it is
    // judged. The page is opened again to take the new name.
    signInAs(u"   "_s);
    openHome();
    // Waits for the figures first, so the title is read from a finished page and not from one
    // still loading.
    ASSERT_TRUE(waitUntil([&] { return showsHome(); }));
    EXPECT_EQ(textOf(screen, u"app_page_header_title"_s), u"Merchant Portal"_s);
}

TEST_F(MerchantPortalHomeTest, NoShipmentsOfferTheFirstStepsAboveTheMoneyAndOneShowsThePipeline) {
    // Zero and one are the two sides of the rule: with no shipments the first steps are shown, and
    // from the first shipment the pipeline is.
    const struct {
        const char* name;
        QByteArray summary;
        bool getStarted;
        bool pipeline;
    } cases[] = {
        {"no shipments", R"({"data":{"found":true,"total_shipments":0}})", true, false},
        {"one shipment", R"({"data":{"found":true,"total_shipments":1}})", false, true},
    };
    // Each case opens the page once, reading the next answers in turn.
    for (const auto& c : cases) answer(c.summary, payoutSettled);
    // Must run in the order in which the replies were queued, or a case would be checked against
    // the figures of another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(u"Nour"_s);
        openHome();
        ASSERT_TRUE(waitUntil([&] { return showsHome(); }));
        auto* getStarted = shownOne<MerchantGetStartedCard>();
        EXPECT_EQ(getStarted != nullptr, c.getStarted);
        EXPECT_EQ(shownOne<MerchantPipelineCard>() != nullptr, c.pipeline);
        // The attention card comes and goes with the pipeline card, so one flag covers both.
        EXPECT_EQ(shownOne<MerchantAttentionCard>() != nullptr, c.pipeline);
        if (getStarted) {
            auto* money = shownOne<MerchantMoneyCard>();
            // Both positions are mapped to the page, because y() alone is relative to the parent
            // of each card. The smaller value is the higher card.
            EXPECT_LT(getStarted->mapTo(screen, QPoint()).y(), money->mapTo(screen, QPoint()).y());
        }
    }
}

TEST_F(MerchantPortalHomeTest, TheMoneyCardSaysWhereTheMoneyStands) {
    // The balance of -250 is expected as 250.00 without a sign, and the caption and colour tell
    // that it is owed. The last case has a payout date without an amount, which still gives a
    // payout line, with 0.00.
    const struct {
        const char* name;
        QByteArray payout;
        QString pill;
        QString caption;
        QString amount;
        quint32 amountColour;
        QStringList notes;
        QString lastPayout;
    } cases[] = {
        {"owing", payoutOwing, u"Amount due"_s, u"Net amount you owe"_s, u"250.00 EGP"_s, AppPalette::orange300,
         {u"2 issued invoices"_s, u"1 released"_s, u"Details in your statement"_s},
         u"Last payout: 500.00 EGP on 2025/03/01"_s},
        {"settled", payoutSettled, u"All settled"_s, u"Your net balance"_s, u"0.00 EGP"_s, AppPalette::white,
         {u"No invoices"_s, u"None released"_s, u"Nothing due"_s}, u"No payout has been made yet."_s},
        {"paid without an amount", R"({"data":{"found":true,"last_paid_at":"2025-03-01T10:00:00"}})",
         u"All settled"_s, u"Your net balance"_s, u"0.00 EGP"_s, AppPalette::white,
         {u"No invoices"_s, u"None released"_s, u"Nothing due"_s}, u"Last payout: 0.00 EGP on 2025/03/01"_s},
    };
    // Each case opens the page once, reading the next answers in turn.
    for (const auto& c : cases) answer(summaryWith12, c.payout);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(u"Nour"_s);
        openHome();
        ASSERT_TRUE(waitUntil([&] { return showsHome(); }));
        auto* card = shownOne<MerchantMoneyCard>();
        EXPECT_EQ(textOf(card, u"money-card-pill"_s), c.pill);
        EXPECT_EQ(textOf(card, u"money-card-caption"_s), c.caption);
        auto* amount = findByKey<ThemedText>(card, u"money-card-amount"_s);
        EXPECT_EQ(amount->text(), c.amount);
        // The colour is read from the style of the text and not from pixels, so it doesn't depend
        // on rendering.
        EXPECT_EQ(amount->style().color, c.amountColour);
        QStringList notes;
        // The tiles use the same key for their note, so each note is looked up inside its own
        // tile. The order here must match the notes in the table.
        for (const char* tile : {"money-tile-awaiting", "money-tile-released", "money-tile-owes"})
            notes << textOf(findByKey<QWidget>(card, QString::fromLatin1(tile)), u"money-tile-note"_s);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(textOf(card, u"money-card-last-payout"_s), c.lastPayout);
    }
    // The page of the last case is still open. Its reply has no awaiting amount, so the tile must
    // show a formatted zero and not a blank.
    EXPECT_EQ(textOf(findByKey<QWidget>(screen, u"money-tile-awaiting"_s), u"money-tile-value"_s), u"0.00 EGP"_s);
}

TEST_F(MerchantPortalHomeTest, OnlyWhatNeedsTheMerchantIsListedElseTheAllClearLine) {
    // The rows come as review, delivered, on their way, which is not the order of the fields in
    // the reply. A count of zero leaves its row out, and the all-clear line appears when no row is
    // left.
    const struct {
        const char* name;
        QByteArray summary;
        QStringList rows;
        bool allClear;
    } cases[] = {
        {"every kind", summaryWith12,
         {u"1 shipments need review"_s, u"1 returns delivered to you"_s, u"2 returns on their way"_s}, false},
        {"only returns on the way", R"({"data":{"found":true,"total_shipments":3,"returns_pending":4}})",
         {u"4 returns on their way"_s}, false},
        {"nothing", R"({"data":{"found":true,"total_shipments":3}})", {}, true},
    };
    // Each case opens the page once, reading the next answers in turn.
    for (const auto& c : cases) answer(c.summary, payoutSettled);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(u"Nour"_s);
        openHome();
        ASSERT_TRUE(waitUntil([&] { return showsHome(); }));
        auto* attention = shownOne<MerchantAttentionCard>();
        ASSERT_NE(attention, nullptr);
        QStringList rows;
        // The titles share one object name, so this collects the rows in child order and the
        // comparison covers their order too.
        for (auto* title : attention->findChildren<ThemedText*>(u"portal-row-title"_s)) rows << title->text();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(attention->findChild<QWidget*>(u"attention-all-clear"_s) != nullptr, c.allClear);
    }
}

TEST_F(MerchantPortalHomeTest, EachActionOpensItsPage) {
    // Two loads are prepared: the first fills the pipeline and attention cards, the second has no
    // shipments and brings up the first steps used further down.
    answer(summaryWith12, payoutSettled);
    answer(R"({"data":{"found":true,"total_shipments":0}})", payoutSettled);
    openHome();
    ASSERT_TRUE(waitUntil([&] { return showsHome(); }));
    // The pipeline stages open the shipment list with their statuses in the query, so a stage that
    // covers several statuses passes them separated by commas.
    const struct {
        const char* key;
        QString location;
    } cases[] = {
        {"merchant-portal-new-shipment", u"/create-shipment"_s},
        {"merchant-portal-bulk-upload", u"/bulk-upload"_s},
        {"money-card-statements", u"/wallet?tab=invoices"_s},
        {"money-card-wallet", u"/wallet"_s},
        {"pipeline-all-shipments", u"/shipments"_s},
        {"pipeline-stage-0", u"/shipments?s=created,pending_pickup"_s},
        {"pipeline-stage-1", u"/shipments?s=in_warehouse,line_in_warehouse"_s},
        {"pipeline-stage-2", u"/shipments?s=processing,out_for_delivery,rescheduled"_s},
        {"pipeline-stage-3", u"/shipments?s=returned,return_in_warehouse"_s},
        {"attention-needs-review", u"/merchant/returns"_s},
        {"attention-returns-delivered", u"/merchant/returns"_s},
        {"attention-returns-on-the-way", u"/merchant/returns"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Going back to the start makes each click prove itself. The three attention rows share
        // one target, so without this the second and third would pass on the location left by the
        // one before.
        router->go(u"/"_s);
        click(screen, QString::fromLatin1(c.key));
        EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == c.location; }))
            << router->currentLocation().toStdString();
    }

    // This opening takes the second pair of replies, so the page now shows the first steps in
    // place of the pipeline.
    signInAs(u"Nour"_s);
    openHome();
    // Waits for a button of the new card, since the clicks below need it to exist.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"get-started-store"_s) != nullptr; }));
    const struct {
        const char* key;
        QString location;
    } ways[] = {{"get-started-create", u"/create-shipment"_s},
                {"get-started-upload", u"/bulk-upload"_s},
                {"get-started-store", u"/merchant/ecommerce"_s}};
    for (const auto& c : ways) {
        SCOPED_TRACE(c.key);
        router->go(u"/"_s);
        click(screen, QString::fromLatin1(c.key));
        EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == c.location; }));
    }
}

TEST_F(MerchantPortalHomeTest, TheRefreshStaysBusyUntilTheFiguresHaveLoaded) {
    // Holds the summary of the second load, which keeps the refresh button busy while it is
    // checked.
    ReplyGate gate;
    backend.on("GET", u"/api/v1/merchant/summary"_s)
        .reply(200, summaryWith12)
        .reply(FakeReply(200, R"({"data":{"found":true,"total_shipments":0}})").heldBy(gate));
    backend.on("GET", u"/api/v1/merchant/payout-summary"_s).reply(200, payoutSettled);
    openHome();
    ASSERT_TRUE(waitUntil([&] { return shownOne<MerchantPipelineCard>() != nullptr; }));
    auto* refresh = findByKey<AppIconButton>(screen, u"merchant-portal-refresh"_s);
    click(refresh);
    // Two reads for the opening and two for the refresh. Waiting for the fourth makes sure that
    // the refresh has really started before the button is checked.
    ASSERT_TRUE(backend.waitForRequest(4));
    EXPECT_TRUE(refresh->isLoading());
    click(refresh);  // a press while it waits asks for nothing more
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !refresh->isLoading(); }));
    // The refreshed reply has no shipments, so this card can come only from the new figures.
    EXPECT_NE(shownOne<MerchantGetStartedCard>(), nullptr) << "the figures loaded before the button settled";
    // The second press would have made this three.
    EXPECT_EQ(reads(u"/api/v1/merchant/summary"_s), 2);
}

TEST_F(MerchantPortalHomeTest, TheCardsFollowTheWidthTheyAreOffered) {
    {
        QWidget host;
        // Empty figures will do, because the arrangement of the tiles depends on the width alone.
        auto* card = inHost(host, new MerchantMoneyCard(MerchantPayoutSummary{}), 900);
        auto* tiles = findByKey<QWidget>(card, u"money-tile-awaiting"_s)->parentWidget()->parentWidget();
        // The breakpoint applies to the space inside the card, so the difference between the card
        // and its tile container is measured and added to the host. If it were 40, a host of 580
        // would give the tiles exactly 540.
        const int inset = card->width() - tiles->width();
        for (const Width c : {Width{540, true}, Width{539, false}}) {
            const int inner = c.inner;
            const bool inRow = c.wide;
            SCOPED_TRACE(inner);
            host.resize(inner + inset, 800);
            // The new width reaches the tiles through the layout, so the arrangement is awaited
            // and not read straight after the resize.
            ASSERT_TRUE(waitUntil([&] { return card->tilesInRow() == inRow; }));
            const auto shown = card->findChildren<MerchantMoneyTile*>();
            // Tiles stacked below each other are compact, those in one row are not. A tile without
            // a parent is no longer part of the card and is passed over.
            EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [&](auto* tile) { return !tile->parentWidget() || tile->isCompact() != inRow; }));
        }
    }
    {
        QWidget host;
        auto* card = inHost(host, new MerchantPipelineCard(MerchantPortalSummary{}), 900);
        auto* tiles = findByKey<QWidget>(card, u"pipeline-stage-0"_s)->parentWidget()->parentWidget();
        const int inset = card->width() - tiles->width();
        // One pixel decides between a single row of four stages and two rows of two.
        for (const Width c : {Width{560, true}, Width{559, false}}) {
            const int inner = c.inner;
            const int perRow = c.wide ? 4 : 2;
            SCOPED_TRACE(inner);
            host.resize(inner + inset, 800);
            ASSERT_TRUE(waitUntil([&] { return card->tilesPerRow() == perRow; }));
        }
    }
    answer(summaryWith12, payoutSettled);
    openHome();
    ASSERT_TRUE(waitUntil([&] { return showsHome(); }));
    auto* cards = findByKey<QWidget>(screen, u"portal-cards"_s);
    // The same measurement as for the single cards, this time from the window to the container of
    // the cards, so that page margins are included.
    const int inset = window->width() - cards->width();
    for (const Width c : {Width{900, true}, Width{899, false}}) {
        const int inner = c.inner;
        const bool sideBySide = c.wide;
        SCOPED_TRACE(inner);
        // Window and page get the same size, so the inset measured from the window still leaves
        // the cards exactly the inner width.
        window->resize(inner + inset, 1600);
        screen->resize(inner + inset, 1600);
        // The cards are looked up again on each try, as the page may replace them. The width is
        // part of the condition because the old arrangement could already match before the resize
        // has taken effect.
        ASSERT_TRUE(waitUntil([&] {
            auto* pipeline = shownOne<MerchantPipelineCard>();
            auto* attention = shownOne<MerchantAttentionCard>();
            return pipeline && attention && (pipeline->y() == attention->y()) == sideBySide &&
                   cards->width() == inner;
        }));
        if (sideBySide) {
            auto* pipeline = shownOne<MerchantPipelineCard>();
            auto* attention = shownOne<MerchantAttentionCard>();
            // The widths stand at 3 to 2. Of 900, less the gap of 16, 884 is left: about 530 and
            // 354, so 1060 is compared with 1062. The tolerance of 3 absorbs such rounding to
            // whole pixels.
            EXPECT_NEAR(pipeline->width() * 2.0, attention->width() * 3.0, 3.0);
        }
    }
}

TEST_F(MerchantPortalHomeTest, GalleryImages) {
    answer(summaryWith12, payoutOwing);
    galleryOf(
        u"merchant_portal_"_s,
        [&]() -> QWidget* {
            // Wide enough for the broad arrangement that the condition below waits for. A smaller
            // size could leave it waiting in vain.
            openHome(QSize(1100, 1100));
            return screen;
        },
        [&](QWidget*) {
            // Shown once the cards have taken the width the page gives them.
            auto* money = shownOne<MerchantMoneyCard>();
            auto* pipeline = shownOne<MerchantPipelineCard>();
            auto* attention = shownOne<MerchantAttentionCard>();
            // Checks the arrangement and the final sizes: the stages have a height, and both cards
            // with the 16 pixel gap fill the container exactly. Otherwise an image could catch the
            // layout halfway.
            return money && money->tilesInRow() && pipeline && attention && pipeline->tilesPerRow() == 4 &&
                   pipeline->y() == attention->y() && findByKey<QWidget>(pipeline, u"pipeline-stage-3"_s)->height() > 0 &&
                   pipeline->width() + attention->width() + 16 == findByKey<QWidget>(screen, u"portal-cards"_s)->width();
        });
}
