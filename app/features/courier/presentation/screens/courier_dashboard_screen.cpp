/*
 * Builds the courier's working screen, with a top bar, a sync strip, five stacked tabs and a
 * bottom bar, and keeps it current. Shipment data, provider watches and position changes lead to
 * drawTabs, which derives the order, the day's figures and the next stop from list_ and fills
 * regions the build methods left empty. Typing in the search goes no further than drawActiveList.
 * The ticker, the return to the foreground and the refresh key ask for new data. User actions run
 * as coroutines, which must check that the screen still exists before touching it after a wait.
 */
#include "features/courier/presentation/screens/courier_dashboard_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/line_haul_mode_notifier.h"
#include "core/models/shipment_status_label.h"
#include "core/presentation/shipment_slots.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/refresh_counters.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/outside_link.h"
#include "core/services/preference_store.h"
#include "core/services/sync_service.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/phone_number.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/company_setup/data/repositories/company_setup_repository.h"
#include "features/company_setup/presentation/providers/company_setup_providers.h"
#include "features/courier/data/models/courier_day_stats.h"
#include "features/courier/data/services/courier_map_links.h"
#include "features/courier/data/services/courier_route_ordering.h"
#include "features/courier/presentation/day/courier_active_search.h"
#include "features/courier/presentation/day/courier_alerts.h"
#include "features/courier/presentation/day/courier_day_hero.h"
#include "features/courier/presentation/day/courier_next_stop_card.h"
#include "features/courier/presentation/day/courier_notices.h"
#include "features/courier/presentation/day/courier_ordering.h"
#include "features/courier/presentation/day/courier_performance_panel.h"
#include "features/courier/presentation/day/courier_route_panel.h"
#include "features/courier/presentation/day/courier_shipment_card.h"
#include "features/courier/presentation/day/courier_sync_status.h"
#include "features/courier/presentation/day/courier_sync_texts.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/day/pending_courier_actions_sheet.h"
#include "features/courier/presentation/outcomes/courier_outcome_steps.h"
#include "features/courier/presentation/providers/courier_ordering_providers.h"
#include "features/courier/presentation/providers/courier_state_controller.h"
#include "features/courier/presentation/screens/courier_history_tab.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "framework/async/launch.h"
#include "framework/async/periodic_ticker.h"
#include "framework/platform/platform_registrar.h"
#include "framework/routing/app_router.h"
#include "framework/state/consumer.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

using color_space::withOpacity;
using namespace std::chrono_literals;

// Passed to goOffDutyBeforeSignOut as its limit, so a slow backend holds up the sign-out for this
// long at the most.
constexpr std::chrono::milliseconds signOutMarkLimit = 5s;
constexpr int brandTileSize = 28;
constexpr int brandTileRadius = 8;

// One button of the bottom bar: the key names the widget, ar and en are the two texts of its
// label.
struct TabLook {
    QString key;
    QString ar;
    QString en;
    QString icon;
};

// The order is a contract: buildBottomBar turns the position here into a Tab, and selectTab uses
// that number as the index into tabs_. An entry moved or added here needs the same change in the
// Tab values and in the order of the addWidget calls in the constructor.
const TabLook tabLooks[] = {
    {u"courier-tab-active"_s, u"نشط"_s, u"Active"_s, u"route"_s},
    {u"courier-tab-history"_s, u"السجل"_s, u"History"_s, u"history"_s},
    {u"courier-tab-route"_s, u"الخريطة"_s, u"Route"_s, u"map"_s},
    {u"courier-tab-custody"_s, u"العهدة"_s, u"Custody"_s, u"account_balance_wallet"_s},
    {u"courier-tab-alerts"_s, u"تنبيهات"_s, u"Alerts"_s, u"notifications"_s},
};

// Both looks share the size, radius and icon, so choosing a tab changes just the colours and the
// weight of the label and the bar keeps its height.
ButtonLook bottomTabLook(bool selected) {
    ButtonLook look;
    look.foreground = selected ? AppPalette::blue600 : AppColors::textSubOn();
    look.background = selected ? withOpacity(AppPalette::blue600, 0.10) : 0;
    look.overlay = AppPalette::blue600;
    look.radius = AppRadius::rMedium;
    look.minHeight = 56;
    look.iconSize = 22;
    look.label = TarvoFonts::ui({.fontSize = 12, .fontWeight = selected ? 800 : 600});
    return look;
}

// The position and the road order are asked for once the frame that decided them is drawn.
void afterThisFrame(std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); }

// The repository comes in by value because the coroutine's frame must own it across the wait. A
// missing setting, or one that is not a JSON boolean, counts as no: the string "true" gives false.
// The type is tested before get<bool>(), which would throw on a string. A failing fetch is not
// caught here and reaches the caller.
QCoro::Task<bool> companyRoutesNearestFirst(std::shared_ptr<const CompanySetupRepository> repository) {
    const CompanySetupState setup = co_await repository->fetch();
    const auto automatic = setup.settings.find("courier_route_auto");
    co_return automatic != setup.settings.end() && automatic->is_boolean() && automatic->get<bool>();
}

// Tells courierSuggestedRouteLink whether the list it gets already stands in a computed order. A
// partly sorted list counts as ordered too.
bool orderedByDistanceOrRoad(CourierOrderingState state) {
    return state == CourierOrderingState::roadOptimized || state == CourierOrderingState::sorted ||
           state == CourierOrderingState::sortedPartial;
}

