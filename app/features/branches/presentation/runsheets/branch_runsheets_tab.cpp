#include "features/branches/presentation/runsheets/branch_runsheets_tab.h"

#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/branches/presentation/providers/branch_runsheet_providers.h"
#include "features/branches/presentation/runsheets/branch_runsheet_card.h"
#include "features/branches/presentation/runsheets/branch_runsheet_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/shared/card_columns_layout.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

namespace tarvo {

namespace {

constexpr BranchRunsheetFilter everyFilter[] = {BranchRunsheetFilter::all, BranchRunsheetFilter::created,
                                                BranchRunsheetFilter::active, BranchRunsheetFilter::returnsReceiving,
                                                BranchRunsheetFilter::closed};

CardColumns runsheetCardColumns(int width) {
    if (width > BranchRunsheetsTab::twoCardsAboveWidth) return {2, AppSpace::s16, AppSpace::s16};
    return {1, 0, AppSpace::s12};
}

AppKpiItem kpi(const QString& label, qint64 value, const QString& icon, quint32 tone) {
    return {label, QString::number(value), materialIcon(icon, [tone] { return tone; }), tone};
}

}  // namespace

BranchRunsheetsTab::BranchRunsheetsTab(const Hub& hub, QWidget* parent)
    : ConsumerView(parent),
      hub_(hub),
      kpis_(new RebuiltRegion),
      cards_(withKey(new RebuiltRegion, u"branch-runsheets-cards"_s)) {
    setObjectName(u"branch-runsheets-tab"_s);
    const qint64 id = hub_.id;

    auto* header = withKey(new AppPageHeader, u"branch-runsheets-header"_s);
    header->setTitle(branchRunsheetsTitle(hub_.name));
    header->setSubtitle(u"شيتات المناديب اللي على الفرع ده وحالة كل شيت"_s);
    header->setIcon(materialIcon(u"receipt_long"_s, [] { return AppPalette::blue600; }));
    auto* create = withKey(new AppButton(
                               u"إنشاء شيت"_s, [this, id] { read(routerProvider)->push(runsheetCreationRoute(id)); },
                               AppButtonVariant::primary),
                           u"branch_create_runsheet_btn"_s);
    create->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));
    header->setPrimaryAction(create);
    header->setActions({withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                                  u"تحديث شيتات الفرع"_s, [this] { refresh(); }),
                                u"branch-runsheets-refresh"_s)});

    auto* summary =
        withKey(new AsyncValueView(
                    branchRunsheetSummaryProvider(id), kpis_,
                    {.show =
                         [this](const BranchRunsheetSummary& counts) {
                             kpis_->setContent(withKey(
                                 new AppKpiStrip(
                                     {kpi(u"إجمالي الشيتات"_s, counts.total, u"receipt_long"_s, AppPalette::blue600),
                                      kpi(u"مع المندوب"_s, counts.active, u"two_wheeler"_s, AppPalette::sky600),
                                      kpi(u"لسه متبعتش"_s, counts.created, u"schedule"_s, AppPalette::amber500),
                                      kpi(u"مستني المرتجعات"_s, counts.returnsReceiving, u"assignment_return"_s,
                                          AppPalette::orange500),
                                      kpi(u"اتقفلت"_s, counts.closed, u"task_alt"_s, AppPalette::emerald500)}),
                                 u"branch-runsheets-kpis"_s));
                         },
                     .loading = [] { return u"جاري تحميل ملخص الشيتات"_s; },
                     .errorTitle = [] { return u"ملخص الشيتات ماتحملش"_s; }},
                    nullptr, container()),
                u"branch-runsheets-summary"_s);

    auto* notice = new TintedNotice(u"branch-runsheets-notice"_s, u"branch-runsheets-notice-text"_s, AppGlyph::info,
                                    [] { return TintedNotice::tinted(AppPalette::blue600, 0.08); });
    notice->setText(branchRunsheetsNotice(hub_.name));

    QList<QWidget*> chipWidgets;
    for (const BranchRunsheetFilter filter : everyFilter) {
        AppButton* chip = choiceChip(u"branch-runsheets-chip-"_s + branchRunsheetFilterKey(filter),
                                     branchRunsheetFilterLabel(filter), false, [this, filter] { select(filter); });
        chips_.append({filter, chip});
        chipWidgets << chip;
    }
    auto* chips = withKey(new AppFilterBar({.filters = chipWidgets}), u"branch-runsheets-filters"_s);

    // Before the list, whose first page (or empty view) may be shown at once.
    watch(branchRunsheetFilterProvider(id), [this](const BranchRunsheetFilter& filter) {
        filter_ = filter;
        markChips();
    });
    width_ = new WidthClassWatcher(this, {fullCardsFromWidth, twoCardsAboveWidth + 1}, [this](int) { arrangeCards(); });
    auto* cardsArea = Column{cards_}.build();
    auto* list =
        withKey(new AsyncValueView(
                    branchRunsheetListProvider(id), cardsArea,
                    {.show = [this](const BranchPageResult<BranchRunsheetItem>& page) { showPage(page); },
                     .isEmpty = [](const BranchPageResult<BranchRunsheetItem>& page) { return page.items.isEmpty(); },
                     .empty = {.title = [this] { return branchRunsheetEmptyText(filter_); },
                               .icon = materialIcon(u"receipt_long"_s, [] { return AppPalette::slate400; })},
                     .loading = [] { return u"جاري تحميل شيتات الفرع"_s; },
                     .errorTitle = [] { return u"شيتات الفرع ماتحملتش"_s; }},
                    nullptr, container()),
                u"branch-runsheets-list"_s);

    watch(branchRunsheetSummaryProvider(id), [this](const AsyncValue<BranchRunsheetSummary>& counts) {
        summary_.reset();
        if (counts.hasValue() && !counts.hasError() && !counts.isLoading()) summary_ = counts.value();
        markChips();
    });
    Column{header, summary, notice, chips, Flex{1, list}}.spacing(AppSpace::s16).attachTo(this);
}

