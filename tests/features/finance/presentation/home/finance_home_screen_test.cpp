/*
 * Follows the finance home page from a role and a canned overview reply to the tiles, the money
 * strip, the links and the refresh button. openAs() signs a role in and opens the page, which
 * reads the overview or, for a role without access, shows a locked state and sends nothing. Checks
 * come after shows() or dataShown(), because the page is filled while the event loop runs. Two
 * cases build their own provider scope to control how the profile itself is read. Where the
 * overview is read, its reply is queued before the page opens.
 */
#include "core/localization/app_currency.h"
#include "core/providers/refresh_counters.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/home/finance_activity_strip.h"
#include "features/finance/presentation/home/finance_home_screen.h"
#include "features/finance/presentation/shared/finance_bucket_tile.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "support/gallery.h"
#include "support/gate.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>

#include <memory>

using namespace tarvo;

namespace {

const QString homeOverviewPath = u"/api/v1/finance/overview"_s;

// Eight counts here are above zero, and the admin case expects eight tiles; a count changed to
// zero would upset that number and perhaps the tile order.
const QByteArray homeBusyDay = R"({"data":{
    "custody":{"couriers_holding_cash":4,"outstanding_custody":12500,"over_limit":1},
    "runsheets":{"awaiting_settlement":3,"returns_receiving":2},
    "invoices":{"awaiting_payout":5,"awaiting_payout_amount":8000,"merchant_owes":1,"merchant_owes_amount":300},
    "returns":{"fee_pending":2,"fee_pending_amount":70},
    "activity":{"cod_collected":9400,"courier_settled":7000,"courier_commission":650,"merchant_payout":3000,
                "pending_approval":1,"pending_approval_amount":150}}})";

// Puts the given sections inside the data object. An empty text gives {"data":{}}, enough for
// cases that only need the page to open.
QByteArray homeOverviewWith(const char* summaries) { return QByteArray(R"({"data":{)") + summaries + "}}"; }

class FinanceHomeScreenTest : public MoneyScreenTest {
protected:
    FinanceHomeScreen* openAs(UserRole role) {
        signIn(moneyProfile(role));
        return open<FinanceHomeScreen>();
    }
    AsyncValueFrame::Showing overview() {
        return findByKey<AsyncValueFrame>(screen.get(), u"finance_home_overview"_s)->showing();
    }
    // Looks the frame up again on each try and accepts that it is missing, since the page may not
    // have built it yet. On a locked page there is no frame, so the wait ends in false.
    bool shows(AsyncValueFrame::Showing state) {
        return waitUntil([&] {
            auto* frame = screen->findChild<AsyncValueFrame*>(u"finance_home_overview"_s);
            return frame && frame->showing() == state;
        });
    }
    // The action card is made anew on a language switch; the tiles on screen.
    QList<FinanceBucketTile*> tiles() {
        // Tiles that exist but are not visible are left out, so that a card on its way out is not
        // counted together with the one replacing it.
        QList<FinanceBucketTile*> shown;
        for (FinanceBucketTile* tile : screen->findChildren<FinanceBucketTile*>())
            if (tile->isVisible()) shown << tile;
        return shown;
    }
    AppStatusChip* actionCount() { return findByKey<AppStatusChip>(screen.get(), u"finance_action_count"_s); }
    // The frame can report data before the card inside it is found, hence the second wait. The
    // card is there even when no tile is, so this also works for a day with nothing to do.
    bool dataShown() {
        return shows(AsyncValueFrame::Showing::data) && waitUntil([&] {
                   return screen->findChild<QWidget*>(u"finance_action_card"_s) != nullptr;
               });
    }
};

// Uses the app's own formatter, so the cases check which figure lands in which place and not how
// money is written.
QString homeMoney(double amount) { return AppCurrency::format(amount, {.isEn = true}); }

}  // namespace

