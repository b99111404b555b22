/*
 * Lists the courier runsheets that still need cash settled or returns inspected, under a bar of
 * three figures. Three sources feed it independently: the active runsheets, the courier directory
 * and the first custody page. Each callback stores its part in a member and then rebuilds the
 * whole content from all of them. The runsheets are the one required part: until they arrive, the
 * other callbacks only store what they got. Refreshing renews the sources, and their callbacks
 * then bring the new data in.
 */
#include "features/finance/presentation/settlement/cash_settlement_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/refresh_counters.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/finance/presentation/settlement/runsheet_settlement_tile.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr quint32 pendingCashTone = AppPalette::cyan500;
constexpr int emptyHeight = 240;

// Decides which runsheets the page keeps; all other statuses are dropped. render() counts on
// exactly two statuses passing, so a third one added here would be counted under returns
// inspection unless that sum changes too.
bool awaitsSettlement(const Runsheet& runsheet) {
    return runsheet.status == RunsheetStatus::active || runsheet.status == RunsheetStatus::returnsReceiving;
}

}  // namespace

CashSettlementScreen::CashSettlementScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"cash_settlement_screen"_s);
    auto* custody = withKey(new AppButton({}, [this] { container().read(routerProvider)->go(financeCustodyRoute()); },
                                          AppButtonVariant::tertiary),
                            u"cash_settlement_custody"_s);
    bindText(custody, u"العهدة في المالية"_s, u"Custody in Finance"_s);
    auto* header = financePageHeader({.titleAr = u"تصفية عهدة المناديب"_s,
                                      .titleEn = u"Courier Cash Settlement"_s,
                                      .icon = u"fact_check"_s,
                                      .refreshTipAr = trText(u"تحديث"_s, u"Refresh"_s),
                                      .refreshTipEn = u"Refresh"_s,
                                      .actionsBefore = {custody}},
                                     [this] { refresh(); });
    // The region lives as long as the page and render() swaps only what is inside it. It has to
    // exist before the runsheet view and the watches below are set up, since their callbacks end
    // in render().
    content_ = new RebuiltRegion;
    auto* body = withKey(new AppPageBody(Column{content_, Stretch{}}.build()), u"cash_settlement_list"_s);
    body->setContentPadding(QMargins(0, AppSpace::s8, 0, AppSpace::s8));
    auto* runsheets = withKey(
        new AsyncValueView(
            activeRunsheetsProvider, body,
            {.show =
                 [this](const QList<Runsheet>& shown) {
                     // Stored before rendering, because render() reads the member, and because the
                     // later name, total and language updates redraw from this copy without a new
                     // load.
                     runsheets_ = shown;
                     render();
                 },
             .loading = bilingual(u"جاري تحميل شيتات العهدة"_s, u"Loading custody runsheets"_s),
             .errorTitle = bilingual(u"مقدرناش نحمل شيتات العهدة"_s, u"We could not load the custody runsheets"_s)},
            nullptr, container()),
        u"cash_settlement_runsheets"_s);
    Column{header, Flex{1, runsheets}}.padding(AppSpace::s16).spacing(AppSpace::s8).attachTo(this);
    onRefreshKey(this, [this] { refresh(); });

    // Names and the custody total come and go on their own; a failure of either blocks nothing.
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>& directory) {
        // Cleared on each directory update, so a courier who left the directory, or a directory
        // without a value, leaves no old name behind.
        courierNames_.clear();
        if (directory.hasValue())
            for (const CourierProfileSummary& courier : directory.value()) courierNames_.insert(courier.id, courier.fullName);
        // The directory may answer before the runsheets do, and render() needs the list.
        if (runsheets_) render();
    });
    watch(courierCustodyPageProvider(0), [this](const AsyncValue<CourierCustodyPage>& page) {
        // An async value can still carry its earlier data while it reloads or after it failed. All
        // three checks together let only a settled, current total through; in any other case the
        // figure falls back to the dash.
        custodyTotal_ = page.hasValue() && !page.isLoading() && !page.hasError()
                            ? std::optional<double>(page.value().outstandingCustody)
                            : std::nullopt;
        if (runsheets_) render();
    });
}

