/*
 * Checks the runsheet settlement queue screen against a scripted backend. A test registers its
 * replies first, then signs in and opens the screen, which sends a request that the fixture
 * records. From there it works from both ends: widgets found by key show what the user sees, and
 * the recorded requests show what was asked. Loading is asynchronous, so a test waits for a
 * request or a visible widget before it reads or clicks.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/text/clamped_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/settlement/runsheet_settlement_screen.h"
#include "features/finance/presentation/settlement/settlement_card.h"
#include "features/finance/presentation/settlement/settlement_summary_bar.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

const QString queuePath = u"/api/v1/courier-settlements"_s;

// The first row can be settled: 1400 collected less 100 commission gives 1300 net. The second is
// already closed, with 540 settled against 550 expected, hence the variance of -10. The page total
// of 1850 is 1300 + 550.
const QByteArray twoRunsheets = R"({"data":{"rows":[
    {"runsheet_id":12,"courier_name":"Ali","delivered_count":5,"partial_count":1,"returned_count":2,
     "expected_cod":1500,"collected_cod_ledger":1400,"commission_amount":100,"expected_net_cash":1300,
     "can_settle":true},
    {"runsheet_id":13,"courier_name":"Sara","delivered_count":3,"expected_cod":600,"expected_net_cash":550,
     "accounting_closed_at":"2024-05-02T18:00:00","settled_cash":540,"variance":-10,
     "blockers":[{"code":"pending_digital_verifications","count":2}]}],
  "total":2,"awaiting_settlement":1,"expected_net_total":1850,"has_more":false}})";

class RunsheetSettlementScreenTest : public MoneyScreenTest {
protected:
    // Signing in comes first so that the screen opens under that role. Leaving out the state opens
    // the queue without a preset filter.
    RunsheetSettlementScreen* openAs(UserRole role, std::optional<QString> state = std::nullopt) {
        signIn(moneyProfile(role));
        return open<RunsheetSettlementScreen>(std::move(state));
    }
    // Looks the widget up again on each poll, because it may not exist yet when the wait begins.
    // Existing but hidden does not count.
    bool showing(const QString& key) {
        return waitUntil([&] {
            QWidget* found = screen->findChild<QWidget*>(key);
            return found && found->isVisible();
        });
    }
    AppButton* chip(const QString& value) { return findByKey<AppButton>(screen.get(), u"settlement_state-"_s + value); }
    // Needs at least one recorded request, since last() must not be called on an empty list;
    // callers wait for a request first.
    QString lastState() const { return backend.requests().last().queryValue(u"state"_s); }
    // Walks the query pairs so that a missing parameter is told apart from one sent with an empty
    // value.
    bool lastHasState() const {
        for (const auto& [key, value] : backend.requests().last().query)
            if (key == u"state") return true;
        return false;
    }
};

}  // namespace

TEST_F(RunsheetSettlementScreenTest, TheChipsFilterTheQueueAndEveryChoiceStartsAtTheFirstPage) {
    // This one reply has to serve all six requests of the test. Its total of 45 and has_more keep
    // the pager usable although no rows come back.
    backend.on("GET", queuePath).reply(200, R"({"data":{"rows":[],"total":45,"has_more":true}})");
    auto* queue = openAs(UserRole::finance, u"closed"_s);
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_EQ(lastState(), u"closed"_s);
    EXPECT_EQ(chip(u"closed"_s)->variant(), AppButtonVariant::primary);
    EXPECT_EQ(chip(u"all"_s)->variant(), AppButtonVariant::secondary);

    // The steps build on each other. The last one starts from page 2, so its expected page 0 shows
    // that choosing a chip drops the old page. The pager is looked up inside the action, at click
    // time.
    const struct {
        const char* step;
        std::function<void()> act;
        int page;
        std::optional<QString> state;
    } steps[] = {
        {"all", [&] { click(chip(u"all"_s)); }, 0, std::nullopt},
        {"awaiting", [&] { click(chip(u"awaiting_settlement"_s)); }, 0, u"awaiting_settlement"_s},
        {"next page", [&] { click(findByKey<AppPager>(screen.get(), u"finance_pager"_s)->nextButton()); }, 1,
         u"awaiting_settlement"_s},
        {"next again", [&] { click(findByKey<AppPager>(screen.get(), u"finance_pager"_s)->nextButton()); }, 2,
         u"awaiting_settlement"_s},
        {"accounting review", [&] { click(chip(u"accounting_review"_s)); }, 0, u"accounting_review"_s},
    };
    // Starts at one because opening the screen has already sent a request.
    int requests = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE(showing(u"finance_pager"_s));
        step.act();
        ASSERT_TRUE(backend.waitForRequest(++requests));
        EXPECT_EQ(queue->pageIndex(), step.page);
        EXPECT_EQ(queue->stateFilter(), step.state);
        // With 20 rows to a page the steps expect offsets 0, 0, 20, 40 and 0.
        EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), QString::number(step.page * 20));
        EXPECT_EQ(lastHasState(), step.state.has_value());
        if (step.state) EXPECT_EQ(lastState(), *step.state);
        EXPECT_EQ(chip(step.state.value_or(u"all"_s))->variant(), AppButtonVariant::primary);
    }
}

TEST_F(RunsheetSettlementScreenTest, ARunsheetPerCardUnderTheSummaryAndEmptyStatesKeepTheChips) {
    // Replies are used in order: one for opening, one for each chip clicked below.
    backend.on("GET", queuePath)
        .reply(200, twoRunsheets)
        .reply(200, R"({"data":{"rows":[],"total":0}})")
        .reply(200, R"({"data":{"rows":[],"total":5,"has_more":false}})");
    openAs(UserRole::hubManager);
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<SettlementCard*>().size() == 2; }));
    const QList<AppKpiItem> figures = screen->findChild<SettlementSummaryBar*>()->items();
    ASSERT_EQ(figures.size(), 2);
    EXPECT_EQ(figures[0].value, u"1"_s);

    click(chip(u"returns_receiving"_s));
    ASSERT_TRUE(showing(u"async_empty"_s));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"No Runsheets in This State"_s);
    EXPECT_TRUE(chip(u"all"_s)->isVisible());
    EXPECT_TRUE(findByKey<QWidget>(screen.get(), u"finance_page_refresh"_s)->isVisible());

    // No rows but a total of 5: the pager and summary stay, where a total of 0 gave the empty
    // state.
    click(chip(u"closed"_s));
    ASSERT_TRUE(showing(u"finance_pager"_s));
    EXPECT_TRUE(screen->findChild<SettlementSummaryBar*>()->isVisible());
    EXPECT_TRUE(screen->findChildren<SettlementCard*>().isEmpty());
}

TEST_F(RunsheetSettlementScreenTest, OthersSeeTheQueueLockedAndAFailureOffersARetry) {
    backend.on("GET", queuePath).reply(500, R"({"message":"down"})").reply(200, twoRunsheets);
    openAs(UserRole::merchant);
    ASSERT_TRUE(showing(u"finance_empty_state"_s));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"Runsheet Settlements Restricted"_s);
    // The merchant's screen sends no read, so the 500 reply is still waiting for the admin.
    EXPECT_EQ(reads(queuePath), 0);

    openAs(UserRole::admin);
    ASSERT_TRUE(showing(u"finance_error_state"_s));
    click(findByKey<QWidget>(screen.get(), u"finance_error_state"_s), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<SettlementCard*>().size() == 2; }));
    // The failed load and the retry make two reads.
    EXPECT_EQ(reads(queuePath), 2);
}

TEST_F(RunsheetSettlementScreenTest, GalleryImages) {
    backend.on("GET", queuePath).reply(200, twoRunsheets);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before opening, so the screen is built under the look being
        // captured.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        openAs(UserRole::finance);
        ASSERT_TRUE(waitUntil([&] { return screen->findChildren<SettlementCard*>().size() == 2; }));
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"settlement_queue_"_s + QString::fromLatin1(look.name))));
    }
    // The screen goes first, so the theme change below no longer reaches it. Theme and layout
    // direction belong to the whole application and would otherwise carry over into later tests.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
