/*
 * Runs the courier's whole workspace screen as a real widget and checks what it shows, sends and
 * opens. The active shipments come from a list the test owns, and every load of it is counted, so
 * a reload can be told from a mere repaint; the other data comes from a fake backend. The usual
 * path is to fill the list, open the screen, act through clicks or typing, wait for the result and
 * then read texts, opened links, toasts or recorded requests. Language, theme and the line-haul
 * switch are application-wide and are put back after use. The screen is destroyed before the
 * providers it reads from.
 */
#include "core/localization/line_haul.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/refresh_counters.h"
#include "core/services/offline_service.h"
#include "core/services/preference_store.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/iso_date_time.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier/data/services/courier_location_source.h"
#include "features/courier/data/stores/courier_nearest_first_preference.h"
#include "features/courier/presentation/day/courier_shipment_card.h"
#include "features/courier/presentation/day/courier_sync_status.h"
#include "features/courier/presentation/day/pending_courier_actions_sheet.h"
#include "features/courier/presentation/outcomes/courier_proof_dialog.h"
#include "features/courier/presentation/providers/courier_ordering_providers.h"
#include "features/courier/presentation/screens/courier_dashboard_screen.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/view/lazy_list.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/fake_connectivity.h"
#include "support/fake_link_opener.h"
#include "support/fake_location.h"
#include "support/gallery.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/manual_tickers.h"
#include "support/offline_queue_entries.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>

using namespace tarvo;

namespace {

using namespace std::chrono_literals;

// Extras are written over the defaults key by key, so {"customer_city":"Giza"} replaces Cairo
// while the status stays out for delivery.
Shipment courierShipment(const QString& id, const char* extra) {
    Json row = shipmentRow(id, R"({"status":"out_for_delivery","customer_city":"Cairo"})");
    // Kept in a variable because items() refers to the object it is called on; looping over a
    // temporary would leave that reference dangling.
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return Shipment::fromJson(row);
}

// A position source that never finds the courier: ordering stays in the base order.
class NoPosition : public CourierLocationSource {
public:
    // Ends at once with a failure and no request for permission, so the order of the cards never
    // depends on a position.
    QCoro::Task<CourierLocationResult> currentPositionIfPermitted() override {
        co_return CourierLocationResult::failed(CourierLocationIssue::unavailable);
    }
};

// A stored delivery in the shape the offline queue holds. The owner is a parameter because the
// queue belongs to the device and may contain actions of several couriers.
Json queuedAction(const QString& id, const QString& owner, const char* tracking) {
    return Json{{"id", id.toStdString()},
                {"type", "record_courier_delivery"},
                {"payload", {{"status", "delivered"}, {"trackingNumber", tracking}, {"shipmentId", "s1"}}},
                {"timestamp", "2026-03-02T09:00:00"},
                {"ownerUserId", owner.toStdString()},
                {"attemptCount", 0}};
}

// The workspace over the fake backend and the fake plug-ins, its active list handed over by the test (each
// load counted), its timers ticked and its life cycle reported by hand; courier "u1" is signed in.
class CourierDashboardTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    ManualTickers tickers;
    std::shared_ptr<AppLifecycle> lifecycle = std::make_shared<AppLifecycle>();
    // Declared before the store that keeps its file in it, so the store is closed before the
    // directory is removed.
    QTemporaryDir dir;
    PreferenceStore copies{dir.filePath(u"copies.sqlite"_s), 0ms};
    // What the next load will return. Changing it alters nothing on the screen until something
    // triggers a load.
    QList<Shipment> active;
    // Raised when a load gets past the gate, so a load still waiting there is not counted.
    int loads = 0;
    std::unique_ptr<test::Gate> firstLoad;  // when set, the first read waits for it
    // Declared before the screen, so that even without the explicit teardown the screen would be
    // destroyed first.
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<CourierDashboardScreen> screen;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // An empty queue and no stored ordering choice: anything left there would change the
        // pending count or the order of the cards.
        clearOfflineQueue(preferences());
        preferences().remove(courierNearestFirstKey);
        // The profile carries no on-duty flag, so the duty chip starts as offline.
        backend.on("GET", u"/api/v1/me"_s).reply(200, R"({"id":"u1","email":"u1@x.io","profile":{"role":"courier"}})");
        // An empty page of shipments; the test that needs a history row replaces this reply.
        backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[],"meta":{"total":0,"has_more":false}})");
        // The delivered count of 3 is what the day's figures show. Tests wait for that "3" as the
        // sign that the performance answer has arrived.
        backend.on("GET", u"/api/v1/couriers/me/performance"_s)
            .reply(200, R"({"data":{"counts":{"delivered":3},"money":{"cash_in_hand":120,"total_commission":30}}})");
        backend.on("GET", u"/api/v1/company/preferences"_s).reply(200, R"({"data":{"settings":{}}})");
        ShippingCompany company;
        company.id = u"c1"_s;
        company.name = u"Fast Courier"_s;
        auto cache = std::make_shared<const CourierActiveCache>(copies, [] { return QDateTime::currentDateTime(); });
        // The scope must exist before a screen is made, since the screen takes its providers from
        // it; the tests reach the same providers through the root container.
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            periodicTickerProvider.overrideWithValue(tickers.factory()),
            appLifecycleProvider.overrideWithValue(lifecycle),
            authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
            courierActiveCacheProvider.overrideWithValue(cache),
            courierLocationSourceProvider.overrideWithValue(std::make_shared<NoPosition>()),
            currentShippingCompanyProvider.overrideWithValue(std::optional<ShippingCompany>(company)),
            courierActiveShipmentsProvider.overrideWith([this](Ref& ref) -> QCoro::Task<QList<Shipment>> {
                // Watching the counter makes each bump of it run this load again.
                ref.watch(todayRefreshProvider);
                if (firstLoad) co_await *firstLoad;
                ++loads;
                co_return active;
            })});
    }
    void TearDown() override {
        // The order matters: the screen goes first, its posted events then run while the providers
        // are still there, and the scope follows.
        screen.reset();
        QApplication::processEvents();
        scope.reset();
        // A static switch, so a test that turns it on would otherwise change the menu for later
        // tests.
        LineHaul::set(false);
        ShipmentBackendTest::TearDown();
    }

    // Returns once the list has loaded and the day's block has been built. The performance figures
    // come on their own and may still be missing. A failed wait ends just this function, not the
    // test that called it.
    void open(int width = 1100) {
        screen = std::make_unique<CourierDashboardScreen>();
        screen->resize(width, 900);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return loads > 0 && screen->findChild<QWidget*>(u"courier-day-hero"_s); }));
    }
    // The active list's card for a row, brought into view.
    QWidget* activeCard(int row) const {
        auto* list = findByKey<LazyList>(screen.get(), u"courier-active-cards"_s);
        list->scrollToRow(row);
        return list->rowWidget(row);
    }
    QStringList cardIds() const {
        QStringList ids;
        // The cast is unchecked and relies on each row of this list being a shipment card.
        forEachRow(findByKey<LazyList>(screen.get(), u"courier-active-cards"_s),
                   [&](QWidget* card, int) { ids << static_cast<CourierShipmentCard*>(card)->shipment().id; });
        return ids;
    }
    QString textOf(const QString& key) { return findByKey<ThemedText>(screen.get(), key)->text(); }
    // False for a widget that does not exist as well as for a hidden one. Visibility is taken
    // relative to the screen, so a widget on a tab that is not selected counts as hidden.
    bool shown(const QString& key) {
        QWidget* widget = screen->findChild<QWidget*>(key);
        return widget && widget->isVisibleTo(screen.get());
    }
    // Empty when there is no toast. An earlier toast may still exist, so tests compare the text
    // instead of just checking that something is there.
    QString lastSnack() const {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    // Read from the menu's actions without opening it. The texts are in the current language and
    // in menu order.
    QStringList menuEntries() {
        auto* cluster = findByKey<AppActionCluster>(screen.get(), u"courier-more"_s);
        QStringList entries;
        for (QAction* action : cluster->overflowMenu()->actions()) entries << action->text();
        return entries;
    }
    void search(const QString& text) {
        typeText(findByKey<QLineEdit>(screen.get(), u"courier-search"_s), text, Typing::replace);
        QApplication::processEvents();  // a rebuilt region shows its new content a turn later
    }
};

}  // namespace

