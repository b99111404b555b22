/*
 * Draws a branch's overview in two regions: cards on its identity, manager and custody, made from
 * the hub and parity given at construction, and five counters read through
 * branchOverviewStatsProvider. Both regions are given a draw function rather than finished
 * widgets, so they can be drawn again in another language without a new read. Fresh figures arrive
 * through showCounters(), which replaces the counters' draw function; refresh() only invalidates
 * the provider. The helpers in the unnamed namespace keep no state and build one widget each from
 * their arguments.
 */
#include "features/branches/presentation/workspace/branch_overview_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/shared/branch_card_rules.h"
#include "features/branches/presentation/shared/branch_manager_banner.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/workspace/branch_overview_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int counterIconTile = 40;

// An empty string counts as missing, so optional rows are left out rather than shown blank.
bool hasHubText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

AppInfoRow* overviewInfoRow(const QString& key, const QString& label, const QString& value) {
    auto* row = withKey(new AppInfoRow(label, value), key);
    row->valueText()->setMaxLines(2);
    return row;
}

// Name, city and ID get a row in every case; code and address get one only when they hold text,
// which is also what makes the dereferences below valid. The labels are read in the language of
// the moment, so a language switch needs the card built again.
QWidget* overviewIdentityCard(const Hub& hub) {
    std::vector<LayoutItem> rows{
        overviewInfoRow(u"branch-overview-name"_s, trText(u"اسم الفرع:"_s, u"Branch name:"_s), hub.name),
        overviewInfoRow(u"branch-overview-city"_s, trText(u"المدينة:"_s, u"City:"_s), hub.city)};
    if (hasHubText(hub.code))
        rows.emplace_back(
            overviewInfoRow(u"branch-overview-code"_s, trText(u"كود الفرع:"_s, u"Branch code:"_s), *hub.code));
    if (hasHubText(hub.address))
        rows.emplace_back(
            overviewInfoRow(u"branch-overview-address"_s, trText(u"العنوان:"_s, u"Address:"_s), *hub.address));
    rows.emplace_back(overviewInfoRow(u"branch-overview-id"_s, trText(u"معرف الفرع (ID):"_s, u"Branch ID:"_s),
                                      u"#"_s + QString::number(hub.id)));
    auto* card = withKey(new AppSectionCard(Column{std::move(rows)}.spacing(AppSpace::s8).build()),
                         u"branch-overview-identity"_s);
    card->setTitle(trText(u"بيانات وهوية الفرع"_s, u"Branch details and identity"_s));
    card->setTrailing(toneChip(u"branch-overview-active"_s, trText(u"مفعل"_s, u"Active"_s), AppPalette::emerald500));
    return card;
}

// The banner and the rows are both worked out from the same parity and assigned flag, so the
// headline, the chip and the status lines can't come from different states. The banner's tone
// colours the icon, the headline, the panel and the chip alike.
QWidget* overviewManagerCard(const Hub& hub, const std::optional<BranchManagerParity>& parity) {
    const bool assigned = hasHubText(hub.managerId);
    const BranchManagerBanner banner = branchManagerBanner(parity, assigned);
    const quint32 tone = banner.tone;
    std::vector<LayoutItem> lines{
        Row{toneIcon(banner.icon, tone, 22),
            Flex{1, styledText(u"branch-overview-banner-headline"_s, banner.headline,
                               [tone] {
                                   TextStyle style = AppType::cardTitle();
                                   return style.withColor(tone);
                               },
                               2)}}
            .spacing(AppSpace::s8),
        styledText(u"branch-overview-banner-detail"_s, banner.detail, [] { return AppType::secondary(); }, 3)};
    // assigned is true only when managerId holds text, so the dereference here needs no check of
    // its own.
    if (assigned)
        lines.emplace_back(styledText(u"branch-overview-manager-id"_s,
                                      trText(u"معرف المدير: "_s, u"Manager ID: "_s) + *hub.managerId,
                                      [] { return AppType::caption(); }));
    QWidget* panel =
        tintedPanel(u"branch-overview-banner"_s, tone, Column{std::move(lines)}.spacing(AppSpace::s6).build());

    const OverviewManagerRows rows = overviewManagerRows(parity, assigned);
    auto* state = overviewInfoRow(u"branch-overview-manager-state"_s, trText(u"حالة المدير:"_s, u"Manager status:"_s),
                                  rows.state);
    // Only a vacant post gets the amber value; otherwise the row keeps its default colour.
    if (rows.vacant) state->setValueColor(AppPalette::amber500);
    auto* card = withKey(
        new AppSectionCard(Column{
            panel, state,
            overviewInfoRow(u"branch-overview-parity"_s, trText(u"حالة التطابق:"_s, u"Parity status:"_s), rows.parity),
            overviewInfoRow(u"branch-overview-membership"_s, trText(u"عضوية المدير:"_s, u"Manager membership:"_s),
                            rows.membership)}
                               .spacing(AppSpace::s10)
                               .build()),
        u"branch-overview-manager"_s);
    card->setTitle(trText(u"الإدارة الرسمية والتطابق"_s, u"Official management and parity"_s));
    card->setTrailing(toneChip(u"branch-overview-manager-chip"_s, banner.chip, tone));
    return card;
}

