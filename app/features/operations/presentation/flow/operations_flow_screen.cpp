/*
 * Builds the page once in the constructor and then lets one provider's state drive the parts that
 * change. Two listeners hang on operationsFlowSummaryProvider: the counts view redraws the metric
 * tiles, and the watch sets the refresh button's loading mark and swaps the issue banner. Both
 * pass the state through summaryInUse, which withholds counts that were loaded for another user.
 * Refreshing only invalidates the provider, so a new result comes back by the same two paths.
 * Tiles, section links and guide blocks go through open, which hands the route to the router.
 */
#include "features/operations/presentation/flow/operations_flow_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/operations/presentation/flow/operations_flow_figures.h"
#include "features/operations/presentation/flow/operations_flow_guide.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int flowMetricWidth = 176;
constexpr int flowMetricDot = 10;
constexpr qreal flowBannerFill = 0.1;
constexpr qreal flowBannerBorder = 0.3;
constexpr int flowBannerDetailLines = 2;

// Works on its own copy of the style, so the caller's style keeps its weight.
TextStyle flowHeading(TextStyle style) {
    style.fontWeight = 700;
    return style;
}

// Sets the text once and does not bind it to the language, so it suits values and messages that
// arrive ready made. Only the style is passed as a function.
ThemedText* flowLine(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = 1) {
    auto* line = new ThemedText(key, std::move(style), lines);
    line->setText(text);
    return line;
}

QWidget* flowMetricTile(const FlowMetric& metric, std::function<void(const QString&)> open) {
    // The colour is copied out because the style function below outlives this call, while metric
    // is a reference into the list the caller is looping over.
    const quint32 colour = metric.colour;
    auto* tile = withKey(new FilledBox([] {
                             return FilledBox::Look{.fill = AppColors::cardSurface(),
                                                    .border = AppColors::borderColor(),
                                                    .radius = AppRadius::rLarge};
                         }),
                         metric.key);
    // A fixed width lets the wrapped rows line up in columns whatever the length of a value or
    // label.
    tile->setFixedWidth(flowMetricWidth);
    auto* label = new ThemedText(metric.key + u"-label"_s, [] { return AppType::secondary(); });
    bindText(label, &ThemedText::setText, bilingual(metric.labelAr, metric.labelEn));
    Column{Row{Align{Qt::AlignVCenter, colourDot(colour, flowMetricDot, metric.key + u"-dot"_s)},
               Flex{1, flowLine(metric.key + u"-value"_s, metric.value,
                                [colour] { return flowHeading(AppType::metric()).withColor(colour); })}}
               .spacing(AppSpace::s8),
           label}
        .spacing(AppSpace::s4)
        .padding(AppSpace::s14)
        .attachTo(tile);
    // The route is copied into the handler for the same reason as the colour: the tap comes long
    // after the metric list is gone.
    tapToOpen(tile, [open = std::move(open), route = metric.route] { open(route); });
    return tile;
}

// Makes a new banner for one issue. The caller replaces the whole banner when the issue changes,
// so nothing in here has to be updated afterwards.
QWidget* flowIssueBanner(const FlowIssue& issue, std::function<void()> refresh) {
    auto* banner = withKey(new FilledBox([] {
                               return FilledBox::Look{.fill = color_space::withOpacity(AppPalette::amber500, flowBannerFill),
                                                      .border = color_space::withOpacity(AppPalette::amber500, flowBannerBorder),
                                                      .radius = AppRadius::rLarge};
                           }),
                           u"flow-issue-banner"_s);
    std::vector<LayoutItem> texts{
        flowLine(u"flow-issue-title"_s, issue.title, [] { return flowHeading(AppType::body()); }),
        flowLine(u"flow-issue-body"_s, issue.body, [] { return AppType::secondary(); }, 2)};
    // The detail line is added only when there is one; an empty label would still take its place
    // in the column and leave a spacing gap under the body.
    if (!issue.detail.isEmpty()) {
        ThemedText* detail =
            flowLine(u"flow-issue-detail"_s, issue.detail, [] { return AppType::caption(); }, flowBannerDetailLines);
        // Keeps the detail laid out left to right even when the page around it runs right to left
        // for Arabic.
        detail->setLayoutDirection(Qt::LeftToRight);
        texts.emplace_back(detail);
    }
    auto* again = withKey(new AppButton(u"تحديث"_s, std::move(refresh), AppButtonVariant::secondary),
                          u"flow-issue-refresh"_s);
    again->setIcon(glyphIcon(AppGlyph::refresh));
    const auto amber = [] { return AppPalette::amber500; };
    Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(u"warning"_s, amber), 24, amber)},
        Flex{1, Column{std::move(texts)}.spacing(AppSpace::s4)}, Align{Qt::AlignVCenter, again}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(banner);
    return banner;
}

}  // namespace