TEST_F(CourierDashboardTest, TheActiveTabShowsTheNextStopTheDayAndTheCardsInTheBaseOrder) {
    // Handed over as b, a and expected as a, b, so the screen must sort and not just keep the
    // order of the load.
    active = {courierShipment(u"b"_s, R"({"customer_city":"Giza","admin_notes":" Call first "})"),
              courierShipment(u"a"_s, R"({"customer_latitude":30.1,"customer_longitude":31.2})")};
    open();
    EXPECT_EQ(cardIds(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_TRUE(shown(u"courier-next-stop-card"_s));
    EXPECT_TRUE(shown(u"courier-search-row"_s));
    EXPECT_FALSE(shown(u"courier-empty-list"_s));
    EXPECT_EQ(textOf(u"courier-list-count-text"_s), u"2"_s);
    // The note is trimmed and gets its waybill in front, so the courier knows which stop it
    // belongs to.
    EXPECT_EQ(textOf(u"courier-day-alert-text"_s), u"AWB-b: Call first"_s);
    EXPECT_EQ(textOf(u"courier-company-name"_s), u"Fast Courier"_s);
    // This value comes from the performance request, which is separate from the shipments, hence
    // the wait.
    ASSERT_TRUE(waitUntil([&] { return textOf(u"courier-day-done-value"_s) == u"3"_s; }));
    EXPECT_TRUE(findByKey<PaintedButton>(screen.get(), u"courier-start-route"_s)->isEnabled());
}

TEST_F(CourierDashboardTest, QuickSearchNormalisesDigitsAndSaysWhenNothingMatches) {
    active = {courierShipment(u"a"_s, R"({"customer_phone":"01012345678"})"),
              courierShipment(u"b"_s, R"({"customer_phone":"0122","tracking_number":"TRK-778"})")};
    open();
    EXPECT_FALSE(shown(u"courier-search-clear"_s));
    // The count reads matches/total while a query is set, such as "1/2", and falls back to the
    // plain total "2" without one.
    struct Case {
        QString typed;
        QStringList ids;
        QString count;
    } cases[] = {
        {u"٠١٠١٢"_s, {u"a"_s}, u"1/2"_s},    // Arabic-Indic digits find an ASCII phone
        {u"  trk-778 "_s, {u"b"_s}, u"1/2"_s},  // trimmed, any case
        {u"Mona"_s, {u"a"_s, u"b"_s}, u"2/2"_s},
        {u"nobody"_s, {}, u"0/2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        search(c.typed);
        // The text changes first and the cards follow, so the list is awaited; on a timeout the
        // ids actually found are printed.
        EXPECT_TRUE(waitUntil([&] { return cardIds() == c.ids; })) << cardIds().join(u',').toStdString();
        EXPECT_EQ(textOf(u"courier-list-count-text"_s), c.count);
        EXPECT_TRUE(shown(u"courier-search-clear"_s));
    }
    // The last case left "nobody" in the field, so the notice for no match must be showing now.
    EXPECT_TRUE(waitUntil([&] { return shown(u"courier-no-match"_s); }));
    click(screen.get(), u"courier-search-clear"_s);
    EXPECT_TRUE(waitUntil([&] { return cardIds() == QStringList{u"a"_s, u"b"_s}; }));
    EXPECT_FALSE(shown(u"courier-search-clear"_s));
    EXPECT_EQ(textOf(u"courier-list-count-text"_s), u"2"_s);

    // The list shrinking to one while a query is set keeps the field, so the query can be cleared, and
    // the search text and the selected tab survive the reload.
    search(u"TRK"_s);
    // Leaving the active tab before the reload shows that the reload does not jump back to it.
    screen->selectTab(CourierDashboardScreen::alerts);
    active = {courierShipment(u"b"_s, R"({"tracking_number":"TRK-778"})")};
    rootContainer().read(todayRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] { return cardIds() == QStringList{u"b"_s}; }));
    // Asks for the row's own hidden flag: the active tab is not selected here, so a visibility
    // check would be false even for a row that was kept.
    EXPECT_FALSE(findByKey(screen.get(), u"courier-search-row"_s)->isHidden());
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"courier-search"_s)->text(), u"TRK"_s);
    EXPECT_EQ(screen->tabIndex(), CourierDashboardScreen::alerts);
}