// The custody total is not invalidated by name. It is reached through the finance counter, whose
// bump makes the money views' data reload, so dropping that line would leave the total as it was.
void CashSettlementScreen::refresh() {
    container().invalidate(activeRunsheetsProvider);
    container().invalidate(courierDirectoryProvider);
    container().read(financeRefreshProvider.notifier()).bump();
}

// The figures and tiles are built by render(), so a language change rebuilds them. It may come
// before the first list has loaded, when there is nothing to rebuild.
void CashSettlementScreen::retranslateUi() {
    if (runsheets_) render();
}

// Requires runsheets_ to hold a list, since it is dereferenced unchecked; each caller sets or
// tests it first. An empty list is fine and leads to the empty view.
void CashSettlementScreen::render() {
    QList<Runsheet> kept;
    for (const Runsheet& runsheet : *runsheets_)
        if (awaitsSettlement(runsheet)) kept.append(runsheet);
    qsizetype pendingCash = 0;
    for (const Runsheet& runsheet : kept)
        if (runsheet.status == RunsheetStatus::active) ++pendingCash;
    // Whatever is kept and not active is receiving returns. With 5 active and 2 returnsReceiving
    // runsheets, kept holds 7, pendingCash is 5 and this gives 2.
    const qsizetype inspecting = kept.size() - pendingCash;
    const std::optional<double> total = custodyTotal_;
    // The callback captures plain copies of the numbers, so it stays valid after render() has
    // returned and its locals are gone.
    auto* figures = withKey(new FinanceKpiBar([pendingCash, inspecting, total] {
                                return QList<AppKpiItem>{
                                    {trText(u"مستني التصفية"_s, u"Pending Cash"_s), QString::number(pendingCash),
                                     financeToneIcon(u"payments"_s, pendingCashTone), pendingCashTone},
                                    {trText(u"مرتجعات للفحص"_s, u"Returns Inspection"_s), QString::number(inspecting),
                                     financeToneIcon(u"assignment_return"_s, FinanceTone::amber), FinanceTone::amber},
                                    {trText(u"إجمالي العهدة"_s, u"Total Custody"_s),
                                     total ? AppCurrency::format(*total) : u"—"_s,
                                     financeToneIcon(u"account_balance_wallet"_s, FinanceTone::green),
                                     FinanceTone::green},
                                };
                            }),
                            u"cash_settlement_figures"_s);
    std::vector<LayoutItem> rows{figures, Space{AppSpace::s16 - AppSpace::s10}};
    for (const Runsheet& runsheet : kept) {
        // A courier missing from the directory yields nullopt, so the runsheet is still listed,
        // without a name.
        const auto name = courierNames_.constFind(runsheet.courierId);
        rows.emplace_back(new RunsheetSettlementTile(
            runsheet, name == courierNames_.constEnd() ? std::nullopt : std::optional<QString>(*name)));
    }
    // The figures stay above the empty view: both counts then read 0, while the custody total is
    // shown independently of the list.
    if (kept.isEmpty()) {
        auto* none = withKey(new AppEmptyView(QString(), financeMutedIcon(u"assignment_turned_in"_s)),
                             u"cash_settlement_empty"_s);
        bindText(none, &AppEmptyView::setTitle, u"مفيش شيتات مستنية تصفية أو فحص مرتجعات."_s,
                 u"No courier runsheets awaiting cash settlement or returns inspection."_s);
        none->setMinimumHeight(emptyHeight);
        rows.emplace_back(none);
    }
    content_->setContent(Column{std::move(rows)}.spacing(AppSpace::s10).build());
}

}  // namespace tarvo