// Returns null for a state without a computed order, so the caller has to test the result before
// adding it to a layout. The two distance states share one badge; a partial sort is not told apart
// here.
QWidget* orderingBadge(CourierOrderingState state) {
    const bool byDistance = state == CourierOrderingState::sorted || state == CourierOrderingState::sortedPartial;
    if (!byDistance && state != CourierOrderingState::roadOptimized) return nullptr;
    auto* text = bindText(courierText(u"courier-list-ordering-text"_s, [] {
                              return TarvoFonts::Options{.color = AppPalette::blue600, .fontSize = 12, .fontWeight = 700};
                          }),
                          byDistance ? bilingual(u"مرتبة حسب المسافة"_s, u"By distance"_s)
                                     : bilingual(u"مرتبة على الطريق"_s, u"By road"_s));
    return withKey(Row{courierIcon(byDistance ? u"location_on"_s : u"route"_s, 16, [] { return AppPalette::blue600; }), text}
                       .spacing(AppSpace::s4)
                       .build(),
                   u"courier-list-ordering"_s);
}

}  // namespace

// The order of the steps matters. ordering_ exists before the tabs because drawTabs uses it, the
// widgets exist before the watches that write into them, and the ticker and the listeners start
// last. A drawTabs call that arrives before the first shipment list returns at once, since list_
// is still unset.
CourierDashboardScreen::CourierDashboardScreen(QWidget* parent)
    : ConsumerView(parent), alive_(std::make_shared<bool>(true)) {
    setObjectName(u"courier-dashboard-screen"_s);
    const QDateTime now = read(clockProvider)();
    // 604800 seconds are seven days, so on 15 March the report opens with 8 March as its start and
    // 15 March as its end. Both dates are taken from one reading of the clock, so midnight cannot
    // fall between them.
    reportStart_ = now.addSecs(-604800).date();
    reportEnd_ = now.date();
    // The ordering works out positions and road orders later than the drawing that asked for them;
    // its last argument redraws the tabs when it has something new.
    ordering_ = std::make_unique<CourierOrdering>(
        CourierOrdering::Services{read(courierLocationSourceProvider), CourierRoadRoute(), read(clockProvider), &preferences(),
                                  &afterThisFrame},
        [this] { drawTabs(); });

    // buildTopBar creates companyName_ and menu_, which the watches below fill.
    auto* topBar = new QWidget;
    buildTopBar(topBar);
    // The strip offers two ways on: opening the list of waiting actions, or sending them at once
    // with a message about the result.
    syncSlot_ = new CourierSyncStatusSlot([this] { launch(openPendingActions(), "Opening the sync centre"); },
                                          [this] { launch(syncPendingActions(true), "Syncing the courier's actions"); });

    tabs_ = new QStackedWidget;
    tabs_->setObjectName(u"courier-tabs"_s);
    // The pages go in by the order of tabLooks: active, history, route, custody, alerts.
    // QStackedWidget numbers them from 0 in the order they are added.
    tabs_->addWidget(buildActiveHome());
    // The history tab gets one function that makes a card and another that fills it, so it shows
    // the same card and actions as the active list without knowing the card's type.
    history_ = new CourierHistoryTab([this] { return new CourierShipmentCard(false, cardActions()); },
                                     [](QWidget* card, const Shipment& shipment) {
                                         // The cast holds because the function beside it creates
                                         // nothing but CourierShipmentCard; changing the type
                                         // there means changing it here.
                                         static_cast<CourierShipmentCard*>(card)->setShipment(
                                             shipment, ShipmentStatusLabel::forStatus(shipment.status));
                                     });
    tabs_->addWidget(history_);
    routePanel_ = withKey(new CourierRoutePanel(
                              [this](const QList<Shipment>& stops) {
                                  // The panel is fed sorted_ by drawTabs, the route priority and
                                  // not the distance or road order, hence false for the ordered
                                  // flag. An empty list opens nothing.
                                  if (!stops.isEmpty())
                                      launch(openSuggestedRoute(stops, false), "Opening the suggested route");
                              },
                              [this](const Shipment& shipment) { launch(openMap(shipment), "Opening the map"); }),
                          u"courier-route-tab"_s);
    tabs_->addWidget(routePanel_);
    // The panel reports a picked date to the screen, which keeps the two dates consistent and
    // hands the range back through setRange.
    performance_ = new CourierPerformancePanel(
        {reportStart_, reportEnd_, [this](const QDate& date) { setReportStart(date); },
         [this](const QDate& date) { setReportEnd(date); },
         [this] { read(routerProvider)->push(walletRoute()); }, [this] { showCourierAssistant(this); }});
    tabs_->addWidget(performance_);
    alertsPanel_ = withKey(new CourierAlertsPanel([this] { showCourierAssistant(this); }), u"courier-alerts-tab"_s);
    tabs_->addWidget(alertsPanel_);

    auto* body = withKey(new AsyncValueView(courierActiveShipmentsProvider, tabs_,
                                            {.show =
                                                 [this](const QList<Shipment>& shipments) {
                                                     // A refresh that brings the same shipments ends
                                                     // here, so the periodic refresh does not rebuild the
                                                     // cards while the courier reads them. list_ is
                                                     // optional: the first answer is drawn even when it
                                                     // is empty, because an unset value differs from an
                                                     // empty list.
                                                     if (list_ && *list_ == shipments) return;
                                                     // Stored before the drawing, since drawTabs takes
                                                     // its shipments from list_ and not from an argument.
                                                     list_ = shipments;
                                                     drawTabs();
                                                 },
                                             .loading = bilingual(u"جاري تجهيز خط السير..."_s, u"Loading Route..."_s),
                                             .loadingDetail = bilingual(u"استنى شوية، شحنات النهارده بتتحمل"_s,
                                                                        u"Fetching assigned deliveries for today"_s)},
                                            nullptr, container()),
                         u"courier-dashboard-body"_s);
    Column{topBar,
           Column{syncSlot_, courierSacksBanner()}.spacing(AppSpace::s8).padding(AppSpace::s12, AppSpace::s8),
           Flex{1, body},
           buildBottomBar()}
        .attachTo(this);

    // A change of duty or of a running shipment action alters the hero, and both go through the
    // full drawing rather than a separate update of that card.
    watch(courierStateProvider, [this](const AsyncValue<bool>&) { drawTabs(); });
    watch(shipmentControllerProvider, [this](const auto&) { drawTabs(); });
    // An unknown count, while loading or after a failure without a value, is treated as zero, so
    // the menu then offers the plain sync entry and shows no badge.
    watch(pendingCourierActionsProvider, [this](const AsyncValue<int>& count) {
        pendingCount_ = count.hasValue() ? count.value() : 0;
        rebuildMenu();
    });
    watch(lineHaulModeProvider, [this](const bool& on) {
        lineHaul_ = on;
        rebuildMenu();
    });
    // No value, no company and an empty name all end as an empty string, which shows the general
    // title instead.
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& company) {
        const QString name = company.hasValue() && company.value() ? company.value()->name : QString();
        auto* text = courierText(u"courier-company-name"_s, [] {
            return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800};
        });
        // The name is copied into the function, because the provider's value may be replaced while
        // the text still lives. The fallback is looked up inside it, so it follows the language.
        bindText(text, [name] { return name.isEmpty() ? trText(u"شركة الشحن"_s, u"Shipping Company"_s) : name; });
        companyName_->setContent(text);
    });

    // Bound to the active tab's page: with WidgetWithChildrenShortcut the key works while the
    // focus is on that page or a child of it, and not on the other tabs.
    auto* refreshKey = new QShortcut(QKeySequence::Refresh, tabs_->widget(active));
    refreshKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshKey, &QShortcut::activated, this, [this] { refreshActiveList(); });

    refreshTimer_ = read(periodicTickerProvider)();
    refreshTimer_->start(refreshPeriod, [this] { tick(); });
    // The current state is read as well as listened to, so that appActive_ is right from the start
    // and does not wait for the first change.
    lifecycle_ = read(appLifecycleProvider);
    appActive_ = lifecycle_->state() == AppLifecycleState::resumed;
    lifecycleListener_ = lifecycle_->listen([this](AppLifecycleState state) { onLifecycle(state); });
    // The handler holds its own share of the flag and can therefore still read it after the screen
    // is gone; reading a member through `this` at that point would be invalid. The flag must be
    // tested first.
    const std::shared_ptr<bool> alive = alive_;
    platformRegistrar().connectivity().setChangeHandler([this, alive](const QList<ConnectionKind>& kinds) {
        // A new connection sends the waiting actions without messages, as the courier did not ask
        // for it. A call during a running sync returns at once.
        if (*alive && !kinds.contains(ConnectionKind::none))
            launch(syncPendingActions(false), "Syncing the courier's actions on a new connection");
    });
    // The repository is fetched now and captured by itself, so the deferred function needs nothing
    // from the screen.
    const auto setup = read(companySetupRepositoryProvider);
    launch(ordering_->restoreNearestFirst([setup] { return companyRoutesNearestFirst(setup); }),
           "Restoring the nearest-first choice");
    // Comes after buildBottomBar, because selectTab also sets the look of the buttons in
    // tabButtons_.
    selectTab(active);
}