TEST_F(CourierDashboardTest, TheFirstLoadSaysWhatIsLoadingInABoxInEitherLanguage) {
    // Stays closed through both languages, so the list cannot arrive and replace the loading box.
    firstLoad = std::make_unique<test::Gate>();
    for (const auto& [language, title, detail] :
         {std::tuple{"ar", u"جاري تجهيز خط السير..."_s, u"استنى شوية، شحنات النهارده بتتحمل"_s},
          std::tuple{"en", u"Loading Route..."_s, u"Fetching assigned deliveries for today"_s}}) {
        SCOPED_TRACE(language);
        // This name hides the fixture's shown() helper inside the loop, which is why visibility is
        // asked of the widget directly below.
        ScopedLanguage shown(QString::fromLatin1(language));
        // Built by hand, because open() waits for a finished load and none can finish while the
        // gate is closed.
        screen = std::make_unique<CourierDashboardScreen>();
        screen->resize(1100, 900);
        screen->show();
        QApplication::processEvents();
        EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_loading_message"_s)->text(), title);
        auto* second = findByKey<ClampedText>(screen.get(), u"app_loading_detail"_s);
        EXPECT_EQ(second->text(), detail);
        EXPECT_TRUE(second->isVisibleTo(screen.get()));
        EXPECT_EQ(findByKey(screen.get(), u"app_loading_box"_s)->width(), 240);
        // Destroyed while its language is still in force, so the next pass builds its texts from
        // nothing.
        screen.reset();
    }
    // Lets the waiting loads finish before the fixture takes the providers apart.
    firstLoad->open();
}

TEST_F(CourierDashboardTest, WithNoShipmentsThereIsNoNextStopNoSearchAndTheEmptyNotices) {
    open();
    EXPECT_FALSE(shown(u"courier-next-stop-card"_s));
    EXPECT_FALSE(shown(u"courier-search-row"_s));
    EXPECT_TRUE(shown(u"courier-empty-list"_s));
    // The button stays visible but disabled, and the hint row beside it gives the reason.
    EXPECT_FALSE(findByKey<PaintedButton>(screen.get(), u"courier-start-route"_s)->isEnabled());
    EXPECT_TRUE(shown(u"courier-start-route-hint-row"_s));
    screen->selectTab(CourierDashboardScreen::route);
    EXPECT_TRUE(shown(u"courier-route-empty"_s));
    screen->selectTab(CourierDashboardScreen::alerts);
    EXPECT_TRUE(shown(u"courier-alerts-empty"_s));
}

TEST_F(CourierDashboardTest, TheTickReloadsOnlyWhileTheWorkspaceIsOnTopInFrontAndUncovered) {
    active = {courierShipment(u"a"_s, "{}")};
    open();
    // Later counts are relative to this one, so the test does not depend on how many loads opening
    // takes.
    const int first = loads;
    tickers.tick();
    ASSERT_TRUE(waitUntil([&] { return loads == first + 1; }));

    lifecycle->report(AppLifecycleState::inactive);
    // Ignored while the application is inactive: if it did load, the count would pass first + 2
    // after the return.
    tickers.tick();
    lifecycle->report(AppLifecycleState::resumed);  // the return itself reloads at once
    ASSERT_TRUE(waitUntil([&] { return loads == first + 2; }));

    // Found by its English text, so the test depends on the interface being in English; the check
    // for null below catches a renamed entry.
    QAction* guideEntry = nullptr;
    for (QAction* action : findByKey<AppActionCluster>(screen.get(), u"courier-more"_s)->overflowMenu()->actions())
        if (action->text() == u"Operations Guide"_s) guideEntry = action;
    ASSERT_NE(guideEntry, nullptr);
    guideEntry->trigger();
    AppDialog* guide = waitForOpenDialog(*screen);
    ASSERT_NE(guide, nullptr);
    // The dialog covers the workspace, so this tick must not load.
    tickers.tick();
    QApplication::processEvents();
    guide->dismiss();
    // The dialog has to be really gone, or it would still cover the workspace in the steps that
    // follow.
    ASSERT_TRUE(waitUntil([&] { return !guide->isVisible(); }));

    screen->hide();  // a page pushed over it
    tickers.tick();
    screen->show();
    QApplication::processEvents();
    // One check for two ignored ticks, the one under the dialog and the one while hidden. It also
    // shows that being shown again does not load by itself.
    EXPECT_EQ(loads, first + 2);
    // The same tick works again once nothing covers the screen, so the timer was passed over and
    // not stopped for good.
    tickers.tick();
    ASSERT_TRUE(waitUntil([&] { return loads == first + 3; }));
    EXPECT_EQ(tickers.activePeriod(), 30s);
}

