/*
 * Turns one shared picture of today's operations into section cards of counter tiles. The base
 * class runs the cycle: a change of the provider or of the language leads to rebuild(), which
 * either folds the section away or asks the subclass for a title and a body and puts a new card in
 * the region. Subclasses supply the texts, counts and routes and keep no state of their own. Their
 * constructors must set the object name before follow(), because the card's key is made from it. A
 * tap on a shortcut comes back through open(), which pushes the route.
 */
#include "features/dashboard/presentation/today/today_counter_sections.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/dashboard/data/models/attention_items.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/today/today_tiles.h"
#include "features/operations/data/models/operations_today.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

// The shipment list of one stage, as the backlog opens it: only the statuses reach the link.
QString backlogRoute(QList<ShipmentStatus> statuses) {
    ShipmentQuery query;
    query.statuses = std::move(statuses);
    return shipmentDeepLinkUri(query);
}

// Shared by the two shortcut sections. The tiles keep the order of the list and each holds its own
// copy of `open`, so the callback passed in may be a temporary; what it captures still has to
// outlive the tiles.
QWidget* shortcutTiles(const QString& key, const QList<TodayShortcut>& shortcuts, bool isEn,
                       const std::function<void(const QString&)>& open) {
    std::vector<LayoutItem> tiles;
    for (const TodayShortcut& shortcut : shortcuts) tiles.emplace_back(todayShortcutTile(shortcut, isEn, open));
    // The spacing has to be the same todayTileGap that todayShortcutWidth subtracts, or a full row
    // would no longer fit: at 980, five tiles of 188 and four gaps of 10 fill the width exactly.
    return withKey(Wrap{std::move(tiles)}.spacing(todayTileGap).tileWidth(&todayShortcutWidth).build(), key);
}

}  // namespace

// The region starts empty and nothing is watched yet: title() and body() are pure virtual here, so
// a rebuild from this constructor could not reach the subclass.
TodayCounterSection::TodayCounterSection(QWidget* parent) : ConsumerView(parent), card_(new RebuiltRegion) {
    Column{card_}.attachTo(this);
}

void TodayCounterSection::follow() {
    // The value passed in is ignored because rebuild() reads the provider itself, which lets a
    // language change take the same path.
    watch(operationsTodayProvider, [this](const AsyncValue<OperationsToday>&) { rebuild(); });
}

void TodayCounterSection::retranslateUi() {
    // An empty region means there is no text to translate; the next data builds its card in the
    // language of that moment.
    if (card_->content()) rebuild();
}

void TodayCounterSection::open(const QString& route) { read(routerProvider)->push(route); }

void TodayCounterSection::rebuild() {
    const AsyncValue<OperationsToday>& today = read(operationsTodayProvider);
    // Having a value is not enough: one still held during a reload or beside an error must not be
    // shown as current.
    const bool shown = !today.isLoading() && !today.hasError() && today.hasValue();
    // Set on both paths, before the early return, so that a section folded away during loading
    // gets its room back once data is there.
    collapseWhenEmpty(this, !shown);
    if (!shown) return card_->clear();
    const bool isEn = AppLocaleRegistry::isEn();
    // The key follows the section's object name, as in "backlog-section-card", so the cards stay
    // distinct although they share this code.
    auto* card = withKey(new AppSectionCard(body(today.value(), isEn)), objectName() + u"-card"_s);
    card->setTitle(title(isEn));
    card_->setContent(card);
}

TodayFlowSection::TodayFlowSection(QWidget* parent) : TodayCounterSection(parent) {
    setObjectName(u"today-flow-section"_s);
    follow();
}

QString TodayFlowSection::title(bool) const { return trText(u"حركة الشغل النهارده"_s, u"Today's Throughput"_s); }

QWidget* TodayFlowSection::body(const OperationsToday& today, bool) {
    // The order of the rows is the order of the tiles. Both languages are held here and trText()
    // picks one when the tile is made, so a language change needs a rebuild to show.
    const struct {
        const char* key;
        QString ar;
        QString en;
        qint64 count;
    } flows[] = {
        {"today-created", u"اتعملت النهارده"_s, u"Created Today"_s, today.todayCreated},
        {"today-received", u"اتستلمت النهارده"_s, u"Received Today"_s, today.todayReceived},
        {"today-dispatched", u"خرجت مع المناديب"_s, u"Dispatched Today"_s, today.todayDispatched},
        {"today-delivered", u"اتسلمت النهارده"_s, u"Delivered Today"_s, today.todayDelivered},
        {"today-returned", u"رجعت النهارده"_s, u"Returned Today"_s, today.todayReturned},
    };
    std::vector<LayoutItem> tiles;
    for (const auto& flow : flows) tiles.emplace_back(todayFlowTile(QString::fromLatin1(flow.key), trText(flow.ar, flow.en), flow.count));
    return withKey(Wrap{std::move(tiles)}.spacing(todayTileGap).tileWidth(&todayFlowTileWidth).build(), u"today-flow-tiles"_s);
}

BacklogSection::BacklogSection(QWidget* parent) : TodayCounterSection(parent) {
    setObjectName(u"backlog-section"_s);
    follow();
}