// Clears the shared flag first, so a connectivity handler that still runs turns back, and then
// takes the handler off the registrar, which outlives the screen.
CourierDashboardScreen::~CourierDashboardScreen() {
    *alive_ = false;
    platformRegistrar().connectivity().setChangeHandler({});
}

// Lays out the bar with two empty regions: the watch on the company fills companyName_, and
// rebuildMenu fills menu_. It must run before those watches are set.
void CourierDashboardScreen::buildTopBar(QWidget* host) {
    auto* mark = new TenantBrandMark(brandTileSize, brandTileRadius);
    companyName_ = new RebuiltRegion;
    auto* subtitle = bindText(courierText(u"courier-top-subtitle"_s,
                                          [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }),
                              bilingual(u"إدارة خط السير والتسليمات"_s, u"Route & Delivery Operations"_s));
    auto* scan = withKey(new AppIconButton(materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::blue600; }), QString(),
                                           [this] {
                                               // The list is looked up at the press, not when the
                                               // button is made. Before the first answer arrives
                                               // the scan starts with an empty list.
                                               launch(scanCourierWaybill(this, list_.value_or(QList<Shipment>())),
                                                      "Scanning a waybill");
                                           },
                                           22, AppPalette::blue600),
                         u"courier-top-scan"_s);
    bindToolTip(scan, u"مسح بوليصة"_s, u"Scan Waybill"_s);
    menu_ = new RebuiltRegion;
    std::vector<LayoutItem> items{mark, Flex{1, Column{companyName_, subtitle}.spacing(AppSpace::s2)},
                                  new LanguageSwitcherButton};
    // The bell may be null, and then it takes no place in the row.
    if (QWidget* bell = courierNotificationsBell()) items.emplace_back(bell);
    items.emplace_back(scan);
    items.emplace_back(menu_);
    auto* bar = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), 0, 0}; });
    Row{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s12, AppSpace::s8).attachTo(bar);
    Column{withKey(bar, u"courier-top-bar"_s)}.attachTo(host);
}