TEST_F(FinanceHomeScreenTest, LoadingThenTheBucketsCriticalFirstAndTodaysMoney) {
    ReplyGate gate;
    // Without the hold the reply could arrive before the loading state was seen.
    backend.on("GET", homeOverviewPath).reply(FakeReply(200, homeBusyDay).heldBy(gate));
    openAs(UserRole::admin);
    ASSERT_TRUE(shows(AsyncValueFrame::Showing::loading));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_loading_message"_s)->text(), u"Loading financial overview..."_s);
    gate.release();
    ASSERT_TRUE(dataShown());
    EXPECT_EQ(backend.requestsTo("GET", homeOverviewPath).size(), 1);
    EXPECT_TRUE(backend.requests().last().query.isEmpty());

    const QList<FinanceBucketTile*> shown = tiles();
    ASSERT_EQ(shown.size(), 8);  // an admin opens every bucket's page
    EXPECT_TRUE(shown[0]->bucket().critical);
    EXPECT_EQ(shown[0]->bucket().route, u"/finance/custody"_s);
    EXPECT_EQ(shown[0]->tone(), FinanceTone::red);
    // over_limit is 1 and couriers_holding_cash is 4, so a 1 on a custody tile shows which of the
    // two it counts.
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"finance_bucket_count"_s)->text(), u"1"_s);
    EXPECT_EQ(shown[1]->tone(), FinanceTone::blue);
    EXPECT_EQ(shown[1]->chevron(), u"chevron_right"_s);
    // The chip counts tiles and not the work inside them: the eight counts add up to 19, yet it
    // says 8.
    EXPECT_EQ(actionCount()->label(), u"8"_s);
    EXPECT_EQ(actionCount()->colours().foreground, FinanceTone::amber);

    const QList<AppKpiItem> today = findByKey<FinanceActivityStrip>(screen.get(), u"finance_activity_strip"_s)
                                        ->figures()
                                        ->items();
    ASSERT_EQ(today.size(), 4);
    EXPECT_EQ(today[0].label, u"COD Collected Today"_s);
    EXPECT_EQ(today[0].value, homeMoney(9400));
    EXPECT_EQ(today[1].value, homeMoney(7000));
    EXPECT_EQ(today[2].value, homeMoney(650));
    EXPECT_EQ(today[2].color, FinanceTone::amber);
    EXPECT_EQ(today[3].label, u"Merchant Payouts Today"_s);
    EXPECT_EQ(today[3].color, FinanceTone::sky);

    // A language switch writes the buckets again in the new language.
    const QString englishTitle = shown[0]->bucket().title;
    // The tiles in shown may not outlive the switch, so the title was copied out beforehand and
    // tiles() is asked afresh from here on.
    showEnglish(false);
    // The count alone would pass at once on the old tiles; the turned chevron proves that they
    // were written again. The size is tested first so that the index is not read from an empty
    // list.
    ASSERT_TRUE(waitUntil([&] { return tiles().size() == 8 && tiles()[0]->chevron() == u"chevron_left"_s; }));
    EXPECT_NE(tiles()[0]->bucket().title, englishTitle);
    showEnglish(true);
    ASSERT_TRUE(waitUntil([&] { return tiles().size() == 8 && tiles()[1]->chevron() == u"chevron_right"_s; }));

    click(tiles()[1]);
    EXPECT_EQ(router->currentLocation(), u"/finance/settlements?state=awaiting_settlement"_s);
    // Nothing to go back to means the tile replaced the home page and did not push on top of it.
    EXPECT_FALSE(router->canPop());
}