TEST_F(CourierDashboardTest, TheTabsListsKeepTheirScrollPositionAndFocusAcrossTicksADutySwitchAndAnOutcome) {
    QList<Shipment> day;  // each load takes the list handed over, so it is handed over again each time
    // Ids are padded, s00 to s39, so their text order is their number order. Forty rows are meant
    // to make each list longer than the window, which the check for a scroll above zero confirms.
    for (int n = 0; n < 40; ++n)
        day << courierShipment(u"s%1"_s.arg(n, 2, 10, QChar(u'0')), R"({"admin_notes":"Ring twice, then call"})");
    active = day;
    backend.on("POST", u"/api/v1/courier/offline"_s).reply(200, "{}");
    // The duty switch below therefore fails and is marked offline at the backend: it still changes
    // the screen, but starts no tracking.
    platform.location().setServiceEnabled(false);
    open();
    // Qt gives keyboard focus to widgets of the active window only, so without this the focus
    // checks would have nothing to find.
    QApplication::setActiveWindow(screen.get());
    const auto settle = [] {
        // One layout pass can post another, so a single turn of the event loop is not enough for
        // the positions to come to rest.
        for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();
    };
    const struct {
        const char* name;
        std::function<void()> reload;
    } reloads[] = {
        {"the 30-second tick", [&] { tickers.tick(); }},
        {"a Today bump", [] { rootContainer().read(todayRefreshProvider.notifier()).bump(); }},
        {"a duty switch", [&] { waitForTask(screen->toggleOnline(true)); }},
        {"a recorded outcome: the delivered shipment leaves the list",
         [&] {
             // The last row is taken, below the middle where the list is scrolled to, so the rows
             // in view have no reason to move.
             day.removeLast();
             active = day;
             rootContainer().invalidate(courierActiveShipmentsProvider);
         }},
    };
    const struct {
        CourierDashboardScreen::Tab tab;
        const char* list;
    } tabs[] = {{CourierDashboardScreen::active, "courier-active-cards"},
                {CourierDashboardScreen::route, "courier-route-stops"},
                {CourierDashboardScreen::alerts, "courier-alert-rows"}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.list);
        screen->selectTab(tab.tab);
        settle();
        auto* list = findByKey<LazyList>(screen.get(), QString::fromLatin1(tab.list));
        QScrollArea* area = nullptr;
        // Climbs to the nearest scroll area around the list, since it is the surrounding area that
        // scrolls and not the list itself.
        for (QWidget* up = list->parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QScrollArea*>(up);
        ASSERT_NE(area, nullptr);
        // Halfway down, so that a jump to the top as well as to the bottom would show. The range
        // still covers this offset after one row is lost.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        settle();
        const QList<QWidget*> inView = list->shownRows();
        ASSERT_FALSE(inView.isEmpty());
        // The shown rows are widgets without their index, so the index is found by comparing them
        // with each row's widget. The middle one is used as it is least likely to be cut by an
        // edge and scroll when focused.
        int middle = -1;
        for (int index = 0; index < list->model()->count() && middle < 0; ++index)
            if (list->rowWidget(index) == inView[inView.size() / 2]) middle = index;
        list->focusRow(middle);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && list->isAncestorOf(focus));
        // The key names the shipment, so the later check notices if the same row number has come
        // to stand for another one.
        const QString item = list->model()->key(middle);
        settle();
        // Read after focusing, because giving a row the focus may itself scroll the area.
        const int scrolled = area->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);
        for (const auto& reload : reloads) {
            SCOPED_TRACE(reload.name);
            const int before = loads;
            active = day;
            reload.reload();
            // The result is ignored on purpose: the duty switch never raises the count, so for it
            // the wait runs its full 500 ms.
            waitUntil([&] { return loads > before; }, std::chrono::milliseconds(500));  // a duty switch reads nothing
            settle();
            EXPECT_EQ(area->verticalScrollBar()->value(), scrolled) << "a list scrolled down stays where it was";
            // Compares the widget itself, so a row that was destroyed and built again with the
            // same content would fail.
            EXPECT_EQ(QApplication::focusWidget(), focus) << "the row is updated in place and keeps the focus";
            EXPECT_EQ(list->model()->key(list->currentRow()), item);
        }
        // The outcome step removed s39; putting it back gives the next tab forty rows again.
        day << courierShipment(u"s39"_s, R"({"admin_notes":"Ring twice, then call"})");
    }
}

TEST_F(CourierDashboardTest, AConnectionThatReturnsSyncsQuietlyAndNoConnectionDoesNothing) {
    open();
    const int first = loads;
    platform.connectivity().setKinds({ConnectionKind::none});
    QApplication::processEvents();
    // Losing the connection is also a change, and it must neither start a pass nor read the list.
    EXPECT_FALSE(screen->isSyncing());
    EXPECT_EQ(loads, first);
    platform.connectivity().setKinds({ConnectionKind::mobile});
    // Waits for the end of the pass as well as the load, so that a message shown at the end would
    // be caught by the next check.
    ASSERT_TRUE(waitUntil([&] { return loads == first + 1 && !screen->isSyncing(); }));  // the list read again
    // A pass nobody asked for stays silent when there was nothing to send.
    EXPECT_EQ(lastSnack(), QString());
}