// Makes the whole menu anew from pendingCount_ and lineHaul_. The texts are looked up once, here,
// so a change of language needs another call, which retranslateUi makes.
void CourierDashboardScreen::rebuildMenu() {
    const int pending = pendingCount_;
    // The second entry depends on the count. With 0 it starts a sync with feedback; with 3 it
    // reads "Pending Actions (3)" and opens the sheet that lists them.
    QList<AppMenuAction> entries{
        {trText(u"دليل استخدام النظام"_s, u"System Guide"_s), materialIcon(u"menu_book"_s, [] { return AppColors::textSubOn(); }),
         [this] { read(routerProvider)->push(trainingRoute()); }},
        pending == 0
            ? AppMenuAction{trText(u"تحديث الشحنات"_s, u"Sync Shipments"_s), materialIcon(u"sync"_s, [] { return AppPalette::blue600; }),
                            [this] { launch(syncPendingActions(true), "Syncing the courier's actions"); }}
            : AppMenuAction{trText(u"عمليات معلقة ("_s, u"Pending Actions ("_s) + QString::number(pending) + u")"_s,
                            materialIcon(u"sync_problem"_s, [] { return AppPalette::amber500; }),
                            [this] { launch(openPendingActions(), "Opening the sync centre"); }},
        {trText(u"العهدة والمحفظة"_s, u"Custody & Wallet"_s),
         materialIcon(u"account_balance_wallet"_s, [] { return AppColors::textSubOn(); }),
         [this] { read(routerProvider)->push(walletRoute()); }},
    };
    // Appended between the fixed entries, so the sacks keep their place in the menu when line haul
    // mode is switched on.
    if (lineHaul_)
        entries.append({trText(u"الشكاير"_s, u"Sacks"_s), materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); }),
                        [this] { read(routerProvider)->push(courierSacksRoute()); }});
    entries.append({trText(u"دليل العمليات"_s, u"Operations Guide"_s),
                    materialIcon(u"support_agent"_s, [] { return AppColors::textSubOn(); }), [this] { showCourierAssistant(this); }});
    entries.append({trText(u"تغيير كلمة السر"_s, u"Change password"_s), materialIcon(u"lock"_s, [] { return AppColors::textSubOn(); }),
                    [this] { launch(changePasswordOver(this), "Changing the password"); }});
    entries.append({trText(u"سياسة الخصوصية"_s, u"Privacy Policy"_s),
                    materialIcon(u"privacy_tip"_s, [] { return AppColors::textSubOn(); }),
                    [this] { read(routerProvider)->push(privacyRoute()); }});
    entries.append({trText(u"تسجيل الخروج"_s, u"Sign Out"_s), materialIcon(u"logout"_s, [] { return AppPalette::red500; }),
                    [this] { launch(signOut(), "Signing out"); }, true});
    auto* cluster = withKey(new AppActionCluster(nullptr, {}, entries, trText(u"المزيد"_s, u"More"_s)), u"courier-more"_s);
    // Without an overflow button there is nothing to pin the badge to, so both conditions are
    // needed.
    if (pending > 0 && cluster->overflowButton()) {
        // The badge is a child of the button: it moves and is destroyed with it, and the next
        // rebuild of the menu makes a new one.
        auto* badge = withKey(new FilledBox([] { return FilledBox::Look{AppPalette::red500, 0, 9}; }, cluster->overflowButton()),
                              u"courier-more-badge"_s);
        auto* count = courierText(u"courier-more-badge-text"_s, [] {
            return TarvoFonts::Options{.color = AppPalette::white, .fontSize = 10, .fontWeight = 800};
        });
        count->setText(QString::number(pending));
        count->setHorizontalAlignment(Qt::AlignHCenter);
        Center{count}.attachTo(badge);
        // The badge stands outside a layout, so it gets its place by hand: 18 by 18 pixels in the
        // button's top left corner.
        badge->setGeometry(0, 0, 18, 18);
        // Lets presses on the badge through to the button beneath; otherwise that corner of the
        // button would not open the menu.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    menu_->setContent(cluster);
}

