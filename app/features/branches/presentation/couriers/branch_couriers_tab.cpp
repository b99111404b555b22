/*
 * Builds the couriers tab once and then feeds it from the branch's courier list. Each loaded list
 * enters through showCouriers, which stores it, redraws the counters and chip labels and ends in
 * applyFilter. A chip press or a search change goes straight to applyFilter, which works on the
 * stored couriers_ without a new request. The result lands in shown_, the model the lazy list
 * reads its rows from. Moves and temporary help open as dialogs launched from a card's actions.
 */
#include "features/branches/presentation/couriers/branch_couriers_tab.h"

#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/branches/presentation/couriers/branch_courier_card.h"
#include "features/branches/presentation/couriers/branch_courier_dialogs.h"
#include "features/branches/presentation/couriers/branch_courier_texts.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/shared/branch_card_rules.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int emptyAreaHeight = 360;

struct ChipSpec {
    BranchCourierFilterType filter;
    const char* key;
    QString word;
};

// Keep the entries in the order of the enum's values: showCouriers finds a chip's word by using
// the filter as an index here.
const ChipSpec chipSpecs[] = {
    {BranchCourierFilterType::all, "branch-couriers-chip-all", u"الكل"_s},
    {BranchCourierFilterType::primary, "branch-couriers-chip-primary", u"أساسي"_s},
    {BranchCourierFilterType::helper, "branch-couriers-chip-helper", u"مساعد مؤقت"_s},
    {BranchCourierFilterType::disabled, "branch-couriers-chip-disabled", u"معطل"_s},
};

// `all` leaves the switch and takes the return below it, which also gives the function a value on
// every path.
qsizetype countFor(const BranchCourierCounts& counts, BranchCourierFilterType filter) {
    switch (filter) {
    case BranchCourierFilterType::primary: return counts.primary;
    case BranchCourierFilterType::helper: return counts.helper;
    case BranchCourierFilterType::disabled: return counts.disabled;
    case BranchCourierFilterType::all: break;
    }
    return counts.all;
}

}  // namespace

BranchCouriersTab::BranchCouriersTab(Hub hub, QWidget* parent)
    : ConsumerView(parent), hub_(std::move(hub)), kpis_(new RebuiltRegion) {
    setObjectName(u"branch-couriers-tab"_s);
    QList<QWidget*> chipWidgets;
    for (const ChipSpec& spec : chipSpecs) {
        const BranchCourierFilterType filter = spec.filter;
        // The chip starts unselected and with its bare word. markChips sets the selection at the
        // end of the constructor, and showCouriers adds the count once a list is there.
        AppButton* chip = choiceChip(QString::fromLatin1(spec.key), spec.word, false, [this, filter] { select(filter); });
        chips_.append({filter, chip});
        chipWidgets << chip;
    }
    auto* bar = withKey(new AppFilterBar({.searchHint = u"بحث باسم المندوب أو الهاتف أو الكود..."_s,
                                          .onSearchChanged = [this](const QString&) { applyFilter(); },
                                          .onSearchSubmitted = [this](const QString&) { applyFilter(); },
                                          .filters = chipWidgets}),
                        u"branch-couriers-filters"_s);
    search_ = withKey(bar->searchField(), u"branch-couriers-search"_s);

    list_ = withKey(new LazyList, u"branch-couriers-cards"_s);
    // This call at width 0 is used for the gaps alone. The number of columns comes from the
    // function given to setColumns, which works from the width it receives.
    const CardColumns spacing = courierCardColumns(0);
    list_->setSpacing(spacing.verticalGap, spacing.horizontalGap);
    list_->setColumns([](int width) { return courierCardColumns(width).columns; });
    // headOffice is passed as a function, so the profile is read whenever a card asks and not
    // fixed while the tab is being built.
    const CourierCardActions actions{
        .headOffice = [this] { return isHeadOffice(); },
        .shipments = [this] { read(routerProvider)->go(branchWorkspaceRoute(hub_.id, BranchWorkspaceTab::shipments)); },
        .move =
            [this](const BranchCourierItem& courier) {
                // show takes the courier and the branch by value, so the running dialog keeps its
                // own copies even if a reload replaces couriers_ meanwhile.
                launch(MoveCourierBranchDialog::show(this, container(), courier, hub_), "Moving a courier");
            },
        .help =
            [this](const BranchCourierItem& courier) {
                launch(GrantCourierHelpDialog::show(this, container(), courier, hub_), "Lending a courier");
            }};
    list_->setModel(&shown_);
    // The first function makes a card, the second fills it for a row. The row counts within
    // shown_, the filtered list, and not within couriers_. Cards get loadedAt_, the same moment
    // the counters were taken at, so a card and the counters judge a membership alike.
    list_->setRows<BranchCourierCard>(
        [actions] { return new BranchCourierCard(actions); },
        [this](BranchCourierCard& card, int row) { card.setCourier(shown_.at(row), loadedAt_); });
    empty_ = withKey(new AppEmptyView(u"مفيش مناديب بالبحث ده"_s,
                                      materialIcon(u"two_wheeler"_s, [] { return AppPalette::slate400; })),
                     u"branch-couriers-empty"_s);
    empty_->setMessage(u"تأكد من اختيار المرشح المناسب أو إزالة كلمة البحث"_s);
    empty_->setIllustration(u"assets/illustrations/18_No_Couriers_Available.webp"_s);
    empty_->setMinimumHeight(emptyAreaHeight);

    auto* data = Column{kpis_, bar, list_, empty_, Stretch{}}.spacing(AppSpace::s12).build();
    const auto list = branchCouriersListProvider(hub_.id);
    // showCouriers uses kpis_, chips_, search_, list_ and empty_, so all of them have to be set
    // before this view is created.
    auto* area = withKey(new AsyncValueView(list, data,
                                            {.show = [this](const QList<BranchCourierItem>& couriers) { showCouriers(couriers); },
                                             .loading = [] { return u"جاري تحميل مناديب الفرع"_s; },
                                             .errorTitle = [] { return u"مناديب الفرع ماتحملوش"_s; }},
                                            nullptr, container()),
                         u"branch-couriers-area"_s);
    area->setMinimumHeight(emptyAreaHeight);
    // filter_ starts as `all`, so this marks that chip as the chosen one before anything is
    // pressed.
    markChips();
    Column{Flex{1, area}}.attachTo(this);
}