// Fixed text with no data of the branch in it. It explains how to read the first counter, the
// shipments in branch custody, which is not a count of what lies in the warehouse.
QWidget* overviewCustodyNotice() {
    const quint32 blue = AppPalette::blue600;
    auto* body =
        Column{Row{toneIcon(u"info"_s, blue, 20),
                   Flex{1, styledText(u"branch-overview-notice-title"_s,
                                      trText(u"يعني إيه عهدة الفرع؟"_s, u"What is branch custody?"_s),
                                      [] { return AppType::cardTitle().withColor(AppPalette::blue600); })}}
                   .spacing(AppSpace::s8),
               styledText(
                   u"branch-overview-notice-text"_s,
                   trText(u"الشحنة بتبقى على عهدة آخر فرع استلمها، طول ما هي لسه شغالة (مش متسلمة ولا مرتجع "
                          u"خلص). ده مش معناه إنها جوه المخزن دلوقتي، ممكن تكون مع مندوب أو في الطريق لفرع تاني."_s,
                          u"A shipment stays in the custody of the last branch that received it while it is still "
                          u"active (neither delivered nor finally returned). That does not mean it is inside the "
                          u"warehouse now: it may be with a courier or on its way to another branch."_s),
                   [] { return AppType::secondary(); }, 4)}
            .spacing(AppSpace::s6)
            .build();
    return tintedPanel(u"branch-overview-notice"_s, blue, body);
}

// The fixed look of one counter. Its figure, badge and footnote come separately as a CounterFace,
// and overviewCounters() pairs the two by index.
struct OverviewCounterSpec {
    QString title;
    QString icon;
    quint32 tone;
};

// Builds one counter from its look and its face. The badge decides the form: none gives the large
// figure, restricted adds a grey chip and a lock beside the value, and failed adds an amber chip.
// The value and footnote are drawn in all three cases, so the cards keep the same structure.
QWidget* overviewCounterCard(int index, const OverviewCounterSpec& spec, const CounterFace& face) {
    const QString key = u"branch-overview-counter-%1"_s.arg(index);
    // The stretch comes before the badge, so a badge added after it is pushed to the far end of
    // the line, away from the icon.
    std::vector<LayoutItem> top{tintedIconTile(spec.icon, spec.tone, counterIconTile), Stretch{}};
    if (face.badge == CounterFace::Badge::restricted)
        top.emplace_back(
            toneChip(key + u"-badge"_s, trText(u"صلاحية مقيدة"_s, u"Restricted access"_s), AppPalette::slate500));
    if (face.badge == CounterFace::Badge::failed)
        top.emplace_back(toneChip(key + u"-badge"_s, trText(u"البيانات ماتحملتش"_s, u"The data did not load"_s),
                                  AppPalette::amber500));
    const bool success = face.badge == CounterFace::Badge::none;
    // Large metric type is kept for a real figure; with a badge, face.value is set in grey body
    // type so that it doesn't read as a count. success is captured by value because the style
    // function can outlive this call.
    QWidget* value = styledText(key + u"-value"_s, face.value, [success] {
        TextStyle style = success ? AppType::metric() : AppType::body();
        if (!success) style.color = AppPalette::slate500;
        return style;
    });
    // The value widget enters the card once: bare, or inside the row with the lock. Replacing
    // valueLine, rather than adding a second item, keeps it from being placed twice.
    LayoutItem valueLine = value;
    if (face.badge == CounterFace::Badge::restricted) {
        const quint32 grey = AppPalette::slate500;
        valueLine = Row{toneIcon(u"lock"_s, grey, 18),
                        value, Stretch{}}
                        .spacing(AppSpace::s6);
    }
    auto* card = withKey(
        new AppSectionCard(Column{Row{std::move(top)}, styledText(key + u"-title"_s, spec.title, [] { return AppType::label(); }),
                                  valueLine,
                                  styledText(key + u"-footnote"_s, face.footnote, [] { return AppType::caption(); }, 2)}
                               .spacing(AppSpace::s8)
                               .build()),
        key);
    return card;
}

}  // namespace

