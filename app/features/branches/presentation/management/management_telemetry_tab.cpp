/*
 * Lists the counters of legacy writes as cards. The constructor invalidates the usage provider,
 * then hands it to an AsyncValueView; a list to be shown goes through telemetryList(), which
 * splits it into core and other entries and has telemetryCard() build a card for each. The
 * finished column becomes the new content of list_, so no card is updated in place.
 */
#include "features/branches/presentation/management/management_telemetry_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/management/branch_management_texts.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int introSize = 12;

// Puts the icon and the total on the left, the action name and the counts line on the right. The
// same keys recur on each card, so a key alone does not tell one entry's card from another's.
QWidget* telemetryCard(const LegacyUsageEntry& entry) {
    const quint32 tone = AppPalette::blue600;
    // The counts line's function keeps its own copy of the entry, because the reference belongs to
    // a list that may be gone when the text is worked out again.
    auto* card =
        withKey(new AppSectionCard(Row{Column{toneIcon(u"sensors"_s, tone, 24),
                                              toneChip(u"management-telemetry-total"_s,
                                                       QString::number(entry.totalOccurrences), AppPalette::red500)}
                                           .spacing(AppSpace::s2),
                                       Flex{1, Column{styledText(u"management-telemetry-action"_s, entry.legacyAction,
                                                                 [] { return AppType::cardTitle(); }),
                                                      bindText(styledText(
                                                                   u"management-telemetry-counts"_s, QString(),
                                                                   [] { return AppType::secondary(); }, 2),
                                                               [entry] { return legacyUsageSubtitle(entry); })}
                                                   .spacing(AppSpace::s4)}}
                                       .spacing(AppSpace::s12)
                                       .build()),
                u"management-telemetry-card"_s);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    return card;
}

// With four core and two other entries the column gets nine items: the intro, four cards, the
// heading, two cards and the closing stretch. With no others it gets six, as the heading is left
// out too.
QWidget* telemetryList(const QList<LegacyUsageEntry>& entries) {
    const LegacyUsageGroups groups = splitLegacyUsage(entries);
    std::vector<LayoutItem> items{
        bindText(styledText(
                     u"management-telemetry-intro"_s, QString(),
                     [] {
                         // A local copy is changed, so other users of the caption style keep their
                         // size and colour.
                         TextStyle style = AppType::caption().withColor(AppPalette::slate500);
                         style.fontSize = introSize;
                         return style;
                     },
                     2),
                 u"أماكن لسه بتسجل بالطريقة القديمة (لازم توصل لصفر، ومينفعش تتصفر بإيدك)"_s,
                 u"Places still recording the old way (they must reach zero, and cannot be reset by hand)"_s)};
    for (const LegacyUsageEntry& entry : groups.core) items.emplace_back(telemetryCard(entry));
    if (!groups.others.isEmpty()) {
        items.emplace_back(
            bindText(styledText(u"management-telemetry-others"_s, QString(), [] { return AppType::sectionTitle(); }),
                     u"فئات قديمة أخرى"_s, u"Other legacy categories"_s));
        for (const LegacyUsageEntry& entry : groups.others) items.emplace_back(telemetryCard(entry));
    }
    // Takes up the spare height, so that a short list stays at the top.
    items.emplace_back(Stretch{});
    return Column{std::move(items)}.spacing(AppSpace::s10).build();
}

}  // namespace

ManagementTelemetryTab::ManagementTelemetryTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"management-telemetry-tab"_s);
    // Comes before the view is built, so the view's first look at the provider falls after the
    // invalidation.
    container().invalidate(legacyUsageProvider);  // read afresh each time the tab is shown
    // list_ is already set by the initializer list, as both the view and its show function use it.
    // An empty list is the wanted end state here, hence the emerald icon.
    auto* area = withKey(
        new AsyncValueView(
            legacyUsageProvider, list_,
            {.show = [this](const QList<LegacyUsageEntry>& entries) { list_->setContent(telemetryList(entries)); },
             .isEmpty = [](const QList<LegacyUsageEntry>& entries) { return entries.isEmpty(); },
             .empty = {.title = bilingual(u"مفيش حاجة لسه بتتسجل بالطريقة القديمة. كله تمام."_s,
                                          u"Nothing is recorded the old way any more. All good."_s),
                       .icon = materialIcon(u"verified"_s, [] { return AppPalette::emerald500; })},
             .loading = bilingual(u"جاري تحميل المؤشرات"_s, u"Loading the indicators"_s),
             .errorTitle = bilingual(u"البيانات ماتحملتش"_s, u"The data did not load"_s)},
            nullptr, container()),
        u"management-telemetry-area"_s);
    // Gives the area the same least height whether it is loading, empty, failed or filled.
    area->setMinimumHeight(320);
    Column{Flex{1, area}}.attachTo(this);
}

}  // namespace tarvo