void BranchRunsheetsTab::refresh() {
    ProviderContainer& providers = container();
    providers.batch([&] {
        providers.invalidate(branchRunsheetListProvider(hub_.id));
        providers.invalidate(branchRunsheetSummaryProvider(hub_.id));
    });
}

void BranchRunsheetsTab::select(BranchRunsheetFilter filter) {
    ProviderContainer& providers = container();
    providers.batch([&] {
        providers.read(branchRunsheetFilterProvider(hub_.id).notifier()).set(filter);
        providers.read(branchRunsheetPageProvider(hub_.id).notifier()).set(1);
    });
    markChips();  // a press on the chosen chip leaves it chosen
}

void BranchRunsheetsTab::setPage(qint64 page) {
    container().read(branchRunsheetPageProvider(hub_.id).notifier()).set(page);
}

void BranchRunsheetsTab::markChips() {
    for (const auto& [filter, chip] : chips_) {
        chip->setText(branchRunsheetChipLabel(filter, summary_));
        chip->setChecked(filter == filter_);
        chip->setVariant(filter == filter_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
}

void BranchRunsheetsTab::showPage(const BranchPageResult<BranchRunsheetItem>& page) {
    page_ = page;
    arrangeCards();
}

void BranchRunsheetsTab::arrangeCards() {
    if (!page_ || page_->items.isEmpty()) return;
    const bool compact = width_->widthClass() == 0;
    const BranchRunsheetCardActions actions{
        .details = [this](qint64 id) { read(routerProvider)->push(runsheetDetailsRoute(id)); },
        .receiveReturns = [this] { read(routerProvider)->push(courierReturnsRoute()); }};
    auto* grid = withKey(new QWidget, u"branch-runsheets-grid"_s);
    auto* layout = new CardColumnsLayout(runsheetCardColumns, std::nullopt, grid);
    for (const BranchRunsheetItem& runsheet : page_->items)
        layout->addWidget(branchRunsheetCard(runsheet, compact, actions));

    const qint64 shown = page_->page;
    auto* pager =
        withKey(new AppPager(
                    {.page = int(shown - 1),
                     .pageSize = int(page_->pageSize),
                     .total = int(page_->total),
                     .hasMore = page_->hasNextPage()},
                    shown >= 2 ? std::function<void()>([this, shown] { setPage(shown - 1); }) : std::function<void()>(),
                    page_->hasNextPage() ? std::function<void()>([this, shown] { setPage(shown + 1); })
                                         : std::function<void()>()),
                u"branch-runsheets-pager"_s);
    cards_->setContent(Column{grid, pager}.spacing(AppSpace::s16).build());
}

}  // namespace tarvo