// hub and parity are taken by value. hub is moved into hub_, so from here on only hub_ may be
// read; parity isn't kept as a member and lives on in the copy held by the cards' draw function.
BranchOverviewTab::BranchOverviewTab(Hub hub, std::optional<BranchManagerParity> parity, QWidget* parent)
    : ConsumerView(parent), hub_(std::move(hub)), counters_(new RebuiltRegion) {
    setObjectName(u"branch-overview-tab"_s);
    const auto stats = branchOverviewStatsProvider(hub_.id);
    auto* error = withKey(new AppErrorView(QString(), [this] { refresh(); }), u"branch-overview-error"_s);
    bindText(error, &AppErrorView::setMessage, u"أرقام الفرع ماتحملتش"_s, u"The branch figures did not load"_s);
    bindText(error, &AppErrorView::setTitle, u"حدث خطأ أثناء تحميل المؤشرات التشغيلية"_s,
             u"An error occurred while loading the operational indicators"_s);
    // The errorPage setter is empty on purpose of the binding above: the error view keeps its
    // fixed messages in both languages, and the text of the actual error is not shown. Its retry
    // calls refresh().
    auto* area =
        withKey(new AsyncValueView(
                    stats, counters_,
                    {.show = [this](const BranchOverviewData& data) { showCounters(data); },
                     .loading = bilingual(u"جاري تحميل المؤشرات التشغيلية"_s, u"Loading the operational indicators"_s),
                     .errorPage = {error, [](const QString&) {}}},
                    nullptr, container()),
                u"branch-overview-counters-area"_s);
    // Keeps room for the area while it loads or shows an error, when there are no cards to give it
    // height.
    area->setMinimumHeight(240);
    // This local variable hides the method of the same name, so the lambda has to write
    // this->refresh(); a bare refresh() would name the button.
    auto* refresh =
        bindToolTip(withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                              QString(), [this] { this->refresh(); }),
                            u"branch-overview-refresh"_s),
                    u"تحديث مؤشرات الفرع"_s, u"Refresh branch indicators"_s);
    const quint32 accent = AppPalette::blue600;
    // The cards read their texts when drawn, so a language switch draws them again.
    auto* cards = new RebuiltRegion;
    // hub_ and parity are copied into the function because it runs again on later redraws, after
    // the constructor's parameters are gone.
    cards->setDrawn([hub = hub_, parity] {
        return Column{overviewIdentityCard(hub), overviewManagerCard(hub, parity), overviewCustodyNotice()}
            .spacing(AppSpace::s16)
            .build();
    });
    Column{cards,
           Row{toneIcon(u"analytics"_s, accent, 22),
               Flex{1, bindText(styledText(u"branch-overview-counters-title"_s, QString(),
                                           [] { return AppType::sectionTitle(); }),
                                u"المؤشرات التشغيلية اللحظية"_s, u"Live operational indicators"_s)},
               refresh}
               .spacing(AppSpace::s8),
           Flex{1, area}}
        .spacing(AppSpace::s16)
        .attachTo(this);
}

// The key has to be the same as the one the constructor gave the AsyncValueView, the provider for
// hub_.id, or the counters on screen would not be read again.
void BranchOverviewTab::refresh() { container().invalidate(branchOverviewStatsProvider(hub_.id)); }

// data is copied into the draw function, so a language switch can draw the same figures again
// after the caller's reference has ended.
void BranchOverviewTab::showCounters(const BranchOverviewData& data) {
    counters_->setDrawn([data] { return overviewCounters(data); });
}

// Needs no tab object, only the data and the current language, which is why the draw function
// captures nothing else. specs and faces are matched by position: entry 0 of both is custody,
// entry 4 of both is incoming transfers. A counter added or moved has to change in both arrays,
// and the loop's bound of 5 with them.
QWidget* BranchOverviewTab::overviewCounters(const BranchOverviewData& data) {
    const OverviewCounterSpec specs[] = {
        {trText(u"شحنات على عهدة الفرع"_s, u"Shipments in branch custody"_s), u"inventory_2"_s, AppPalette::blue600},
        {trText(u"مناديب الفرع النشطين"_s, u"Active branch couriers"_s), u"two_wheeler"_s, AppPalette::sky600},
        {trText(u"فريق التشغيل بالفرع"_s, u"Branch operations team"_s), u"badge"_s, AppPalette::violet600},
        {trText(u"شيتات تسليم نشطة"_s, u"Active delivery runsheets"_s), u"content_paste"_s, AppPalette::amber600},
        {trText(u"مناقلات واردة"_s, u"Incoming transfers"_s), u"move_to_inbox"_s, AppPalette::teal600},
    };
    const CounterFace faces[] = {
        counterFace(data.custodyShipments, trText(u"شحنات نشطة (باستثناء الحالات المنتهية)"_s,
                                                  u"Active shipments (finished ones excluded)"_s)),
        counterFace(data.couriers),
        counterFace(data.staff),
        counterFace(data.activeRunsheets, trText(u"شيتات مع المناديب دلوقتي"_s, u"Runsheets with couriers now"_s)),
        counterFace(data.incomingTransfers,
                    trText(u"مانيفستات جاية للفرع وفي الطريق"_s, u"Manifests on their way to the branch"_s)),
    };
    auto* grid = withKey(new QWidget, u"branch-overview-counters"_s);
    auto* layout = new CardColumnsLayout(overviewCounterColumns, std::nullopt, grid);
    // The index is passed on from 1, so the card keys run from "branch-overview-counter-1" to
    // "branch-overview-counter-5".
    for (int i = 0; i < 5; ++i) layout->addWidget(overviewCounterCard(i + 1, specs[i], faces[i]));
    return grid;
}

}  // namespace tarvo
