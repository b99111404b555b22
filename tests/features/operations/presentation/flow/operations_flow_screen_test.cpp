/*
 * Drives the flow screen against a scripted backend: a test sets the replies for the summary path,
 * opens the page, then polls with waitUntil until tiles or banner show the expected state. Replies
 * must be set before openPage, since opening the page starts the read. Where a path has several
 * replies they are served in order, and a ReplyGate holds one back so that the state during a load
 * can be checked. The remaining tests cover the route behind each button, the status guide and the
 * gallery pictures.
 */
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/operations_screen_fixture.h"
#include "features/operations/presentation/flow/operations_flow_screen.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

const QString flowPath = u"/api/v1/operations/flow"_s;

class OperationsFlowScreenTest : public OperationsScreenTest {
protected:
    void openPage() { open<OperationsFlowScreen>(); }

    // The banner on screen (a replaced one waits hidden for its deletion; a new one shows a turn later).
    QWidget* banner() const {
        for (QWidget* shown : screen->findChildren<QWidget*>(u"flow-issue-banner"_s))
            if (shown->isVisible()) return shown;
        return nullptr;
    }
    // Banner labels are looked up inside the visible banner, because a replaced one still waiting
    // for deletion carries the same keys and could be found first. Other keys, and banner keys
    // while no banner shows, are searched from the whole screen.
    QString text(const QString& key) const {
        QWidget* root = key.startsWith(u"flow-issue"_s) && banner() ? banner() : screen.get();
        return findByKey<ThemedText>(root, key)->text();
    }
    // The keys follow the order of the tiles, so the result compares directly with a list of
    // seven. For example "in-warehouse" reads the label flow-metric-in-warehouse-value.
    QStringList tileValues() const {
        QStringList values;
        for (const char* key : {"pending-pickup", "in-warehouse", "out-for-delivery", "open-runsheets", "courier-returns",
                                "merchant-returns", "settlements"})
            values << text(u"flow-metric-%1-value"_s.arg(QString::fromLatin1(key)));
        return values;
    }
    // Made for polling: the container is looked for first, because tileValues reads each label
    // without a null check and the tiles may not be built yet.
    bool showsValues(const QStringList& values) const {
        return screen->findChild<QWidget*>(u"flow-metrics"_s) && tileValues() == values;
    }
};

}  // namespace

TEST_F(OperationsFlowScreenTest, TheCountsComeFromOneSummaryAndWhatIsMissingShowsZero) {
    for (const UserRole role : {UserRole::operation, UserRole::platformOwner}) {
        SCOPED_TRACE(int(role));
        // Here the counts sit inside "data", while other tests send them at the top level; the
        // page has to read both shapes. The texts follow the rule of the figures: "7" for
        // pending_pickup shows 0, "7" for open_returns shows 7.
        backend.on("GET", flowPath).clear().reply(
            200, R"({"data":{"counts":{"in_warehouse":12,"pending_pickup":"7"},"open_runsheets":"4","open_returns":"7",
                            "metric_errors":[]}})");
        // Both roles share one backend, so the check below counts the reads added by this turn
        // instead of a fixed total.
        const qsizetype before = backend.requestsTo("GET", flowPath).size();
        signIn(role);
        openPage();
        ASSERT_TRUE(waitUntil([&] {
            return showsValues({u"0"_s, u"12"_s, u"0"_s, u"4"_s, u"0"_s, u"7"_s, u"0"_s});
        }));
        // The reply does carry metric_errors, but as an empty list, which must not raise a banner.
        EXPECT_EQ(screen->findChild<QWidget*>(u"flow-issue-banner"_s), nullptr);
        const QList<RecordedRequest> reads = backend.requestsTo("GET", flowPath);
        ASSERT_EQ(reads.size(), before + 1);
        EXPECT_TRUE(reads.last().rawQueryString.isEmpty());  // the backend scopes the company by the session
    }
}

