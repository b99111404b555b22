/*
 * Draws a branch's warehouse page and turns its controls into reads of two providers, one for the
 * counters and one for a page of shipments. A change of search, queue or page updates the state
 * and goes through showQuery(), which puts in a new AsyncValueView for currentQuery(); its data
 * returns through showPage() into shownPage_, and arrangePage() draws it. A width change runs
 * arrangePage() again on the page already kept, with no new read, while refresh() only invalidates
 * the providers. The constructor has to set search_ and width_ before its closing showQuery(), as
 * the query and the drawing use them.
 */
#include "features/branches/presentation/warehouse/branch_warehouse_tab.h"

#include "core/presentation/shipment_slots.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/branches/presentation/providers/branch_warehouse_permissions.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/warehouse/branch_merchant_intake_dialog.h"
#include "features/branches/presentation/warehouse/branch_warehouse_rows.h"
#include "features/branches/presentation/warehouse/branch_warehouse_texts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

using namespace std::chrono_literals;

constexpr int metricCardWidth = 175;
// The order here is the order of the chips. The constructor makes one chip per entry, so a queue
// missing from this list would have no chip to choose it by.
constexpr BranchWarehouseQueue everyQueue[] = {BranchWarehouseQueue::all, BranchWarehouseQueue::inWarehouse,
                                               BranchWarehouseQueue::processing, BranchWarehouseQueue::returns};

// One counter card. link and onLink go together: metricCard() draws the link line only when the
// text is non-empty and the function is set, so {} for both gives a plain card.
struct WarehouseMetric {
    QString title;
    qint64 value;
    QString icon;
    quint32 tone;
    QString link;
    std::function<void()> onLink;
};

QWidget* metricCard(int index, const WarehouseMetric& metric) {
    const QString key = u"branch-warehouse-metric-%1"_s.arg(index);
    // Copied out so that the style function below holds the number itself; metric refers to an
    // entry of a local array in showSummary(), which is gone once that returns.
    const quint32 tone = metric.tone;
    std::vector<LayoutItem> lines{
        Row{toneIcon(metric.icon, tone, 22), Flex{1, styledText(key + u"-value"_s, QString::number(metric.value),
                                                                [tone] { return AppType::metric().withColor(tone); })}}
            .spacing(AppSpace::s8),
        styledText(key + u"-title"_s, metric.title, [] { return AppType::secondary(); })};
    if (!metric.link.isEmpty() && metric.onLink) {
        ThemedText* link = styledText(key + u"-link"_s, metric.link, [] {
            TextStyle style = AppType::label().withColor(AppPalette::blue600);
            style.fontWeight = 700;
            return style;
        });
        link->setAccessibleName(metric.link);
        tapToOpen(link, metric.onLink);
        lines.emplace_back(link);
    }
    auto* card = withKey(new AppSectionCard(Column{std::move(lines)}.spacing(AppSpace::s6).build()), key);
    card->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    card->setFixedWidth(metricCardWidth);
    return card;
}

// The record the label is printed from: the row's own fields and the fixed ones of a warehouse print.
ShipmentLabelFields labelFieldsOf(const BranchWarehouseShipmentItem& row) {
    // Designated initialisers have to follow the order in which ShipmentLabelFields declares its
    // members, so a field added here goes in at its declared place. A row without a merchant id
    // gives a null string. The shipping cost, weight, open-package flag, request type and attempt
    // counts are constants here, not read from the row.
    return {.id = row.id,
            .trackingNumber = row.trackingNumber,
            .merchantId = row.merchantId.value_or(QString()),
            .merchantName = row.merchantName,
            .merchantStoreName = row.storeName,
            .customerName = row.customerName,
            .customerPhone = row.customerPhone,
            .customerAddress = row.customerAddress,
            .customerCity = row.city,
            .amountToCollect = row.amountToCollect,
            .shippingCost = 0,
            .weight = 1,
            .openPackageAllowed = false,
            .requestType = u"FDP"_s,
            .maxDeliveryAttempts = 3,
            .deliveryAttemptCount = 0,
            .status = row.status,
            .createdAt = row.createdAt};
}

}  // namespace