TEST_F(CourierDashboardTest, TheMenuOffersSyncOrThePendingActionsWithTheirCountAndSacksOnlyInLineHaul) {
    open();
    ASSERT_TRUE(waitUntil([&] { return menuEntries().contains(u"Sync Shipments"_s); }));
    // With nothing queued the badge does not exist at all, so it is looked up without requiring
    // it.
    EXPECT_EQ(screen->findChild<QWidget*>(u"courier-more-badge"_s), nullptr);
    EXPECT_FALSE(menuEntries().contains(u"Sacks"_s));
    EXPECT_EQ(menuEntries(), (QStringList{u"System Guide"_s, u"Sync Shipments"_s, u"Custody & Wallet"_s, u"Operations Guide"_s,
                                          u"Change password"_s, u"Privacy Policy"_s, u"Sign Out"_s}));

    const OfflineService queue;
    // Queued after the screen was opened and straight through the service, so the pending list
    // must be invalidated before the screen can know of them.
    for (const char* id : {"q1", "q2", "q3"}) waitForTask(queue.cacheAction(queuedAction(QString::fromLatin1(id), u"u1"_s, "AWB-1")));
    rootContainer().invalidate(pendingCourierActionsProvider);
    LineHaul::set(true);
    // The count takes over the place of "Sync Shipments"; waiting for it also gives the line-haul
    // switch time to reach the menu.
    ASSERT_TRUE(waitUntil([&] { return menuEntries().contains(u"Pending Actions (3)"_s); }));
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"courier-more-badge-text"_s)->text(), u"3"_s);
    EXPECT_TRUE(menuEntries().contains(u"Sacks"_s));
}

TEST_F(CourierDashboardTest, TheSyncSlotCountsOnlyThisCouriersActionsAndSaysHowAPassWent) {
    // Two of this courier's actions and one of another courier who used the device before.
    for (const auto& [id, owner] : {std::pair{"mine-1", "u1"}, std::pair{"theirs", "u9"}, std::pair{"mine-2", "u1"}})
        preferences().appendEntry(OfflineService::storageKey,
                                  QString::fromStdString(queuedAction(QString::fromLatin1(id), QString::fromLatin1(owner), "AWB-7").dump()));
    open();
    ASSERT_TRUE(waitUntil([&] { return shown(u"courier-pending-banner"_s); }));
    EXPECT_EQ(textOf(u"courier-pending-banner-text"_s), u"2 Pending Offline Actions Saved on Device"_s);

    platform.connectivity().setKinds({ConnectionKind::none});
    click(screen.get(), u"courier-pending-sync"_s);
    // A toast alone could appear while the pass is still running, so the end of the pass is
    // awaited too.
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty() && !screen->isSyncing(); }));
    EXPECT_EQ(lastSnack(), u"No internet connection. 2 actions are safely queued on device."_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"courier-pending-banner"_s); }));
    // The raw queue still has all three entries: a pass without a connection removes nothing, and
    // the other courier's action stays although it is not counted.
    EXPECT_EQ(offlineQueueTexts(preferences()).size(), 3);

    click(screen.get(), u"courier-pending-open"_s);
    AppDialog* sheet = waitForOpenDialog(*screen);
    ASSERT_NE(sheet, nullptr);
    auto* centre = findByKey<PendingCourierActionsSheet>(sheet, u"pending-courier-actions-sheet"_s);
    // The sheet fills after it opens, and it too leaves out the action of "u9".
    ASSERT_TRUE(waitUntil([&] { return centre->actions().size() == 2; }));
    EXPECT_EQ(centre->actions()[0].id, u"mine-1"_s);
    EXPECT_EQ(centre->actions()[1].id, u"mine-2"_s);
    EXPECT_EQ(findByKey<ThemedText>(sheet, u"courier-sync-center-subtitle"_s)->text(), u"2 offline actions queued on device"_s);
    sheet->dismiss();
}

TEST_F(CourierDashboardTest, WithNothingQueuedTheChipShowsAndTheMenusSyncSaysAllIsUpToDate) {
    open();
    ASSERT_TRUE(waitUntil([&] { return shown(u"courier-sync-status-chip"_s); }));
    EXPECT_EQ(findByKey<CourierSyncStatusChip>(screen.get(), u"courier-sync-status-chip"_s)->text(), u"All updates uploaded"_s);
    // Asked for by the courier, so it answers even with nothing to send, unlike the pass after a
    // returning connection.
    waitForTask(screen->syncPendingActions(true));
    EXPECT_EQ(lastSnack(), u"Shipments are up to date with no pending actions"_s);
}

TEST_F(CourierDashboardTest, SwitchingOnWithoutLocationShowsTheLocationMessageAndKeepsTheSwitchOff) {
    // A start that fails still tells the backend the courier is offline, so that request needs a
    // reply.
    backend.on("POST", u"/api/v1/courier/offline"_s).reply(200, "{}");
    platform.location().setServiceEnabled(false);
    open();
    waitForTask(screen->toggleOnline(true));
    EXPECT_EQ(lastSnack(), u"Unable to start location tracking. Please enable GPS and grant location permission."_s);
    // The chip follows the state and may change a turn after the toast, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return textOf(u"courier-online-chip-label"_s) == u"Offline"_s; }));
}

TEST_F(CourierDashboardTest, TheReportRangeKeepsItsStartBeforeItsEnd) {
    open();
    // Days are counted from whatever start the screen chose, so the test does not depend on
    // today's date. The range opens seven days long.
    const QDate start = screen->reportStart();
    EXPECT_EQ(screen->reportEnd(), start.addDays(7));
    // Day 10 lies past the end at day 7, so the end is pulled along to day 10.
    screen->setReportStart(start.addDays(10));
    EXPECT_EQ(screen->reportEnd(), start.addDays(10));
    // Day 2 lies before the start at day 10, so this time the start moves back. The side just set
    // wins, and a range of a single day is allowed.
    screen->setReportEnd(start.addDays(2));
    EXPECT_EQ(screen->reportStart(), start.addDays(2));
    EXPECT_EQ(screen->reportEnd(), start.addDays(2));
}