// Sets up the page once and leaves its regions empty. drawTabs fills the next stop, the hero and
// the empty notice, and drawActiveList the header, the notice for a fruitless search and the
// cards.
QWidget* CourierDashboardScreen::buildActiveHome() {
    nextStop_ = new RebuiltRegion;
    hero_ = new RebuiltRegion;
    emptyNotice_ = new RebuiltRegion;
    listHeader_ = new RebuiltRegion;
    noMatch_ = new RebuiltRegion;
    activeList_ = withKey(new LazyList, u"courier-active-cards"_s);
    activeList_->setSpacing(AppSpace::s12);
    // The list draws from activeShown_, the filtered shipments. Later updates go through setItems
    // on that model, and the list widget itself stays.
    activeList_->setModel(&activeShown_);
    // The first function makes a card without knowing its shipment; the second fills it for a row.
    // That is why the card's actions take the shipment as an argument.
    activeList_->setRows<CourierShipmentCard>([this] { return new CourierShipmentCard(true, cardActions()); },
                                              [this](CourierShipmentCard& card, int row) {
                                                  const Shipment& shipment = activeShown_.at(row);
                                                  card.setShipment(shipment,
                                                                   ShipmentStatusLabel::forStatus(shipment.status));
                                              });

    search_ = withKey(new QLineEdit, u"courier-search"_s);
    bindText(search_, u"بحث سريع: رقم البوليصة، العميل، الهاتف، أو المنطقة..."_s,
             u"Quick search: waybill, consignee, phone, or area..."_s);
    search_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    search_->setMinimumHeight(44);
    // Clearing the field emits textChanged, and the connection below then resets searchText_ and
    // redraws, so nothing more is needed here.
    auto* clear = withKey(new AppIconButton(materialIcon(u"clear"_s, [] { return AppColors::textSubOn(); }), QString(), [this] {
                              search_->clear();
                          }),
                          u"courier-search-clear"_s);
    bindToolTip(clear, u"مسح البحث"_s, u"Clear search"_s);
    clearSearch_ = clear;
    auto* scan = withKey(new AppIconButton(materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::blue600; }), QString(),
                                           [this] {
                                               // Starts from ordered_, the shipments in the order
                                               // now shown, and without the search filter, so a
                                               // shipment hidden by the search is still in the
                                               // list.
                                               launch(scanCourierWaybill(this, ordered_),
                                                      "Scanning a waybill");
                                           },
                                           20, AppPalette::blue600),
                         u"courier-search-scan"_s);
    bindToolTip(scan, u"مسح باركود"_s, u"Scan barcode"_s);
    searchRow_ = withKey(Row{Flex{1, search_}, clear, scan}.spacing(AppSpace::s4).build(), u"courier-search-row"_s);
    // Typing redraws the list alone. Going through drawTabs would sort again, schedule a position
    // and rebuild the hero on each change of the text.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text;
        drawActiveList();
    });

    auto* page = new AppPageBody(
        Column{nextStop_, hero_, emptyNotice_, listHeader_, searchRow_, noMatch_, activeList_, Stretch{}}
            .spacing(AppSpace::s12)
            .build());
    page->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s24));
    return withKey(page, u"courier-active-home"_s);
}

// Makes the buttons from tabLooks and collects them in tabButtons_, where selectTab later finds
// them by number.
QWidget* CourierDashboardScreen::buildBottomBar() {
    std::vector<LayoutItem> items;
    for (const TabLook& look : tabLooks) {
        auto* button = withKey(new PaintedButton, look.key);
        // The icon asks the button for its colour, so it follows the selected and unselected look
        // without being set again.
        button->setIcon(materialIcon(look.icon, [button] { return button->contentColor(); }));
        bindText(button, look.ar, look.en);
        // Taken before the button is appended, so the size is the button's own index: 0 for the
        // first, 4 for the fifth.
        const Tab tab = Tab(tabButtons_.size());
        button->setOnPressed([this, tab] { selectTab(tab); });
        tabButtons_.append(button);
        items.emplace_back(Flex{1, button});
    }
    auto* bar = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; });
    Row{std::move(items)}.spacing(AppSpace::s4).padding(AppSpace::s8, AppSpace::s4).attachTo(bar);
    return withKey(bar, u"courier-bottom-bar"_s);
}

// Switches the page and gives the buttons their look anew, the one left behind included, so
// exactly one appears selected. The index is fixed per button when its look is set, hence the full
// pass on each switch.
void CourierDashboardScreen::selectTab(Tab tab) {
    tab_ = tab;
    tabs_->setCurrentIndex(tab);
    for (qsizetype index = 0; index < tabButtons_.size(); ++index)
        tabButtons_[index]->setLook([selected = index == tab] { return bottomTabLook(selected); });
}

// Subscribes to the performance report of the current day. Replacing the Consumer drops the
// subscription to the earlier day, so that report no longer triggers drawings.
void CourierDashboardScreen::followToday() {
    today_ = read(clockProvider)().date();
    todayReport_ = std::make_unique<Consumer>(container());
    bool first = true;
    // Both ends are the start of the same day. drawTabs must build its key in the same way, or it
    // would read another report than the one watched here.
    todayReport_->watch(courierPerformanceReportProvider({today_.startOfDay(), today_.startOfDay()}),
                        [this, first](const AsyncValue<Json>&) mutable {
                            if (std::exchange(first, false)) return;  // the drawing that subscribed reads it itself
                            drawTabs();
                        });
}