TEST_F(OperationsFlowScreenTest, AFailedSummaryShowsTheBannerOverZeroCountsAndItsRefreshReadsAgain) {
    // Holds the second reply, so the loading state after the click stays in place until release.
    ReplyGate gate;
    backend.on("GET", flowPath)
        .reply(503, R"({"message":"flow offline"})")
        .reply(FakeReply(200, R"({"counts":{"out_for_delivery":5},"metric_errors":["open_runsheets","pending_invoices"]})")
                   .heldBy(gate));
    openPage();
    ASSERT_TRUE(waitUntil([&] { return banner() != nullptr; }));
    EXPECT_EQ(text(u"flow-issue-title"_s), u"ملخص سير العمليات ماتحملش"_s);
    EXPECT_EQ(text(u"flow-issue-body"_s), u"تقدر تكمل شغلك عادي. اضغط تحديث علشان الأرقام تتحمل تاني."_s);
    EXPECT_FALSE(text(u"flow-issue-detail"_s).isEmpty());
    // A failed read still leaves seven tiles standing at 0 instead of an empty page.
    EXPECT_EQ(tileValues(), QStringList(7, u"0"_s));
    auto* refresh = findByKey<AppIconButton>(screen.get(), u"operations-flow-refresh"_s);
    EXPECT_FALSE(refresh->isLoading());

    // The click goes to the banner's own button, but the loading state is checked on the page's
    // refresh button: both have to stand for the same read.
    click(banner(), u"flow-issue-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", flowPath).size() == 2; }));
    EXPECT_TRUE(refresh->isLoading());
    EXPECT_FALSE(refresh->isEnabled());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return showsValues({u"0"_s, u"0"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}); }));
    // Waited for apart from the tiles, because the new banner becomes visible a turn after them.
    // Until then banner() may return null or the old one, so the title is part of the condition.
    ASSERT_TRUE(waitUntil([&] { return banner() && text(u"flow-issue-title"_s) == u"شوية أرقام متحملتش"_s; }));
    EXPECT_EQ(text(u"flow-issue-detail"_s), u"open_runsheets، pending_invoices"_s);
    EXPECT_FALSE(refresh->isLoading());
    // The guide stays whole whatever the summary did.
    EXPECT_NE(screen->findChild<QWidget*>(u"flow-step-8"_s), nullptr);
}

TEST_F(OperationsFlowScreenTest, AnotherUsersCountsAreNeverShownWhileTheNewUsersLoad) {
    ReplyGate gate;
    // The two users get different counts, 12 and 3, so the tiles tell whose summary is on screen.
    backend.on("GET", flowPath)
        .reply(200, R"({"counts":{"in_warehouse":12}})")
        .reply(FakeReply(200, R"({"counts":{"in_warehouse":3}})").heldBy(gate));
    openPage();
    ASSERT_TRUE(waitUntil([&] { return showsValues({u"0"_s, u"12"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}); }));

    // The session has to hold the new user before the event goes out, or a listener reading the
    // session would still find the former one.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", flowPath).size() == 2; }));
    // The reply for the new user is still held, so these zeros can come only from dropping the 12
    // of the user before.
    EXPECT_TRUE(waitUntil([&] { return showsValues(QStringList(7, u"0"_s)); }));
    gate.release();
    EXPECT_TRUE(waitUntil([&] { return showsValues({u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}); }));
}

TEST_F(OperationsFlowScreenTest, EveryTileLinkAndStepButtonReplacesThePageWithItsRoute) {
    backend.on("GET", flowPath).reply(200, R"({"data":{}})");
    openPage();
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"flow-metrics"_s) != nullptr; }));
    // Pairs each control with the location it must lead to. Several controls share a route, which
    // matters for the reset in the loop below.
    const struct {
        const char* key;
        const char* route;
    } cases[] = {
        {"flow-metric-pending-pickup", "/warehouse"},
        {"flow-metric-in-warehouse", "/warehouse"},
        {"flow-metric-out-for-delivery", "/warehouse/settlement"},
        {"flow-metric-open-runsheets", "/warehouse"},
        {"flow-metric-courier-returns", "/warehouse/courier-returns"},
        {"flow-metric-merchant-returns", "/admin/returns"},
        {"flow-metric-settlements", "/admin/merchant-settlement"},
        {"flow-section-lifecycle-link", "/admin/dispatch"},
        {"flow-section-money-link", "/admin-accounting"},
        {"flow-section-statuses-link", "/shipments"},
        {"flow-section-settings-link", "/admin/awb-settings"},
        {"flow-step-1-main", "/create-shipment"},
        {"flow-step-1-second", "/bulk-upload"},
        {"flow-step-2-main", "/warehouse"},
        {"flow-step-3-main", "/warehouse/runsheets/create"},
        {"flow-step-3-second", "/admin/runsheet-visual-editor"},
        {"flow-step-4-main", "/warehouse"},
        {"flow-step-5-main", "/warehouse/settlement"},
        {"flow-step-6-main", "/warehouse/courier-returns"},
        {"flow-step-7-main", "/admin/returns"},
        {"flow-step-8-main", "/admin/merchant-settlement"},
        {"flow-step-8-second", "/admin/ledger"},
        {"flow-money-1", "/warehouse/settlement"},
        {"flow-money-2", "/admin/returns"},
        {"flow-money-3", "/admin/merchant-settlement"},
        {"flow-money-4", "/admin/ledger"},
        {"flow-settings-1", "/admin/awb-settings"},
        {"flow-settings-2", "/warehouse/couriers"},
        {"flow-settings-3", "/admin/whatsapp-settings"},
        {"flow-settings-4", "/admin/notifications"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Starting from "/" each time keeps a row from passing on the location left by the row
        // before: the first two tiles both lead to /warehouse. The clicks keep going to the same
        // page object, which the fixture holds whatever the router shows.
        router->go(u"/"_s);
        click(screen.get(), QString::fromLatin1(c.key));
        EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == QString::fromLatin1(c.route); }))
            << router->currentLocation().toStdString();
    }
    // Looks at all eight steps, so a second button that turns up on a step with a single route
    // fails as well as a missing one.
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        const bool two = step == 1 || step == 3 || step == 8;
        EXPECT_EQ(screen->findChild<QWidget*>(u"flow-step-%1-second"_s.arg(step)) != nullptr, two);
    }
}