TEST_F(FinanceHomeScreenTest, EachRoleSeesOnlyTheBucketsWhosePagesItOpens) {
    // Sections left out of an answer count as zero, and empty routes mean that the page reports
    // nothing to do. Finance gets no tile for 3 pending return fees, and operation loses the
    // invoices but keeps the settlement. In the last case a list where an object belongs gives no
    // tile and does not spoil the other section, whose count is read although "12" is text.
    const struct {
        const char* name;
        UserRole role;
        QByteArray answer;
        QStringList routes;
    } cases[] = {
        {"all zero", UserRole::finance, homeOverviewWith(R"("activity":{"cod_collected":500})"), {}},
        {"finance with return fees only", UserRole::finance, homeOverviewWith(R"("returns":{"fee_pending":3})"), {}},
        {"operation with invoices awaiting payout", UserRole::operation,
         homeOverviewWith(R"("invoices":{"awaiting_payout":2},"runsheets":{"awaiting_settlement":1})"),
         {u"/finance/settlements?state=awaiting_settlement"_s}},
        {"only over the limit", UserRole::admin, homeOverviewWith(R"("custody":{"over_limit":2})"), {u"/finance/custody"_s}},
        {"custody given as a list", UserRole::admin, homeOverviewWith(R"("custody":[1,2],"runsheets":{"returns_receiving":"12"})"),
         {u"/finance/settlements?state=returns_receiving"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // clear() drops the reply of the case before, so that this page reads its own answer.
        backend.on("GET", homeOverviewPath).clear().reply(200, c.answer);
        openAs(c.role);
        ASSERT_TRUE(dataShown());
        QStringList routes;
        for (FinanceBucketTile* tile : tiles()) routes << tile->bucket().route;
        // Compares the order as well as the set of routes.
        EXPECT_EQ(routes, c.routes);
        EXPECT_EQ(actionCount()->label(), QString::number(c.routes.size()));
        EXPECT_EQ(actionCount()->colours().foreground, c.routes.isEmpty() ? FinanceTone::green : FinanceTone::amber);
        // The all-clear widget and the tiles exclude each other: it exists exactly when no route
        // is expected.
        EXPECT_EQ(screen->findChild<QWidget*>(u"finance_actions_clear"_s) != nullptr, c.routes.isEmpty());
    }
    // The activity strip shows today's money even when nothing waits.
    backend.on("GET", homeOverviewPath).clear().reply(200, homeOverviewWith(R"("activity":{"cod_collected":500})"));
    openAs(UserRole::finance);
    ASSERT_TRUE(dataShown());
    EXPECT_EQ(findByKey<FinanceActivityStrip>(screen.get(), u"finance_activity_strip"_s)->figures()->items()[0].value,
              homeMoney(500));
}

TEST_F(FinanceHomeScreenTest, OtherRolesSeeItLockedWithoutARequest) {
    for (const UserRole role : {UserRole::merchant, UserRole::courier, UserRole::hubManager, UserRole::customerService}) {
        SCOPED_TRACE(userRoleText(role).toStdString());
        openAs(role);
        ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"finance_empty_state"_s) != nullptr; }));
        EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"Financial Access Restricted"_s);
        // The frame must not exist at all; one that was merely hidden could still have read the
        // overview.
        EXPECT_EQ(screen->findChild<QWidget*>(u"finance_home_overview"_s), nullptr);
    }
    // Checked after the loop, so a request sent for an earlier role is counted as well.
    EXPECT_EQ(reads(homeOverviewPath), 0);
}