// The central drawing: it recomputes the derived lists, then refills the next stop, the hero, the
// notices, the cards and the two panels. sorted_ holds the route priority, ordered_ the order
// after distance or road; later steps and drawActiveList read these members, so they are set
// first.
void CourierDashboardScreen::drawTabs() {
    // Before the first answer there is nothing to draw, and the loading text of the body stands in
    // for the tabs.
    if (!list_) return;
    if (read(clockProvider)().date() != today_) followToday();  // after midnight, the new day's report
    sorted_ = sortByRoutePriority(*list_);
    // The position arrives after this drawing, so orderingFor works with what is known now. Once
    // there is more, the callback given in the constructor draws again.
    ordering_->scheduleLocationFor(sorted_);
    const CourierOrderingResult ordered = ordering_->orderingFor(sorted_);
    ordered_ = ordered.shipments;
    orderingState_ = ordered.state;

    // A report that is missing, failed or loading is passed on as such, so the figures can tell
    // these cases from a day with nothing delivered.
    const AsyncValue<Json>& report = read(courierPerformanceReportProvider({today_.startOfDay(), today_.startOfDay()}));
    const CourierDayStats stats = CourierDayStats::from(sorted_, report.hasValue() ? std::optional<Json>(report.value()) : std::nullopt,
                                                        report.hasError(), report.isLoading());
    const AsyncValue<bool>& duty = read(courierStateProvider);
    // While a switch is running the last known value still counts. Without a value the courier is
    // shown as off duty.
    const bool online = duty.hasValue() && duty.value();
    const bool busy = read(shipmentControllerProvider).isLoading();
    // Stays empty when there are no shipments, and the hero then receives no start action.
    std::function<void()> startRoute;
    if (!sorted_.isEmpty())
        startRoute = [this, shipments = ordered.shipments, isOrdered = orderedByDistanceOrRoad(ordered.state)] {
            launch(openSuggestedRoute(shipments, isOrdered), "Opening the suggested route");
        };

    if (sorted_.isEmpty()) {
        nextStop_->clear();
    } else {
        // Chosen from the ordered shipments, so the card agrees with the order of the list. The
        // enclosing check guarantees that there is at least one.
        const Shipment next = courierNextStop(ordered.shipments);
        const std::optional<double> meters = shipmentDistanceMeters(next, ordered.position);
        // remaining counts the next stop itself. The distance is absent when it cannot be worked
        // out; the test is on the optional, not on the number, so a distance of 0 metres is still
        // shown.
        CourierNextStopInputs inputs{.shipment = next,
                                     .remaining = ordered.shipments.size(),
                                     .distance = meters ? std::optional<QString>(formatCourierDistance(*meters)) : std::nullopt,
                                     .nearestFirst = ordering_->nearestFirst(),
                                     .locating = ordering_->isLocating(),
                                     .onNearestFirst = [this](bool on) { ordering_->setNearestFirst(on); },
                                     .note = ordered.state == CourierOrderingState::off ? std::nullopt
                                                                                        : std::optional(ordered.state)};
        // The handlers keep their own copy of the shipment, since `next` is a local that ends with
        // this drawing while the card stays.
        inputs.call = [this, next] {
            logCourierContact(next, u"phone"_s);
            launchUrl(QUrl(u"tel:"_s + normalizePhoneNumber(next.customerPhone)));
        };
        inputs.whatsApp = [this, next] {
            logCourierContact(next, u"whatsapp"_s);
            launch(openCourierWhatsAppTemplates(this, next), "Opening the WhatsApp templates");
        };
        inputs.map = [this, next] { launch(openMap(next), "Opening the map"); };
        inputs.deliver = [this, next] { launch(showCourierFastDeliveredSheet(this, next), "Recording a delivery"); };
        inputs.notDelivered = [this, next] { launch(showCourierProblemSheet(this, next), "Reporting a problem"); };
        nextStop_->setContent(new CourierNextStopCard(std::move(inputs)));
    }
    hero_->setContent(new CourierDayHero({.stats = stats,
                                          .online = online,
                                          .busy = busy,
                                          .alertText = courierPriorityAlert(sorted_),
                                          .onToggleOnline = [this](bool on) { launch(toggleOnline(on), "Switching duty"); },
                                          .onStartRoute = startRoute,
                                          .onSupport = [this] { showCourierAssistant(this); }}));
    // Null takes away an earlier notice as soon as shipments arrive.
    emptyNotice_->setContent(sorted_.isEmpty()
                                 ? courierEmptyNotice(u"courier-empty-list"_s, u"task_alt"_s, u"مفيش شحنات معاك دلوقتي"_s,
                                                      u"No Active Shipments Assigned"_s,
                                                      u"الشحنات الجديدة بتظهر لوحدها في ثواني. ولو عاوز تحدث دلوقتي، اسحب الشاشة لتحت."_s,
                                                      u"New runsheets appear automatically while this screen is open. Pull down to refresh now."_s)
                                 : nullptr);
    // Must follow the assignment of ordered_ and orderingState_ above, which it reads instead of
    // taking arguments.
    drawActiveList();
    // Both panels get the route priority order, not the one by distance or road.
    routePanel_->setStops(sorted_);
    alertsPanel_->setShipments(sorted_);
}

// Texts looked up with trText keep the language they were made in, so the menu and the tabs are
// made again. Texts set with bindText need no help from here.
void CourierDashboardScreen::retranslateUi() {
    rebuildMenu();
    drawTabs();
}

QString CourierDashboardScreen::filterQuery() const { return courierSearchQuery(searchText_); }