OperationsFlowScreen::OperationsFlowScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"operations-flow-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setEyebrow, u"خريطة التشغيل الموحدة"_s, u"Unified Operations Map"_s);
    bindText(header, &AppPageHeader::setTitle, u"سير العمليات والتدفقات المالية"_s, u"Operations & Cash Flow"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"خريطة تشغيل موحدة تربط الشحنة، الشيت، المرتجع، والتحصيل في مسار واحد."_s,
             u"A unified operational workflow connecting shipments, runsheets, returns, and settlements."_s);
    // refresh_ and banner_ are members because the watch callback at the end of the constructor
    // writes to them, so both must exist before that watch is registered.
    refresh_ = bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refresh(); }),
                                   u"operations-flow-refresh"_s),
                           u"تحديث"_s, u"Refresh"_s);
    header->setActions({refresh_});

    banner_ = new RebuiltRegion;
    auto* metrics = new RebuiltRegion;
    // One handler is shared by the tiles and the guide blocks. It captures the screen, so those
    // widgets must not outlive it; they are all placed in the screen's own layout.
    const auto openRoute = [this](const QString& route) { open(route); };
    // The mapper turns each state into a data value, so show also runs while loading and after a
    // failure. It calls summaryInUse as the watch below does; for the same state and user a second
    // call gives the same answer, so it does not matter which of the two runs first.
    auto* counts = new AsyncValueView(
        operationsFlowSummaryProvider,
        // Loading and failure show zero counts under the banner, never a page of their own.
        [this](const AsyncValue<Json>& summary) { return AsyncValue<Json>::data(summaryInUse(summary)); }, metrics,
        {.show =
             [metrics, openRoute](const Json& summary) {
                 // The tiles are made anew from each summary rather than updated, so a tile never
                 // keeps the value or route of an earlier one.
                 std::vector<LayoutItem> tiles;
                 for (const FlowMetric& metric : flowMetrics(summary)) tiles.emplace_back(flowMetricTile(metric, openRoute));
                 metrics->setContent(withKey(Wrap{std::move(tiles)}.spacing(AppSpace::s12).build(), u"flow-metrics"_s));
             }},
        nullptr, container());

    // The banner region comes first and stays empty until an issue is shown. The closing stretch
    // takes the spare height, so the sections keep together at the top on a tall window.
    auto* content = Column{banner_,
                           counts,
                           sectionTitle(u"flow-section-lifecycle"_s, u"دورة الشحنة من التاجر للتسوية"_s,
                                        u"Shipment Lifecycle: Merchant to Settlement"_s, u"التوزيع"_s, u"Dispatch"_s,
                                        dispatchRoute()),
                           flowStepsRow(openRoute),
                           sectionTitle(u"flow-section-money"_s, u"التدفقات المالية"_s, u"Cash Flow Cycle"_s,
                                        u"المحاسبة"_s, u"Accounting"_s, adminAccountingRoute()),
                           moneyFlowTiles(openRoute),
                           sectionTitle(u"flow-section-statuses"_s, u"حالات الشحنة"_s, u"Shipment Statuses"_s,
                                        u"إدارة الشحنات"_s, u"Manage Shipments"_s, shipmentsRoute()),
                           shipmentStatusGuide(),
                           sectionTitle(u"flow-section-settings"_s, u"الإعدادات المرتبطة"_s, u"Related Settings"_s,
                                        u"الإعدادات"_s, u"Settings"_s, awbSettingsRoute()),
                           relatedSettingsTiles(openRoute),
                           Stretch{}}
                        .spacing(AppSpace::s16)
                        .build();
    auto* body = withKey(new AppPageBody(content), u"operations-flow-body"_s);
    body->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    // The header stands outside the scrolling body, so the refresh button stays in reach while the
    // page is scrolled.
    Column{header, Flex{1, body}}.attachTo(this);

    // Registered last, since the callback touches widgets made above.
    watch(operationsFlowSummaryProvider, [this](const AsyncValue<Json>& summary) {
        refresh_->setLoading(summary.isLoading());
        // Compared with the issue on screen before anything is rebuilt. shownIssue_ starts without
        // a value, so a first state with no issue returns at the check and leaves the region as it
        // was made.
        std::optional<FlowIssue> issue = flowIssue(summary, summaryInUse(summary));
        if (issue == shownIssue_) return;  // a reload that ends as it began keeps its banner
        shownIssue_ = std::move(issue);
        // shownIssue_ is stored before the banner is built, so the banner is made from the same
        // issue the next state will be compared with. A null content removes the banner once the
        // issue is gone.
        banner_->setContent(shownIssue_ ? flowIssueBanner(*shownIssue_, [this] { refresh(); }) : nullptr);
    });
}