TEST_F(CourierDashboardTest, CardActionsCallAndOpenTheMapAndALinkThatCannotOpenSaysSo) {
    // The phone has Arabic-Indic digits and a space. A dialler needs plain ones, so it must come
    // out as tel:010123.
    active = {courierShipment(u"a"_s, R"({"customer_phone":"٠١٠ ١٢٣","customer_address":"12 Nile St","customer_city":"Giza"})")};
    open();
    QWidget* card = activeCard(0);
    click(card, u"courier-card-call"_s);
    click(card, u"courier-card-map"_s);
    ASSERT_EQ(platform.linkOpener().openedUrls().size(), 2);
    EXPECT_EQ(platform.linkOpener().openedUrls()[0].toString(), u"tel:010123"_s);
    // Compared in encoded form: without coordinates the address and city are joined with a comma,
    // which must appear as %2C and the spaces as %20.
    EXPECT_EQ(platform.linkOpener().openedUrls()[1].toString(QUrl::FullyEncoded),
              u"https://www.google.com/maps/search/?api=1&query=12%20Nile%20St%2C%20Giza"_s);
    // Still "phone" after the map was opened, so looking up the address does not count as contact.
    EXPECT_EQ(screen->lastContact(u"a"_s)->second, u"phone"_s);
    // From here on the device refuses links, which must lead to a message instead of nothing
    // happening.
    platform.linkOpener().setOpens(false);
    click(card, u"courier-card-map"_s);
    EXPECT_EQ(lastSnack(), u"Unable to open the requested application on this device"_s);
}

TEST_F(CourierDashboardTest, AScannedWaybillOpensItsSheetAndAnUnknownOneSaysItIsNotInTheDeliveries) {
    active = {courierShipment(u"a"_s, R"({"tracking_number":"AWB-77","allow_partial_delivery":false})")};
    open();
    // Types the code and presses Return, as a keyboard-style scanner would. A failed check in here
    // ends only this lambda, not the test.
    const auto scan = [&](const QString& typed) {
        QTest::mouseClick(findByKey<AppIconButton>(screen.get(), u"courier-top-scan"_s), Qt::LeftButton);
        AppDialog* scanner = waitForOpenDialog(*screen->window());
        ASSERT_NE(scanner, nullptr);
        QLineEdit* field = scanner->findChild<QLineEdit*>(u"courier-scan-manual"_s);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    };
    scan(u"awb-77"_s);  // no case folding
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Waybill awb-77 is not in your active deliveries"_s; }));

    // Spaces around the code are dropped, although its letters must match exactly.
    scan(u"  AWB-77 "_s);
    QWidget* sheet = nullptr;
    // The predicate also stores the sheet it finds, so the steps below use the one that was seen
    // visible.
    ASSERT_TRUE(waitUntil([&] { return (sheet = screen->window()->findChild<QWidget*>(u"courier-scanned-sheet"_s)) && sheet->isVisible(); }));
    // The shipment forbids partial delivery, so the button is left out instead of being disabled.
    EXPECT_EQ(sheet->findChild<QWidget*>(u"courier-scanned-partial"_s), nullptr);
    // Not delivered closes the sheet and opens the problem sheet over the workspace.
    QTest::mouseClick(sheet->findChild<PaintedButton*>(u"courier-scanned-not-delivered"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        QWidget* problem = screen->window()->findChild<QWidget*>(u"courier-problem-sheet"_s);
        return problem && problem->isVisible();
    }));
    // A closed sheet may already be deleted or may still exist hidden; both count as closed.
    EXPECT_TRUE(waitUntil([&] {
        QWidget* closed = screen->window()->findChild<QWidget*>(u"courier-scanned-sheet"_s);
        return !closed || !closed->isVisible();
    }));
    // Scanning and opening sheets is not contact, so nothing may be logged for this shipment.
    EXPECT_FALSE(screen->lastContact(u"a"_s));
}

TEST_F(CourierDashboardTest, ACardsWhatsAppLogsTheContactAndOpensTheChosenMessageForTheInternationalNumber) {
    active = {courierShipment(u"a"_s, R"({"customer_phone":"0100 123 4567","tracking_number":"AWB-9"})")};
    open();
    QWidget* card = activeCard(0);
    click(card, u"courier-card-whatsapp"_s);
    // Logged by the click on the card itself, before any template has been chosen.
    EXPECT_EQ(screen->lastContact(u"a"_s)->second, u"whatsapp"_s);
    AppDialog* templates = waitForOpenDialog(*screen->window());
    ASSERT_NE(templates, nullptr);
    // Templates are numbered from one, so number 3 is the third message, the one about a failed
    // call.
    QWidget* third = templates->findChild<QWidget*>(u"courier-whatsapp-template-3"_s);
    ASSERT_NE(third, nullptr);
    QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !platform.linkOpener().openedUrls().isEmpty(); }));
    const QUrl link = platform.linkOpener().openedUrls().first();
    // The local number 0100 123 4567 loses its leading zero and its spaces and gets 20 in front.
    EXPECT_EQ(link.host() + link.path(), u"wa.me/201001234567"_s);
    EXPECT_EQ(QUrlQuery(link).queryItemValue(u"text"_s, QUrl::FullyDecoded),
              u"We tried reaching you by phone regarding shipment (AWB-9). Please reply with a convenient delivery time."_s);
}