TEST_F(FinanceHomeScreenTest, AProfileReadAgainKeepsTheLastDecisionWhileItLoads) {
    // What the overview says does not matter here, only whether the role is let in.
    backend.on("GET", homeOverviewPath).reply(200, homeOverviewWith(""));
    const struct {
        UserRole role;
        bool allowed;
    } roles[] = {{UserRole::platformOwner, true}, {UserRole::admin, true},
                 {UserRole::finance, true},       {UserRole::operation, true},
                 {UserRole::merchant, false},     {UserRole::courier, false},
                 {UserRole::hubManager, false},   {UserRole::customerService, false},
                 {UserRole::employee, false}};
    for (const auto& c : roles) {
        SCOPED_TRACE(userRoleText(c.role).toStdString());
        // The first read answers at once, every later one waits at the gate.
        auto held = std::make_shared<test::Gate>();
        // Shared and captured by value: the provider's coroutine still uses its captures after it
        // resumes, while the test opens the gate and reads the counter from outside.
        auto profileReads = std::make_shared<int>(0);
        // The page goes before the scope whose providers it uses, and the old scope goes before a
        // new one is made.
        screen.reset();
        scope.reset();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            routerProvider.overrideWithValue(router),
            userProfileProvider.overrideWith(
                [held, profileReads, role = c.role](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
                    // The first read makes the counter 1 and passes, so the page can decide. The
                    // second makes it 2 and stops here, which keeps the provider loading until the
                    // gate opens.
                    if (++*profileReads > 1) co_await *held;
                    co_return moneyProfile(role);
                })});
        ProviderContainer& container = scope->container();
        open<FinanceHomeScreen>();
        const QString shownKey = c.allowed ? u"finance_home_overview"_s : u"finance_empty_state"_s;
        QWidget* shown = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (shown = screen->findChild<QWidget*>(shownKey)) != nullptr; }));
        // Turns null if the widget is destroyed, so a page that was torn down and rebuilt under
        // the same key is caught too.
        const QPointer<QWidget> decided(shown);

        container.invalidate(userProfileProvider);
        // Without this wait the checks below could run before the second read had begun and would
        // prove nothing.
        ASSERT_TRUE(waitUntil([&] { return container.read(userProfileProvider).isLoading(); }));
        // Several turns of the event loop give the page time to flip, if it is going to.
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
        EXPECT_TRUE(decided && decided->isVisible()) << "the page flipped while the profile was read again";
        EXPECT_EQ(screen->findChild<QWidget*>(u"finance_empty_state"_s) != nullptr, !c.allowed);

        held->open();
        ASSERT_TRUE(waitUntil([&] { return !container.read(userProfileProvider).isLoading(); }));
        // One more turn lets the page take in the new profile, which has the same role and must
        // leave the widget in place.
        QCoreApplication::processEvents();
        EXPECT_TRUE(decided && decided->isVisible());
        // One read for opening and one for the invalidation; more would mean that something asked
        // for the profile again.
        EXPECT_EQ(*profileReads, 2);
    }
}

TEST_F(FinanceHomeScreenTest, AProfileThatCannotBeReadShowsTheErrorNotTheLock) {
    screen.reset();
    scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
        routerProvider.overrideWithValue(router),
        userProfileProvider.overrideWith([](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
            // The co_return after the throw is never reached, but it makes the lambda a coroutine.
            // Without it the exception would leave the call itself and not travel inside the task,
            // as a failed read does.
            throw std::runtime_error("profile unavailable");
            co_return std::nullopt;
        })});
    open<FinanceHomeScreen>();
    // With no profile the role is unknown, so the page may not claim that access is denied. It
    // does not ask for the overview either.
    ASSERT_TRUE(shows(AsyncValueFrame::Showing::error));
    EXPECT_NE(screen->findChild<QWidget*>(u"finance_error_state"_s), nullptr);
    EXPECT_EQ(reads(homeOverviewPath), 0);
}

TEST_F(FinanceHomeScreenTest, AFailureOffersARetryThatReadsAgain) {
    // The first reply fails the opening read, the second answers the retry.
    backend.on("GET", homeOverviewPath).reply(500, R"({"message":"down"})").reply(200, homeBusyDay);
    openAs(UserRole::finance);
    ASSERT_TRUE(shows(AsyncValueFrame::Showing::error));
    auto* error = findByKey<QWidget>(screen.get(), u"finance_error_state"_s);
    EXPECT_EQ(findByKey<ClampedText>(error, u"app_error_title"_s)->text(), u"Could not load the finance data"_s);
    click(error, u"app_error_retry"_s);
    ASSERT_TRUE(dataShown());
    EXPECT_EQ(reads(homeOverviewPath), 2);
}