// Remembers which user the held summary was loaded for. Say A's counts are loaded and B signs in:
// while the reload runs, summaryUser_ is still A, the ids differ and an empty object is returned,
// so A's counts are not shown to B. When the new value arrives, summaryUser_ becomes B and the
// summary is used.
Json OperationsFlowScreen::summaryInUse(const AsyncValue<Json>& summary) {
    const std::optional<QString> user = read(currentUserIdProvider);
    // The user is recorded only for a finished load with a value. Recording it while loading would
    // credit the previous user's held value to the new one.
    if (!summary.isLoading() && summary.hasValue()) summaryUser_ = user;
    if (summaryUser_ != user) return Json::object();
    return flowSummaryInUse(summary);
}

// Does nothing when no router is available; otherwise the route is passed on unchanged.
void OperationsFlowScreen::open(const QString& route) {
    if (const auto router = read(routerProvider)) router->go(route);
}

void OperationsFlowScreen::refresh() { container().invalidate(operationsFlowSummaryProvider); }

// Makes a heading with a link at its far end. The title and link keys are derived from key, as in
// flow-section-money-title and flow-section-money-link, so key must be different for each section.
QWidget* OperationsFlowScreen::sectionTitle(const QString& key, const QString& titleAr, const QString& titleEn,
                                            const QString& linkAr, const QString& linkEn, const QString& route) {
    auto* title = new ThemedText(key + u"-title"_s, [] { return flowHeading(AppType::sectionTitle()); });
    bindText(title, &ThemedText::setText, bilingual(titleAr, titleEn));
    // The button starts without text and gets it from the binding below. The route is captured by
    // copy, because the parameter is a reference that ends with this call.
    auto* link = withKey(new AppButton({}, [this, route] { open(route); }, AppButtonVariant::tertiary), key + u"-link"_s);
    bindText(link, linkAr, linkEn);
    link->setIcon(materialIcon(u"open_in_new"_s, [] { return AppPalette::blue600; }));
    return withKey(Row{Flex{1, title}, link}.spacing(AppSpace::s8).build(), key);
}

}  // namespace tarvo