TEST_F(CourierDashboardTest, NotDeliveredFromACardRecordsTheReasonWithTheLoggedCallAndSaysItWasSaved) {
    backend.on("POST", "/api/v1/shipments/a/delivery").reply(200, "{}");
    active = {courierShipment(u"a"_s, R"({"customer_phone":"01001234567"})")};
    open();
    QWidget* card = activeCard(0);
    click(card, u"courier-card-call"_s);
    // Kept from the screen's log, so the request can be compared with the exact moment recorded
    // there.
    const QDateTime called = screen->lastContact(u"a"_s)->first;
    click(card, u"courier-card-not-delivered"_s);
    AppDialog* sheet = waitForOpenDialog(*screen->window());
    ASSERT_NE(sheet, nullptr);
    QWidget* noAnswer = sheet->findChild<QWidget*>(u"courier-problem-option-noAnswer"_s);
    ASSERT_NE(noAnswer, nullptr);
    QTest::mouseClick(noAnswer, Qt::LeftButton, {}, noAnswer->rect().center());
    // This part appears after an option is chosen, and it shows that the sheet was given the
    // earlier call.
    ASSERT_TRUE(waitUntil([&] { return sheet->findChild<QWidget*>(u"courier-problem-contact-logged"_s) != nullptr; }));
    QTest::mouseClick(sheet->findChild<PaintedButton*>(u"courier-problem-confirm"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Operation saved successfully"_s; }));
    const QList<RecordedRequest> sent = backend.requestsTo("POST", u"/api/v1/shipments/a/delivery"_s);
    ASSERT_EQ(sent.size(), 1);
    const Json body = jsonOf(sent.first().body);
    // No answer means another attempt, so the shipment is rescheduled and not returned, with
    // nothing collected.
    EXPECT_EQ(body["status"], "rescheduled");
    EXPECT_EQ(body["collected_amount"], 0);
    EXPECT_EQ(body["collection_method"], "cash");
    EXPECT_EQ(body["failure_reason"], "Consignee did not answer");
    EXPECT_EQ(body["call_channel"], "phone");
    // The call is logged in local time and sent in UTC, so the same conversion is applied before
    // comparing.
    EXPECT_EQ(body["call_logged_at"].get<QString>(), isoDateTimeText(called.toUTC()));
    // Fields without content are left out of the body, not sent as empty text.
    EXPECT_FALSE(body.contains("recipient_name"));
    EXPECT_FALSE(body.contains("notes"));
}

TEST_F(CourierDashboardTest, TheFastSheetAndTheProblemSheetHandOverToTheProofDialogWithWhatTheyKnow) {
    active = {courierShipment(u"a"_s, R"({"amount_to_collect":120})")};
    open();
    QWidget* card = activeCard(0);
    // Picks a visible proof dialog, as a dismissed one may still be among the children. It uses
    // EXPECT because it returns a value, so callers check for null themselves.
    const auto openProof = [&]() -> CourierProofDialog* {
        CourierProofDialog* proof = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (CourierProofDialog* shown : screen->window()->findChildren<CourierProofDialog*>())
                if (shown->isVisible()) proof = shown;
            return proof != nullptr;
        }));
        return proof;
    };
    click(card, u"courier-card-delivered"_s);
    AppDialog* fast = waitForOpenDialog(*screen->window());
    ASSERT_NE(fast, nullptr);
    QTest::mouseClick(fast->findChild<PaintedButton*>(u"courier-fast-adjust"_s), Qt::LeftButton);
    CourierProofDialog* proof = openProof();
    ASSERT_NE(proof, nullptr);
    EXPECT_EQ(proof->status(), ShipmentStatus::delivered);
    // The amount due of 120 is filled in with two decimals, so the courier corrects it instead of
    // typing it all.
    EXPECT_EQ(proof->findChild<QLineEdit*>(u"courier-proof-amount"_s)->text(), u"120.00"_s);
    // The dialog may be deleted once dismissed; this pointer turns null then, where a plain one
    // would dangle.
    const QPointer<CourierProofDialog> adjusted(proof);
    AppDialog::dismissHolding(proof);
    // The first dialog has to be gone before the next part, or openProof could return it in place
    // of the new one.
    ASSERT_TRUE(waitUntil([&] { return !adjusted || !adjusted->isVisible(); }));

    click(card, u"courier-card-not-delivered"_s);
    AppDialog* problem = waitForOpenDialog(*screen->window());
    ASSERT_NE(problem, nullptr);
    QWidget* refused = problem->findChild<QWidget*>(u"courier-problem-option-refused"_s);
    QTest::mouseClick(refused, Qt::LeftButton, {}, refused->rect().center());
    // The button for the full form appears only after a reason has been picked, so it is awaited
    // before the click.
    ASSERT_TRUE(waitUntil([&] { return problem->findChild<PaintedButton*>(u"courier-problem-full-form"_s) != nullptr; }));
    QTest::mouseClick(problem->findChild<PaintedButton*>(u"courier-problem-full-form"_s), Qt::LeftButton);
    proof = openProof();
    ASSERT_NE(proof, nullptr);
    // A refusal maps to a return, unlike no answer, which reschedules; the chosen reason arrives
    // as ready text.
    EXPECT_EQ(proof->status(), ShipmentStatus::returned);
    EXPECT_EQ(proof->findChild<QPlainTextEdit*>(u"courier-proof-reason"_s)->toPlainText(), u"Consignee refused delivery"_s);
    AppDialog::dismissHolding(proof);
}