// Applies the search to ordered_ and shows the result. It changes neither the order nor the next
// stop, so the card on top may show a shipment that the search hides.
void CourierDashboardScreen::drawActiveList() {
    const QList<Shipment>& ordered = ordered_;
    const QString query = filterQuery();
    // Goes by the raw text of the field, while the filter goes by the query made from it. Text
    // that yields an empty query can thus still be cleared.
    clearSearch_->setVisible(!search_->text().isEmpty());
    if (ordered.isEmpty()) {
        listHeader_->clear();
        // With no shipments the row is useless, except while a query is set: then it stays so that
        // the courier can see and remove it.
        searchRow_->setVisible(!query.isEmpty());
        noMatch_->clear();
        activeShown_.setItems({});
        return;
    }
    const QList<Shipment> filtered = filterCourierShipments(ordered, query);
    auto* title = bindText(courierText(u"courier-list-title"_s, [] {
                               return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 17, .fontWeight = 800};
                           }),
                           bilingual(u"شحنات اليوم"_s, u"Today's Shipments"_s));
    // Without a query the total alone, such as "12"; with one, the matches against the total, such
    // as "3/12".
    const QString count = query.isEmpty() ? QString::number(ordered.size())
                                          : u"%1/%2"_s.arg(filtered.size()).arg(ordered.size());
    std::vector<LayoutItem> header{title, courierPill(u"courier-list-count"_s, [count] { return count; }, AppPalette::blue600),
                                   Stretch{}};
    if (QWidget* badge = orderingBadge(orderingState_)) header.emplace_back(badge);
    listHeader_->setContent(Row{std::move(header)}.spacing(AppSpace::s8).build());
    // A single shipment needs no search. If the list shrinks from 5 to 1 during a search, the row
    // stays, because the query would otherwise go on filtering out of sight.
    searchRow_->setVisible(ordered.size() > 1 || !query.isEmpty());
    activeShown_.setItems(filtered);
    if (!filtered.isEmpty()) return noMatch_->clear();
    // A notice already shown is kept, so further typing without a match does not make it again.
    if (!noMatch_->content())
        noMatch_->setContent(courierEmptyNotice(
            u"courier-no-match"_s, u"search_off"_s, u"مفيش شحنة بالبحث ده"_s, u"No Matching Shipments"_s,
            u"جرب البحث بجزء من رقم البوليصة أو رقم الهاتف أو اسم العميل."_s,
            u"Try searching by waybill number, phone number, or consignee name."_s));
}

// One set of handlers for the cards of the active list and the history. Unlike those of the next
// stop card they hold no shipment: a card can be given another through setShipment, and the
// handlers act on the one passed at the press.
CourierShipmentActions CourierDashboardScreen::cardActions() {
    CourierShipmentActions actions;
    actions.call = [this](const Shipment& shipment) {
        // Noted before the link is opened, so the log tells of the attempt, whether or not a call
        // came about.
        logCourierContact(shipment, u"phone"_s);
        launchUrl(QUrl(u"tel:"_s + normalizePhoneNumber(shipment.customerPhone)));
    };
    actions.whatsApp = [this](const Shipment& shipment) {
        logCourierContact(shipment, u"whatsapp"_s);
        launch(openCourierWhatsAppTemplates(this, shipment), "Opening the WhatsApp templates");
    };
    actions.map = [this](const Shipment& shipment) { launch(openMap(shipment), "Opening the map"); };
    actions.delivered = [this](const Shipment& shipment) {
        launch(showCourierFastDeliveredSheet(this, shipment), "Recording a delivery");
    };
    actions.partial = [this](const Shipment& shipment) {
        // The status is fixed here, so the dialog is asked for the proof of a partial delivery and
        // no other outcome.
        launch(showCourierProofDialog(this, shipment, ShipmentStatus::partialDelivered,
                                      trText(u"إثبات التسليم الجزئي"_s, u"Partial Delivery Proof"_s)),
               "Recording a partial delivery");
    };
    actions.notDelivered = [this](const Shipment& shipment) {
        launch(showCourierProblemSheet(this, shipment), "Reporting a problem");
    };
    return actions;
}

// Guards the periodic refresh: new data redraws the tabs, which should not happen under an open
// dialog, menu or popup, nor while the screen is hidden.
bool CourierDashboardScreen::mayRefresh() const {
    if (!appActive_ || !isVisible()) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    // AppDialogs are looked for separately, since the two Qt calls above know just modal windows
    // and popups. A dialog that exists but is hidden does not hold the refresh back.
    for (const AppDialog* dialog : window()->findChildren<AppDialog*>())
        if (dialog->isVisible()) return false;
    return true;
}

// A tick that falls under an open dialog is dropped, not caught up; the next one tries again after
// refreshPeriod.
void CourierDashboardScreen::tick() {
    if (mayRefresh()) read(todayRefreshProvider.notifier()).bump();
}

// A state other than resumed silences the ticks through appActive_. The return asks for new data
// at once, without the checks of mayRefresh, as the list may have aged meanwhile.
void CourierDashboardScreen::onLifecycle(AppLifecycleState state) {
    appActive_ = state == AppLifecycleState::resumed;
    if (!appActive_) return;
    read(todayRefreshProvider.notifier()).bump();
    // The courier may have moved while away, but his position matters here just when the order
    // depends on it.
    if (ordering_->nearestFirst()) launch(ordering_->refreshLocation(), "Taking the courier's position");
}

// Reached by the refresh key. It discards the shipment list alone, where the ticker bumps the
// shared refresh counter.
void CourierDashboardScreen::refreshActiveList() {
    container().invalidate(courierActiveShipmentsProvider);
    if (ordering_->nearestFirst()) launch(ordering_->refreshLocation(), "Taking the courier's position");
}

// Inserting under the same id replaces the earlier entry, so a call followed by a WhatsApp message
// leaves just the message, with its time.
void CourierDashboardScreen::logCourierContact(const Shipment& shipment, const QString& channel) {
    contactLog_.insert(shipment.id, {read(clockProvider)(), channel});
}

// The time and the channel of the last contact, or nothing if the shipment has no entry in this
// screen's log.
std::optional<std::pair<QDateTime, QString>> CourierDashboardScreen::lastContact(const QString& shipmentId) const {
    const auto found = contactLog_.constFind(shipmentId);
    if (found == contactLog_.cend()) return std::nullopt;
    return *found;
}