BranchWarehouseTab::BranchWarehouseTab(const Hub& hub, const BranchAccessDecision& decision, QWidget* parent)
    : ConsumerView(parent),
      hub_(hub),
      decision_(decision),
      summaryCards_(new RebuiltRegion),
      shipments_(withKey(new RebuiltRegion, u"branch-warehouse-shipments"_s)) {
    setObjectName(u"branch-warehouse-tab"_s);

    auto* failedSummary = styledText(
        u"branch-warehouse-summary-error"_s, QString(),
        [] { return AppType::secondary().withColor(AppPalette::red500); }, 3);
    auto* summary = withKey(
        new AsyncValueView(
            branchWarehouseSummaryProvider(hub_.id), summaryCards_,
            {.show = [this](const BranchWarehouseSummary& data) { showSummary(data); },
             .loading = [] { return u"جاري تحميل ملخص المخزن"_s; },
             .errorPrefix = [] { return u"ملخص المخزن ماتحملش: "_s; },
             .errorPage = {failedSummary, [failedSummary](const QString& text) { failedSummary->setText(text); }}},
            nullptr, container()),
        u"branch-warehouse-summary"_s);

    intake_ = withKey(new AppButton(
                          u"استلام من التاجر"_s,
                          [this] {
                              launch(BranchMerchantIntakeDialog::show(this, hub_, [this] { refresh(); }),
                                     "Receiving from a merchant");
                          },
                          AppButtonVariant::primary),
                      u"branch-warehouse-intake"_s);
    intake_->setIcon(materialIcon(u"move_to_inbox"_s, [] { return AppPalette::white; }));
    intake_->setVisible(false);
    auto* refreshButton = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                                    u"تحديث"_s, [this] { refresh(); }),
                                  u"branch-warehouse-refresh"_s);
    auto* bar = withKey(new AppFilterBar({.searchHint = u"دور بالبوليصة أو الاسم أو التليفون"_s,
                                          .onSearchChanged = [this](const QString&) { onSearchSubmitted(); },
                                          .onSearchSubmitted = [this](const QString&) { onSearchSubmitted(); },
                                          .actions = {intake_, refreshButton}}),
                        u"branch-warehouse-actions"_s);
    // currentQuery() reads the text straight from this field, so it must be set before showQuery()
    // runs.
    search_ = withKey(bar->searchField(), u"branch-warehouse-search"_s);

    std::vector<LayoutItem> chipRow;
    for (const BranchWarehouseQueue queue : everyQueue) {
        AppButton* chip = choiceChip(u"branch-warehouse-queue-%1"_s.arg(int(queue)), branchWarehouseQueueLabel(queue),
                                     false, [this, queue] { onQueueChanged(queue); });
        chips_.append({queue, chip});
        chipRow.emplace_back(chip);
    }
    chipRow.emplace_back(Stretch{});
    auto* chips = withKey(new QScrollArea, u"branch-warehouse-queues"_s);
    chips->setFrameShape(QFrame::NoFrame);
    chips->setWidgetResizable(true);
    chips->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* chipLine = Row{std::move(chipRow)}.spacing(AppSpace::s8).padding(0, AppSpace::s4).build();
    chips->setWidget(chipLine);
    // The vertical bar is off, so the height has to hold the whole chip line: its own size hint
    // plus s12. Chips that don't fit the width are reached by scrolling sideways.
    chips->setFixedHeight(chipLine->sizeHint().height() + AppSpace::s12);
    markChips();

    // The two limits split the width into classes: 0 below 600 for cards with a stacked pager, 1
    // from 600 for cards with a one-line pager, 2 from 1100 for the table. At 800 pixels, for
    // example, the class is 1.
    width_ = new WidthClassWatcher(this, {pagerOneLineFromWidth, tableFromWidth}, [this](int) { arrangePage(); });
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // A profile in an error state counts as none, even if it still holds a value, and the rule
        // is then asked with std::nullopt.
        const bool loaded = profile.hasValue() && !profile.hasError();
        intake_->setVisible(canReceiveFromMerchant(loaded ? profile.value() : std::nullopt, decision_));
    });
    Column{summary, bar, chips, Flex{1, shipments_}}.spacing(AppSpace::s16).attachTo(this);
    showQuery();
}

// Builds the provider's key from the present state. The search is trimmed, so " 123 " and "123"
// ask for the same thing. The page size of 20 has to agree with the one warehousePageCount()
// divides by, or the pager would offer the wrong number of pages.
BranchWarehouseQuery BranchWarehouseTab::currentQuery() const {
    return {.hubId = hub_.id, .queue = queue_, .search = search_->text().trimmed(), .page = int(page_), .pageSize = 20};
}

bool BranchWarehouseTab::showsTable() const { return width_->widthClass() >= 2; }