QString BacklogSection::title(bool) const {
    return trText(u"الشحنات المفتوحة والمخزن"_s, u"Operational Backlog & Warehouse"_s);
}

QWidget* BacklogSection::body(const OperationsToday& today, bool isEn) {
    using enum ShipmentStatus;
    // The route follows the place where a stage is worked: three stages open a warehouse route,
    // processing opens the dispatch route with its status, and the out-for-delivery and
    // rescheduled stages open the shipment list through backlogRoute().
    const QList<TodayShortcut> shortcuts{
        {u"backlog-awaiting_intake"_s, trText(u"مستنية الاستلام"_s, u"Awaiting Intake"_s), today.backlogAwaitingIntake,
         u"move_to_inbox"_s, AppPalette::blue600, warehouseRoute(u"awaiting"_s)},
        {u"backlog-in_warehouse"_s, trText(u"داخل المخزن"_s, u"In Warehouse"_s), today.backlogInWarehouse, u"warehouse"_s,
         AppPalette::amber500, warehouseRoute(u"custody"_s)},
        {u"backlog-processing"_s, trText(u"جاهزة على الشيت"_s, u"Ready for Runsheet"_s), today.backlogProcessing,
         u"settings_suggest"_s, AppPalette::sky500, dispatchRoute({processing})},
        {u"backlog-out_for_delivery"_s, trText(u"مع المندوب"_s, u"Out for Delivery"_s), today.backlogOutForDelivery,
         u"local_shipping"_s, AppPalette::sky500, backlogRoute({outForDelivery})},
        {u"backlog-rescheduled"_s, trText(u"مؤجلة"_s, u"Rescheduled"_s), today.backlogRescheduled, u"event_repeat"_s,
         AppPalette::amber500, backlogRoute({rescheduled})},
        {u"backlog-return_waiting"_s, trText(u"مرتجعات مستنية"_s, u"Pending Returns"_s), today.backlogReturnWaiting,
         u"assignment_return"_s, AppPalette::cyan500, warehouseRoute(u"returns"_s)},
    };
    return shortcutTiles(u"backlog-tiles"_s, shortcuts, isEn, [this](const QString& route) { open(route); });
}

CourierDispatchSection::CourierDispatchSection(QWidget* parent) : TodayCounterSection(parent) {
    setObjectName(u"courier-dispatch-section"_s);
    follow();
}

QString CourierDispatchSection::title(bool) const { return trText(u"المناديب والتوزيع"_s, u"Couriers & Dispatch"_s); }

QWidget* CourierDispatchSection::body(const OperationsToday& today, bool isEn) {
    // The link is built from the attention query for unassigned active shipments, at the clock's
    // time during this rebuild, and it stays as it is until the next one. The result is
    // dereferenced directly, so this kind must have a query.
    const QString unassigned =
        shipmentDeepLinkUri(*attentionQuery(AttentionKind::unassignedActive, read(dashboardClockProvider)()));
    // Several counts lead to the same page, such as the settlement and cash limit tiles, so the
    // key and not the route tells the tiles apart.
    const QList<TodayShortcut> shortcuts{
        {u"couriers-online"_s, trText(u"مناديب متاحين دلوقتي"_s, u"Online Couriers"_s), today.couriersOnline, u"people"_s,
         AppPalette::emerald500, courierManagementRoute()},
        {u"couriers-with_workload"_s, trText(u"مناديب معاهم شغل"_s, u"Couriers on Duty"_s), today.couriersWithWorkload,
         u"badge"_s, AppPalette::blue600, courierManagementRoute()},
        {u"couriers-active_workload"_s, trText(u"إجمالي الشحنات الموزعة"_s, u"Active Courier Workload"_s),
         today.couriersActiveWorkload, u"delivery_dining"_s, AppPalette::sky500, dispatchRoute()},
        {u"couriers-unassigned"_s, trText(u"شحنات من غير مندوب"_s, u"Unassigned Shipments"_s), today.couriersUnassigned,
         u"person_off"_s, AppPalette::amber500, unassigned},
        {u"runsheets-awaiting_dispatch"_s, trText(u"شيتات مستنية التفعيل"_s, u"Runsheets Awaiting Dispatch"_s),
         today.runsheetsAwaitingDispatch, u"list"_s, AppPalette::blue600, dispatchRoute()},
        {u"runsheets-accounting_review"_s, trText(u"شيتات مستنية التقفيل"_s, u"Runsheets Pending Settlement"_s),
         today.runsheetsAccountingReview, u"account_balance_wallet"_s, AppPalette::amber500, cashSettlementRoute()},
        {u"runsheets-returns_receiving"_s, trText(u"استلام مرتجعات الشيتات"_s, u"Runsheet Returns Intake"_s),
         today.runsheetsReturnsReceiving, u"inventory"_s, AppPalette::cyan500, courierReturnsRoute()},
        {u"couriers-cash_over_limit"_s, trText(u"فوق حد العهدة"_s, u"Cash Over Custody Limit"_s),
         today.couriersCashOverLimit, u"payments"_s, AppPalette::red500, cashSettlementRoute()},
    };
    return shortcutTiles(u"courier-dispatch-tiles"_s, shortcuts, isEn, [this](const QString& route) { open(route); });
}

}  // namespace tarvo