// Answers false while the profile is loading, when it failed and when there is none. The order of
// the tests matters: the value is read after hasValue, and the inner optional is checked before it
// is dereferenced.
bool BranchCouriersTab::isHeadOffice() const {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    return profile.hasValue() && !profile.hasError() && profile.value() && profile.value()->isHqBranchAuthorized();
}

// loaded_ lets the first list through even when it is empty. Without it an empty list would equal
// the initial couriers_, and neither the counters nor the empty view would be set.
void BranchCouriersTab::showCouriers(const QList<BranchCourierItem>& couriers) {
    if (loaded_ && couriers == couriers_) return;  // a reload that brought the same list keeps the cards
    loaded_ = true;
    couriers_ = couriers;
    loadedAt_ = QDateTime::currentDateTime();
    const BranchCourierCounts counts = countBranchCouriers(couriers_, loadedAt_);

    QList<AppKpiItem> items{
        {u"إجمالي المناديب النشطين"_s, QString::number(counts.active()),
         materialIcon(u"two_wheeler"_s, [] { return AppPalette::sky600; }), AppPalette::sky600},
        {u"مناديب أساسيون"_s, QString::number(counts.primary),
         materialIcon(u"verified_user"_s, [] { return AppPalette::emerald500; }), AppPalette::emerald500},
        {u"مساعدون مؤقتون"_s, QString::number(counts.helper),
         materialIcon(u"handshake"_s, [] { return AppPalette::amber500; }), AppPalette::amber500}};
    // The fourth counter is added when there is something to count; with no disabled account the
    // strip has three. The chip of that filter follows the same rule below.
    if (counts.disabled > 0)
        items.append({u"حسابات معطلة"_s, QString::number(counts.disabled),
                      materialIcon(u"block"_s, [] { return AppPalette::red500; }), AppPalette::red500});
    kpis_->setContent(withKey(new AppKpiStrip(items), u"branch-couriers-kpis"_s));
    for (const auto& [filter, chip] : chips_) {
        const ChipSpec& spec = chipSpecs[int(filter)];
        // The label is rebuilt from the bare word in chipSpecs, not from the chip's present text,
        // so counts don't pile up over reloads.
        chip->setText(countedChipLabel(spec.word, countFor(counts, filter)));
        chip->setVisible(filter != BranchCourierFilterType::disabled || counts.disabled > 0);
    }

    // The new list is narrowed by the filter and search already in place, so a reload does not
    // undo the user's choice.
    applyFilter();
}

// filter_ has to change first, as both calls below read it.
void BranchCouriersTab::select(BranchCourierFilterType filter) {
    filter_ = filter;
    markChips();
    applyFilter();
}

// Sets both the checked state and the variant of each chip from filter_. Pressing the chosen chip
// again therefore leaves it chosen, whatever the press did to its checked state.
void BranchCouriersTab::markChips() {
    for (const auto& [filter, chip] : chips_) {
        chip->setChecked(filter == filter_);
        chip->setVariant(filter == filter_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
}

void BranchCouriersTab::applyFilter() {
    const QString query = branchCourierSearchQuery(search_->text());
    // Taken once before the loop, so a membership that ends during the pass cannot be judged at
    // two different moments.
    const QDateTime now = QDateTime::currentDateTime();
    QList<BranchCourierItem> kept;
    for (const BranchCourierItem& courier : std::as_const(couriers_))
        if (keepsCourier(courier, filter_, query, now)) kept << courier;
    shown_.setItems(kept);
    // Exactly one of the list and the empty view is visible: with no courier kept, whether the
    // branch has none or the search excludes them, the empty view takes over.
    list_->setVisible(!kept.isEmpty());
    empty_->setVisible(kept.isEmpty());
}

QList<BranchCourierCard*> BranchCouriersTab::shownCards() const {
    QList<BranchCourierCard*> shown;
    // The cast relies on setRows in the constructor, whose factory makes nothing but
    // BranchCourierCard.
    for (QWidget* card : list_->shownRows()) shown << static_cast<BranchCourierCard*>(card);
    return shown;
}

}  // namespace tarvo
