/*
 * Covers the settlement page of a single runsheet, where access is decided before any figures are
 * read. An outer frame waits for the user's profile and locks out roles without access; an inner
 * frame then shows the preview as data, as empty or as an error. The gate cases feed different
 * previews and compare the money rows, blockers and buttons that result. Further cases follow the
 * retries of both frames, the two dialogs and the way back. Previews are scripted before the
 * screen opens, since opening it starts the read.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/custody/digital_collections_review_section.h"
#include "features/finance/presentation/settlement/runsheet_settlement_detail_screen.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

const QString detailPreviewPath = u"/api/v1/runsheets/12/settlement"_s;
const QString detailCollectionsPath = u"/api/v1/runsheets/12/digital-collections"_s;

// Joins the given members to a common base in which 1500 expected less 100 commission leaves 1400
// net. The base ends with a comma, so the fields must hold at least one member and must not start
// with a comma of their own.
QByteArray detailPreview(const char* fields) {
    return QByteArray(R"({"data":{"found":true,"runsheet_id":12,"courier_name":"Ali","expected_cod":1500,)"
                      R"("commission_amount":100,"expected_net_cash":1400,)") +
           fields + "}}";
}

class RunsheetSettlementDetailTest : public MoneyScreenTest {
protected:
    // Answers the digital collections with an empty list by default, as the review section appears
    // in some cases only.
    void SetUp() override {
        MoneyScreenTest::SetUp();
        backend.on("GET", detailCollectionsPath).reply(200, R"({"data":[]})");
    }
    // Runsheet 12 is the one with scripted replies; another id needs its own route first.
    RunsheetSettlementDetailScreen* openAs(UserRole role, qint64 id = 12) {
        signIn(moneyProfile(role));
        return open<RunsheetSettlementDetailScreen>(id);
    }
    // Looks the frame up on every poll because it may not exist yet. For data it also wants the
    // card, so that callers can read rows and buttons straight away.
    bool previewShows(AsyncValueFrame::Showing state) {
        return waitUntil([&] {
            auto* frame = screen->findChild<AsyncValueFrame*>(u"settlement_detail_preview"_s);
            return frame && frame->showing() == state &&
                   (state != AsyncValueFrame::Showing::data || screen->findChild<QWidget*>(u"settlement_detail_card"_s));
        });
    }
    // Returns the rows' object names in the order of the widgets, so a comparison checks both
    // which rows exist and how they are arranged.
    QStringList moneyRows() {
        QStringList keys;
        for (FinanceMoneyRow* row : screen->findChildren<FinanceMoneyRow*>()) keys << row->objectName();
        return keys;
    }
    QStringList blockers() {
        QStringList texts;
        for (ThemedText* text : screen->findChildren<ThemedText*>(u"settlement_detail_blocker"_s)) texts << text->text();
        return texts;
    }
    // The card is made anew with every read of the figures; the one on screen.
    AppButton* settleButton() {
        for (AppButton* button : screen->findChildren<AppButton*>(u"open-financial-settlement"_s))
            if (button->isVisible()) return button;
        return findByKey<AppButton>(screen.get(), u"open-financial-settlement"_s);
    }
    // Presence alone counts: the page creates the reopen button only for a settlement that can be
    // reopened.
    bool hasReopen() { return screen->findChild<QWidget*>(u"reopen-financial-settlement"_s) != nullptr; }
};

}  // namespace

// Settling needs both an open settlement and the backend's permission. The table also fixes which
// rows, blockers and sections go with each preview.
TEST_F(RunsheetSettlementDetailTest, TheGateOpensSettlingOnlyForAnOpenSettlementTheBackendAllows) {
    const QStringList base{u"settlement_detail_cod"_s, u"settlement_detail_commission"_s, u"settlement_detail_net"_s};
    const QStringList closing{u"settlement_detail_settled"_s, u"settlement_detail_variance"_s};
    // Two rows are about precedence. A closing date beats can_settle, so that settlement can only
    // be reopened; its variance of -10 is 1390 settled against 1400 expected. Pending
    // verifications bring up the review section even when no digital amount is given. In the last
    // row 300 digital and 1200 cash make up the 1500, and each part gets a row of its own. A
    // blocker with an unknown code is still listed, by that code.
    const struct {
        const char* name;
        QByteArray answer;
        bool settleEnabled;
        bool reopen;
        QStringList rows;
        bool review;
        QStringList blockers;
    } cases[] = {
        {"open, allowed, all cash", detailPreview(R"("can_settle":true)"), true, false, base, false, {}},
        {"open and blocked", detailPreview(R"("can_settle":false,"blockers":[{"code":"unprocessed_returns","count":2},
                                        {"code":"odd_code"}])"),
         false, false, base, false,
         {u"2 returned/linehaul parcels pending warehouse intake"_s, u"Settlement blocker: odd_code"_s}},
        {"closed although allowed", detailPreview(R"("can_settle":true,"accounting_closed_at":"2024-05-02T18:00:00",
                                               "settled_cash":1390,"variance":-10)"),
         false, true, base + closing, false, {}},
        {"transfers pending without digital money", detailPreview(R"("can_settle":false,"pending_digital_verifications":2)"),
         false, false, base, true, {}},
        {"paid partly by InstaPay", detailPreview(R"("can_settle":true,"expected_digital_cod":300,"expected_cash_cod":1200,
                                               "expected_instapay_cod":300)"),
         true, false,
         {u"settlement_detail_cod"_s, u"settlement_detail_cash_cod"_s, u"settlement_detail_instapay"_s,
          u"settlement_detail_commission"_s, u"settlement_detail_net"_s},
         true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's reply before the new one is added; otherwise the old preview
        // would still be served.
        backend.on("GET", detailPreviewPath).clear().reply(200, c.answer);
        openAs(UserRole::finance);
        ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
        EXPECT_EQ(moneyRows(), c.rows);
        EXPECT_EQ(settleButton()->isEnabled(), c.settleEnabled);
        EXPECT_EQ(hasReopen(), c.reopen);
        EXPECT_EQ(screen->findChild<DigitalCollectionsReviewSection*>() != nullptr, c.review);
        EXPECT_EQ(blockers(), c.blockers);
        auto* card = findByKey<AppSectionCard>(screen.get(), u"settlement_detail_card"_s);
        EXPECT_TRUE(card->hasHeader());
    }
}

TEST_F(RunsheetSettlementDetailTest, BranchManagersComeInOthersSeeItLockedWithoutARead) {
    backend.on("GET", detailPreviewPath).reply(200, detailPreview(R"("can_settle":true)"));
    const struct {
        UserRole role;
        bool allowed;
    } cases[] = {{UserRole::hubManager, true}, {UserRole::operation, true}, {UserRole::platformOwner, true},
                 {UserRole::merchant, false}, {UserRole::courier, false}, {UserRole::customerService, false}};
    // The backend records requests across all openings of this case, so the expected number grows
    // with each allowed role and must stand still for the others.
    qsizetype expectedReads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(userRoleText(c.role).toStdString());
        openAs(c.role);
        if (c.allowed) {
            ++expectedReads;
            ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
        } else {
            // A locked page shows its message in the outer frame. Waiting for that message first
            // means the role has been decided before the reads are counted.
            ASSERT_TRUE(waitUntil([&] {
                return findByKey<AsyncValueFrame>(screen.get(), u"settlement_detail_access"_s)->showing() ==
                       AsyncValueFrame::Showing::empty;
            }));
            EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"Settlement Access Restricted"_s);
        }
        EXPECT_EQ(reads(detailPreviewPath), expectedReads);
    }
}

// Here the profile itself fails, one step before the preview. The retry has to ask for the profile
// again, after which the preview loads by itself.
TEST_F(RunsheetSettlementDetailTest, AProfileThatCannotBeReadOffersARetryOfTheProfile) {
    // The fixture's screen has to go before the scope that it was built under is replaced.
    screen.reset();
    // Shared with the provider's lambda, which counts every attempt, so the case can check the
    // number at the end.
    auto attempts = std::make_shared<int>(0);
    scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
        routerProvider.overrideWithValue(router),
        userProfileProvider.overrideWith([attempts](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
            // Fails the first attempt only; the second one yields a finance profile.
            if (++*attempts == 1) throw std::runtime_error("profile unavailable");
            co_return moneyProfile(UserRole::finance);
        })});
    backend.on("GET", detailPreviewPath).reply(200, detailPreview(R"("can_settle":true)"));
    open<RunsheetSettlementDetailScreen>(12);
    auto* access = findByKey<AsyncValueFrame>(screen.get(), u"settlement_detail_access"_s);
    ASSERT_TRUE(waitUntil([&] { return access->showing() == AsyncValueFrame::Showing::error; }));
    // While the role is unknown no figures may be requested.
    EXPECT_EQ(reads(detailPreviewPath), 0);
    // The search starts at the outer frame, so it is the profile's retry that is pressed.
    click(findByKey<QWidget>(access, u"finance_error_state"_s), u"app_error_retry"_s);
    ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
    EXPECT_EQ(*attempts, 2);
}

TEST_F(RunsheetSettlementDetailTest, AMissingRunsheetIsUnavailableAndAFailureOffersARetry) {
    // A runsheet that isn't found comes as a successful answer with found set to false. It leads
    // to the empty view, while the 500 further down leads to an error with a retry.
    backend.on("GET", u"/api/v1/runsheets/0/settlement"_s).reply(200, R"({"data":{"found":false}})");
    openAs(UserRole::finance, 0);
    ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::empty));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"Settlement Unavailable"_s);

    backend.on("GET", detailPreviewPath).clear().reply(500, R"({"message":"down"})").reply(200, detailPreview(R"("can_settle":true)"));
    openAs(UserRole::finance);
    ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::error));
    auto* previewFrame = findByKey<QWidget>(screen.get(), u"settlement_detail_preview"_s);
    click(findByKey<QWidget>(previewFrame, u"finance_error_state"_s), u"app_error_retry"_s);
    ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
    // The failed read and the retry; the runsheet with id 0 has a path of its own and doesn't
    // count here.
    EXPECT_EQ(reads(detailPreviewPath), 2);
    click(screen.get(), u"finance_page_refresh"_s);
    ASSERT_TRUE(backend.waitForRequest(int(backend.requests().size()) + 1));
    click(screen.get(), u"settlement_detail_back"_s);
    EXPECT_EQ(router->currentLocation(), u"/finance/settlements"_s);
    // Back goes to the settlements list as a new location and leaves no page behind it.
    EXPECT_FALSE(router->canPop());
}

TEST_F(RunsheetSettlementDetailTest, SettleOpensOneDialogAndStaysBusyUntilItCloses) {
    backend.on("GET", detailPreviewPath).reply(200, detailPreview(R"("can_settle":true)"));
    openAs(UserRole::finance);
    ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
    click(settleButton());
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    // The button stays busy for as long as the dialog is open, not just while a request runs.
    EXPECT_TRUE(settleButton()->isLoading());
    // Called on the button directly, because the open dialog covers it.
    settleButton()->click();  // busy: a second press (under the dialog) opens nothing more
    int open = 0;
    // Counts visible dialogs only, so a closed one that is not yet deleted doesn't disturb the
    // number.
    for (AppDialog* shown : screen->findChildren<AppDialog*>()) open += shown->isVisible() ? 1 : 0;
    EXPECT_EQ(open, 1);
    click(dialog, u"settlement-cancel"_s);
    // Cancelling changes nothing on the backend, so the button must come back enabled for another
    // try.
    ASSERT_TRUE(waitUntil([&] { return !settleButton()->isLoading() && settleButton()->isEnabled(); }));
}

// The closing date alone brings the reopen button up; the preview says nothing about can_settle.
// As with settling, the button is busy while its dialog is open.
TEST_F(RunsheetSettlementDetailTest, ReopenOpensTheAuditDialogOnAClosedSettlement) {
    backend.on("GET", detailPreviewPath)
        .reply(200, detailPreview(R"("accounting_closed_at":"2024-05-02T18:00:00","settled_cash":1400)"));
    openAs(UserRole::admin);
    ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
    click(screen.get(), u"reopen-financial-settlement"_s);
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->findChild<QWidget*>(u"reopen_runsheet_reason"_s), nullptr);
    EXPECT_TRUE(findByKey<AppButton>(screen.get(), u"reopen-financial-settlement"_s)->isLoading());
}

TEST_F(RunsheetSettlementDetailTest, GalleryImages) {
    // A preview with much to draw: money split into cash and digital parts, and two blockers, one
    // with a count and one with an amount.
    backend.on("GET", detailPreviewPath)
        .reply(200, detailPreview(R"("can_settle":false,"expected_digital_cod":300,"expected_cash_cod":1200,
                               "expected_instapay_cod":300,"blockers":[{"code":"pending_digital_verifications","count":1},
                               {"code":"settlement_variance","variance":-25}])"));
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // The direction is set along with the language and before the screen opens, right to left
        // for Arabic only.
        QApplication::setLayoutDirection(look.language == std::string_view("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        openAs(UserRole::finance);
        ASSERT_TRUE(previewShows(AsyncValueFrame::Showing::data));
        // The review section loads its own data after the card is there. The images wait for it,
        // so that none shows it loading.
        ASSERT_TRUE(waitUntil([&] {
            for (auto* section : screen->findChildren<DigitalCollectionsReviewSection*>())
                if (section->isVisible() && !section->isLoading()) return true;
            return false;
        }));
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"settlement_detail_"_s + QString::fromLatin1(look.name))));
    }
    // Puts the application-wide theme and direction back for the cases that follow, after the last
    // screen is gone.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