TEST_F(FinanceHomeScreenTest, RefreshBumpsTheMoneyCounterAndADoublePressSendsOneRequest) {
    ReplyGate gate;
    // One reply each for opening the page, for the refresh that is held, and for the press after
    // it has finished.
    backend.on("GET", homeOverviewPath).reply(200, homeBusyDay).reply(FakeReply(200, homeBusyDay).heldBy(gate)).reply(200, homeBusyDay);
    ProviderContainer& container = signIn(moneyProfile(UserRole::finance));
    open<FinanceHomeScreen>();
    ASSERT_TRUE(dataShown());
    // Taken as a starting point, so the checks below do not depend on what the counter was before.
    const int counter = container.read(financeRefreshProvider);
    auto* refresh = findByKey<AppIconButton>(screen.get(), u"finance_page_refresh"_s);
    click(refresh);
    click(refresh);
    ASSERT_TRUE(backend.waitForRequest(2));
    // Two presses, one step: the press made during a running refresh must neither raise the
    // counter nor send a request.
    EXPECT_EQ(container.read(financeRefreshProvider), counter + 1);
    EXPECT_TRUE(refresh->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !refresh->isLoading(); }));
    // Read only after the held reply is through, so that a request queued by the second press
    // would show up as a third.
    EXPECT_EQ(reads(homeOverviewPath), 2);
    // Shows that the guard against double presses ends with the refresh and the button works
    // again.
    click(refresh);
    ASSERT_TRUE(backend.waitForRequest(3));
    ASSERT_TRUE(waitUntil([&] { return !refresh->isLoading(); }));
    EXPECT_EQ(reads(homeOverviewPath), 3);
    EXPECT_EQ(container.read(financeRefreshProvider), counter + 2);
}

TEST_F(FinanceHomeScreenTest, F5RefreshesAsTheButtonDoes) {
    // This one reply has to serve both the opening read and the refresh.
    backend.on("GET", homeOverviewPath).reply(200, homeBusyDay);
    ProviderContainer& container = signIn(moneyProfile(UserRole::finance));
    open<FinanceHomeScreen>();
    ASSERT_TRUE(dataShown());
    const int counter = container.read(financeRefreshProvider);
    pressRefreshKey();
    // Checked without a wait, unlike the read below: the key has to raise the counter at once,
    // while the request may follow later.
    EXPECT_EQ(container.read(financeRefreshProvider), counter + 1);
    ASSERT_TRUE(waitUntil([&] { return reads(homeOverviewPath) == 2; }));
    ASSERT_TRUE(dataShown());
}

TEST_F(FinanceHomeScreenTest, TheQuickLinksReplaceTheHomeWithTheirPage) {
    backend.on("GET", homeOverviewPath).reply(200, homeOverviewWith(""));
    const struct {
        const char* key;
        const char* route;
    } links[] = {{"finance_nav_custody", "/finance/custody"},
                 {"finance_nav_settlements", "/finance/settlements"},
                 {"finance_nav_invoices", "/finance/invoices"},
                 {"finance_nav_transactions", "/finance/transactions"}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.key);
        // Opened anew for each link, because the click before has left the home page.
        openAs(UserRole::finance);
        ASSERT_TRUE(dataShown());
        click(screen.get(), QString::fromLatin1(link.key));
        EXPECT_EQ(router->currentLocation(), QString::fromLatin1(link.route));
        EXPECT_FALSE(router->canPop());
    }
}

TEST_F(FinanceHomeScreenTest, GalleryImages) {
    backend.on("GET", homeOverviewPath).reply(200, homeBusyDay);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme, language and direction are set before the page opens, so that it is built with
        // them from the start.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // The string_view makes this compare the text; == on two plain C strings would compare
        // their addresses.
        QApplication::setLayoutDirection(look.language == std::string_view("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        openAs(UserRole::admin);
        ASSERT_TRUE(dataShown());
        // A control without a name fails the case, and the message lists the ones that were found.
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"finance_home_"_s + QString::fromLatin1(look.name))));
    }
    // Theme and direction belong to the whole application and would carry over into later cases.
    // The page is closed first, so it does not have to follow the change.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