// Marks both reads as stale in one batch and leaves queue, search and page as they are, so the
// user stays in the same place in the list.
void BranchWarehouseTab::refresh() {
    ProviderContainer& providers = container();
    const BranchWarehouseQuery query = currentQuery();
    providers.batch([&] {
        providers.invalidate(branchWarehouseShipmentsProvider(query));
        providers.invalidate(branchWarehouseSummaryProvider(hub_.id));
    });
}

// A new search starts from page 1, since the old page number may lie past the end of the new
// result. Both the changed and the submitted event of the filter bar come here.
void BranchWarehouseTab::onSearchSubmitted() {
    page_ = 1;
    showQuery();
}

// For the queue already chosen, only the chips are marked again and the page stays, with no new
// query. For another queue, page_ goes back to 1 before showQuery(), which builds its query from
// queue_ and page_.
void BranchWarehouseTab::onQueueChanged(BranchWarehouseQueue queue) {
    if (queue == queue_) return markChips();
    queue_ = queue;
    page_ = 1;
    markChips();
    showQuery();
}

// Does no range check of its own: its callers are the pager's two buttons, which arrangePage()
// disables at the first and the last page.
void BranchWarehouseTab::setPage(qint64 page) {
    page_ = page;
    showQuery();
}

void BranchWarehouseTab::markChips() {
    for (const auto& [queue, chip] : chips_) {
        chip->setChecked(queue == queue_);
        chip->setVariant(queue == queue_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
}

// shownPage_ is cleared first, so that a width change while the new query loads can't draw the old
// page into the new area. pageArea_ is set before the AsyncValueView is made, so that the area is
// there whenever showPage() is called.
void BranchWarehouseTab::showQuery() {
    shownPage_.reset();
    auto* area = new RebuiltRegion;
    pageArea_ = area;
    shipments_->setContent(withKey(
        new AsyncValueView(
            branchWarehouseShipmentsProvider(currentQuery()), area,
            {.show = [this](const BranchPageResult<BranchWarehouseShipmentItem>& page) { showPage(page); },
             .isEmpty = [](const BranchPageResult<BranchWarehouseShipmentItem>& page) { return page.items.isEmpty(); },
             .empty = {.title = [] { return u"مفيش شحنات هنا"_s; },
                       .icon = materialIcon(u"inventory_2"_s, [] { return AppPalette::slate400; })},
             .loading = [] { return u"جاري تحميل شحنات المخزن"_s; },
             .errorTitle = [] { return u"شحنات المخزن ماتحملتش"_s; }},
            nullptr, container()),
        u"branch-warehouse-area"_s));
}

// Draws the six cards anew from each summary. The first four have no link; the last two lead to
// the transfers and runsheets tabs of the same branch. The routes are worked out first and copied
// into the link functions, which run after this method has returned.
void BranchWarehouseTab::showSummary(const BranchWarehouseSummary& summary) {
    const QString transfers = branchWorkspaceRoute(hub_.id, BranchWorkspaceTab::transfers);
    const QString runsheets = branchWorkspaceRoute(hub_.id, BranchWorkspaceTab::runsheets);
    const WarehouseMetric metrics[] = {
        {u"كل أعمال المخزن"_s, summary.total, u"warehouse"_s, AppPalette::blue600, {}, {}},
        {u"داخل المخزن"_s, summary.inWarehouseCount, u"inventory_2"_s, AppPalette::emerald500, {}, {}},
        {u"جاهزة على الشيت"_s, summary.processingCount, u"local_shipping"_s, AppPalette::amber500, {}, {}},
        {u"مرتجع في المخزن"_s, summary.returnsCount, u"assignment_return"_s, AppPalette::red500, {}, {}},
        {u"تحويلات جاية مستنية الاستلام"_s, summary.incomingTransfersCount, u"move_to_inbox"_s, AppPalette::blue600,
         u"عرض التحويلات"_s, [this, transfers] { read(routerProvider)->go(transfers); }},
        {u"شيتات مرتجعات للفحص"_s, summary.courierReturnsCount, u"fact_check"_s, AppPalette::amber600, u"عرض الشيتات"_s,
         [this, runsheets] { read(routerProvider)->go(runsheets); }},
    };
    std::vector<LayoutItem> cards;
    // The bound of 6 has to match the number of entries in metrics; the card keys count from 1.
    for (int i = 0; i < 6; ++i) cards.emplace_back(metricCard(i + 1, metrics[i]));
    summaryCards_->setContent(
        withKey(Wrap{std::move(cards)}.spacing(AppSpace::s12).build(), u"branch-warehouse-metrics"_s));
}

// The page is kept as a copy, since arrangePage() draws it again on later width changes.
void BranchWarehouseTab::showPage(const BranchPageResult<BranchWarehouseShipmentItem>& page) {
    shownPage_ = page;
    arrangePage();
}

// Draws shownPage_ for the present width and replaces what the area held. It returns early when
// the area is gone, when the query has no data yet, or when the page has no rows, as the
// AsyncValueView has its own notice for an empty page.
void BranchWarehouseTab::arrangePage() {
    if (!pageArea_ || !shownPage_ || shownPage_->items.isEmpty()) return;
    const BranchPageResult<BranchWarehouseShipmentItem>& page = *shownPage_;
    const WarehouseRowActions actions{
        .copy = [this](const QString& number, bool fromTable) { copyNumber(number, fromTable); },
        .details =
            [this](const BranchWarehouseShipmentItem& row) {
                read(routerProvider)->push(shipmentDetailsRoute(row.id));
            },
        .print =
            [this](const BranchWarehouseShipmentItem& row) {
                launch(printShipmentAwb(row), "Printing a warehouse AWB");
            },
        .runsheet = [this](qint64 id) { read(routerProvider)->push(runsheetDetailsRoute(id)); }};

    std::vector<LayoutItem> rows;
    if (showsTable()) {
        rows.emplace_back(warehouseTableHeader());
        for (const BranchWarehouseShipmentItem& row : page.items) rows.emplace_back(warehouseTableRow(row, actions));
    } else {
        for (const BranchWarehouseShipmentItem& row : page.items)
            rows.emplace_back(warehouseShipmentCard(row, actions));
    }
    QWidget* list = Column{std::move(rows)}.spacing(showsTable() ? 0 : AppSpace::s10).build();
    if (showsTable()) {
        auto* card = new AppSectionCard(list);
        card->setContentPadding({});
        list = card;
    }

    // The pager goes by the page number in the result, not by page_, so its text and buttons match
    // the rows drawn. With a total of 45 there are 3 pages: on page 3 the next button is disabled,
    // on page 1 the previous one.
    const qint64 shown = page.page;
    const qint64 pages = warehousePageCount(page.total);
    auto* previous = withKey(new AppIconButton(materialIcon(u"chevron_right"_s, [] { return AppColors::textSubOn(); }),
                                               u"الصفحة السابقة"_s, [this, shown] { setPage(shown - 1); }),
                             u"branch-warehouse-previous"_s);
    previous->setEnabled(shown > 1);
    auto* next = withKey(new AppIconButton(materialIcon(u"chevron_left"_s, [] { return AppColors::textSubOn(); }),
                                           u"الصفحة التالية"_s, [this, shown] { setPage(shown + 1); }),
                         u"branch-warehouse-next"_s);
    next->setEnabled(shown < pages);
    ThemedText* text = styledText(u"branch-warehouse-pager-text"_s, warehousePagerText(page.total, shown), [] {
        TextStyle style = AppType::caption().withColor(AppPalette::slate500);
        style.fontSize = 12;
        return style;
    });
    QWidget* pager =
        width_->widthClass() >= 1
            ? Row{Flex{1, text}, previous, next}.spacing(AppSpace::s8).build()
            : Column{Align{Qt::AlignHCenter, text}, Align{Qt::AlignHCenter, Row{previous, next}.spacing(AppSpace::s8)}}
                  .spacing(AppSpace::s8)
                  .build();
    withKey(pager, u"branch-warehouse-pager"_s);
    pageArea_->setContent(Column{list, pager, Stretch{}}.spacing(AppSpace::s12).build());
}

void BranchWarehouseTab::copyNumber(const QString& trackingNumber, bool fromTable) {
    QGuiApplication::clipboard()->setText(trackingNumber);
    AppSnackbars::show(this, warehouseCopiedText(trackingNumber, fromTable), AppFeedbackKind::success, 1s);
}

// A coroutine, so row is taken by value: a reference to the caller's row could dangle by the time
// the print resumes.
QCoro::Task<> BranchWarehouseTab::printShipmentAwb(BranchWarehouseShipmentItem row) {
    QPointer self(this);
    std::exception_ptr failure;
    try {
        co_await printShipmentLabel(this, labelFieldsOf(row));
    } catch (...) {
        failure = std::current_exception();
    }
    // The tab may be closed while the print is awaited. self is null then, so it is checked before
    // this is used again, and the failure goes unreported.
    if (failure && self) AppSnackbars::error(this, warehousePrintFailedText(friendlyErrorMessage(failure)));
}

}  // namespace tarvo