// The common way out to the dialler, the maps and the browser. A link that cannot be opened is
// told to the courier here, so callers need not look at a result.
void CourierDashboardScreen::launchUrl(const QUrl& url) {
    if (!openOutsideLink(url))
        AppSnackbars::error(this, trText(u"مقدرناش نفتح التطبيق على الموبايل ده"_s,
                                         u"Unable to open the requested application on this device"_s));
}

// The shipment comes by value, because a coroutine's frame would hold a mere reference to a
// caller's object that may be gone.
QCoro::Task<void> CourierDashboardScreen::openMap(Shipment shipment) {
    launchUrl(QUrl(courierMapSearchLink(shipment)));
    co_return;
}

// When no link can be made from the shipments, nothing opens and no message appears. `ordered`
// says whether the list already stands in a computed order.
QCoro::Task<void> CourierDashboardScreen::openSuggestedRoute(QList<Shipment> shipments, bool ordered) {
    if (const std::optional<QString> link = courierSuggestedRouteLink(shipments, ordered)) launchUrl(QUrl(*link));
    co_return;
}

// Keeps the start from passing the end by moving the other date along: with a range from 1 to 15
// May, a start of 20 May makes it 20 to 20 May.
void CourierDashboardScreen::setReportStart(const QDate& date) {
    reportStart_ = date;
    if (reportEnd_ < date) reportEnd_ = date;
    performance_->setRange(reportStart_, reportEnd_);
}

// The counterpart of setReportStart: with a range from 10 to 15 May, an end of 5 May makes it 5 to
// 5 May.
void CourierDashboardScreen::setReportEnd(const QDate& date) {
    reportEnd_ = date;
    if (reportStart_ > date) reportStart_ = date;
    performance_->setRange(reportStart_, reportEnd_);
}

// Hands the switch to the controller and reports how it ended. The result has two layers: an empty
// optional means another switch took over, and a filled one holds either success or the error to
// show.
QCoro::Task<void> CourierDashboardScreen::toggleOnline(bool online) {
    QPointer self(this);
    const std::optional<ActionOutcome<bool>> outcome = co_await read(courierStateProvider.notifier()).toggleOnline(online);
    if (!self || !outcome) co_return;  // gone, or a later switch reports
    if (!*outcome) {
        AppSnackbars::error(this, friendlyErrorMessage(outcome->error()));
        co_return;
    }
    if (online) {
        // Waiting actions are sent before the success message. The sync is silent and keeps its
        // own failure to itself, so the message about the duty appears even when the sync did not
        // work.
        co_await syncPendingActions(false);
        // A second wait lies behind, so the earlier check no longer counts.
        if (!self) co_return;
        AppSnackbars::success(this, trText(u"تم تفعيل حالة الاتصال (متصل)"_s, u"Status updated: Online"_s));
    } else {
        AppSnackbars::success(this, trText(u"تم إيقاف حالة الاتصال (غير متصل)"_s, u"Status updated: Offline"_s));
    }
}

// Runs one sync at a time, however it was started: by hand, by a new connection or by going on
// duty. With showFeedback false neither success nor failure is shown.
QCoro::Task<void> CourierDashboardScreen::syncPendingActions(bool showFeedback) {
    if (syncing_) co_return;
    QPointer self(this);
    // Set after the check above and before the first wait. A refused call leaves before the guard
    // exists and so cannot reset the flag of the sync that is running.
    syncing_ = true;
    syncSlot_->setSyncing(true);
    // Resets the flag and the strip on each way out, the early return and a failure included;
    // without it one failed sync would block those that follow. The screen may be gone by then,
    // hence the check.
    const auto done = qScopeGuard([self] {
        if (!self) return;
        self->syncing_ = false;
        self->syncSlot_->setSyncing(false);
    });
    try {
        const SyncResult result = co_await SyncService().syncPendingActions();
        if (!self) co_return;
        // Sent actions change both the number still waiting and the shipments, so the two are read
        // again, also after a silent sync.
        container().invalidate(pendingCourierActionsProvider);
        container().invalidate(courierActiveShipmentsProvider);
        if (showFeedback) {
            const CourierSyncMessage message = courierDashboardSyncMessage(result);
            message.isError ? AppSnackbars::error(this, message.text) : AppSnackbars::success(this, message.text);
        }
    } catch (...) {
        // The failure ends here and is not passed on, which lets toggleOnline go on after its
        // silent sync.
        if (self && showFeedback) AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
}

// Opens the sheet of waiting actions and reloads when it closes. The sheet gets the same function
// to use while it is open, and the function checks the screen itself because it can run after a
// wait.
QCoro::Task<void> CourierDashboardScreen::openPendingActions() {
    QPointer self(this);
    const auto reload = [self] {
        if (!self) return;
        self->container().invalidate(pendingCourierActionsProvider);
        self->container().invalidate(courierActiveShipmentsProvider);
    };
    co_await showPendingCourierActionsSheet(this, reload);
    reload();
}

// The order counts: the backend must hear that the courier is off duty while his session still
// holds, so the session ends second.
QCoro::Task<void> CourierDashboardScreen::signOut() {
    QPointer self(this);
    // Taken before the first wait, since container() belongs to the screen and the screen may be
    // gone afterwards. The second step then needs the container alone, which must outlive the
    // screen.
    ProviderContainer& providers = container();
    co_await providers.read(courierStateProvider.notifier()).goOffDutyBeforeSignOut(signOutMarkLimit);
    co_await providers.read(authControllerProvider.notifier()).signOut();
}

}  // namespace tarvo