TEST_F(OperationsFlowScreenTest, TheStatusGuideOpensOnTenArabicRowsWhateverTheLanguage) {
    backend.on("GET", flowPath).reply(200, R"({"data":{}})");
    // Set before the page opens, so its labels are built in English.
    ScopedLanguage english(u"en"_s);
    openPage();
    QWidget* guide = findByKey<QWidget>(screen.get(), u"flow-status-guide"_s);
    EXPECT_EQ(text(u"flow-status-title"_s), u"View all shipment statuses and definitions"_s);
    EXPECT_EQ(text(u"flow-section-lifecycle-title"_s), u"Shipment Lifecycle: Merchant to Settlement"_s);
    EXPECT_EQ(text(u"flow-step-1-title"_s), u"Create Shipment"_s);
    const QList<QWidget*> rows = guide->findChildren<QWidget*>(u"flow-status-row"_s);
    ASSERT_EQ(rows.size(), 10);
    // The rows exist from the start and are only folded away. Visibility is asked relative to the
    // guide, so the answer doesn't depend on the state of the widgets around it.
    EXPECT_FALSE(rows[0]->isVisibleTo(guide));
    click(guide, u"flow-status-expand-header"_s);
    EXPECT_TRUE(rows[0]->isVisibleTo(guide));
    // The titles above are English, yet the first and last row stay Arabic: the guide's rows don't
    // follow the language.
    EXPECT_EQ(findByKey<ThemedText>(rows[0], u"flow-status-state"_s)->text(), u"تم الإنشاء / لسه متستلمتش"_s);
    EXPECT_EQ(findByKey<ThemedText>(rows[9], u"flow-status-meaning"_s)->text(), u"اتقفلت ورجعت للتاجر"_s);
}

TEST_F(OperationsFlowScreenTest, GalleryImages) {
    // One failed count is listed so that the banner is part of the picture, next to tiles that
    // have values.
    backend.on("GET", flowPath)
        .reply(200, R"({"data":{"counts":{"pending_pickup":14,"in_warehouse":38,"out_for_delivery":22},"open_runsheets":6,
                       "awaiting_return_sheets":2,"open_returns":9,"pending_invoices":4,"metric_errors":["pending_invoices"]}})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme, language and direction are all in force before openPage, so the page is built
        // under the look it is pictured in.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        QApplication::setLayoutDirection(QString::fromLatin1(look.language) == u"ar"_s ? Qt::RightToLeft : Qt::LeftToRight);
        signIn(UserRole::admin);
        openPage();
        ASSERT_TRUE(waitUntil([&] { return banner() != nullptr; }));
        // Unfolds the guide first, so its rows are in the picture.
        click(screen.get(), u"flow-status-expand-header"_s);
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        // A fixed size gives the pictures of all looks the same dimensions, so they can be laid
        // side by side.
        screen->resize(1200, 2200);
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"operations_flow_"_s + QString::fromLatin1(look.name))));
        // Drops the page before the next turn changes the theme and language, so each look starts
        // from a new page.
        screen.reset();
    }
    // The theme belongs to the application and would otherwise carry over into tests that run
    // later in this process.
    applyThemeToApplication(AppTheme::lightTheme());
}