// Long notes and addresses wrap onto as many lines as they need: the next stop's notes, the day's alert
// strip, the cards of today and of the history, and every row of the alerts tab.
TEST_F(CourierDashboardTest, NoTextIsCutOnAnyTabInEitherLanguageAtEitherWidth) {
    // Adjacent literals join into one JSON object, which is used for an active card and for the
    // history row alike.
    const char* longNotes =
        R"({"admin_notes":"اتصل بالعميل قبل الوصول بنص ساعة، البوابة التانية من ناحية الشارع الجانبي والعمارة اللي جنب الصيدلية",)"
        R"("customer_address":"12 شارع التحرير، الدور الخامس، شقة 14، جنب محطة المترو وقدام البنك الأهلي","customer_area":"الدقي"})";
    active = {
        courierShipment(u"a"_s, longNotes),
        courierShipment(
            u"b"_s,
            R"({"admin_notes":"Call the consignee half an hour before arriving; the second gate faces the side street","customer_address":"12 Tahrir Street, fifth floor, flat 14, next to the metro station"})")};
    Json finished = shipmentRow(u"h1"_s, R"({"status":"delivered"})");
    const Json noteFields = Json::parse(longNotes);
    // The long texts are added to a delivered row, so the history cards are tested with the same
    // lengths.
    for (const auto& [key, value] : noteFields.items()) finished[key] = value;
    // Replies are used in order, so the empty page from the setup has to be cleared or it would
    // answer first.
    backend.on("GET", u"/api/v1/shipments"_s)
        .clear()
        .reply(200, QByteArray::fromStdString(
                        Json{{"data", Json::array({finished})}, {"meta", {{"total", 1}, {"has_more", false}}}}.dump()));
    for (const char* language : {"ar", "en"})
        for (const int width : {1100, 380}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            ScopedLanguage shown(QString::fromLatin1(language));
            open(width);
            for (const CourierDashboardScreen::Tab tab :
                 {CourierDashboardScreen::active, CourierDashboardScreen::history, CourierDashboardScreen::alerts}) {
                screen->selectTab(tab);
                // The history is read when needed and not with the active list, so its first card
                // must exist before anything is measured.
                if (tab == CourierDashboardScreen::history)
                    ASSERT_TRUE(waitUntil([&] { return !screen->findChildren<CourierShipmentCard*>().isEmpty(); }));
                // The lazy lists lay out the rows they show on the next turn of the loop, as a real window does.
                QCoreApplication::processEvents();
                ASSERT_TRUE(grabToPng(screen.get(), galleryImagePath(u"courier_cut_check"_s)));
                // Only the selected page is examined, since pages behind it have not been laid out
                // at this size.
                const QStringList cut =
                    cutTexts(screen->findChild<QStackedWidget*>(u"courier-tabs"_s)->currentWidget());
                EXPECT_TRUE(cut.isEmpty()) << "tab " << int(tab) << ": " << cut.join(u"; "_s).toStdString();
            }
            // The next pass changes language or width and must build the screen from the
            // beginning.
            screen.reset();
        }
}

// Texts and amounts made from data follow each switch at once: none is left in the language before it.
TEST_F(CourierDashboardTest, ALanguageSwitchRemakesTheTextsAndAmountsMadeFromData) {
    active = {courierShipment(u"a"_s, R"({"admin_notes":"Ring twice","amount_to_collect":250})"),
              courierShipment(u"b"_s, "{}")};
    // Opened in Arabic, so the switch to English below is one.
    ScopedLanguage::set(u"ar"_s);
    open();
    // What a screen reader says of the duty chip.
    const auto chipName = [&] {
        // Asks the accessibility interface and not the label, because the spoken name is set
        // separately and could stay in the old language unnoticed.
        QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(findByKey(screen.get(), u"courier-online-chip"_s));
        return chip ? chip->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(chipName(), u"غير متصل"_s);
    // The day's figures must be on the screen before switching, or their texts would be made in
    // the new language and prove nothing.
    ASSERT_TRUE(waitUntil([&] { return textOf(u"courier-day-done-value"_s) == u"3"_s; }));
    {
        // Ends with this block, which switches back to Arabic and gives the test its second change
        // of language.
        ScopedLanguage english(u"en"_s);
        QApplication::processEvents();
        // The shipment data here holds no Arabic, so outside the language switcher any Arabic
        // letter is a text that was not made again.
        QStringList arabic;
        for (const QString& text : shownTexts(screen.get()))
            if (holdsArabicLetter(text) && !text.startsWith(u"language-switcher"_s)) arabic << text;
        EXPECT_TRUE(arabic.isEmpty()) << arabic.join(u" | "_s).toStdString();
        EXPECT_EQ(findByKey<AppActionCluster>(screen.get(), u"courier-more"_s)->overflowButton()->accessibleName(),
                  u"More"_s);
        EXPECT_EQ(chipName(), u"Offline"_s);
    }
    QApplication::processEvents();
    EXPECT_EQ(chipName(), u"غير متصل"_s);
    // The reverse check looks for known phrases, since Latin letters alone prove nothing: data
    // such as the note "Ring twice" and the waybills stays as it is in Arabic.
    QStringList english;
    for (const QString& text : shownTexts(screen.get()))
        if (text.startsWith(u"language-switcher"_s))
            continue;
        else if (text.contains(u"Remaining on route"_s) || text.contains(u"EGP"_s) ||
                 text.contains(u"Today's commission"_s) || text.contains(u"All updates"_s))
            english << text;
    EXPECT_TRUE(english.isEmpty()) << english.join(u" | "_s).toStdString();
}

TEST_F(CourierDashboardTest, GalleryImages) {
    // The two shipments differ on purpose, so one picture shows a card with a position, a note and
    // partial delivery beside one with earlier attempts.
    active = {courierShipment(u"a"_s, R"({"customer_latitude":30.1,"customer_longitude":31.2,"amount_to_collect":250,
                                          "admin_notes":"Fragile","allow_partial_delivery":true})"),
              courierShipment(u"b"_s, R"({"customer_city":"Giza","customer_area":"Dokki","delivery_attempt_count":2})")};
    for (const GalleryLook& look : galleryLooks) {
        for (const int width : {1280, 400}) {
            SCOPED_TRACE(std::string(look.name) + " " + std::to_string(width));
            // Set before the screen is built, so its widgets take their colours and fonts from
            // this look from the start.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            open(width);
            // Otherwise the pictures could show the day's figures still empty, depending on
            // timing.
            ASSERT_TRUE(waitUntil([&] { return textOf(u"courier-day-done-value"_s) == u"3"_s; }));
            for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();  // resized blocks settle
            // Each control needs a name for screen readers; the ones without are printed, and
            // every look and width is checked.
            EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
            // The file name joins the look with the width, so no picture overwrites another: 1280
            // ends in "_wide" and 400 in "_narrow".
            EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"courier_dashboard_"_s + QString::fromLatin1(look.name) +
                                                                 (width > 700 ? u"_wide"_s : u"_narrow"_s))));
            screen.reset();
        }
    }
    // Theme and direction belong to the whole application, so they are put back for the tests that
    // run afterwards.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
