/*
 * Shows a branch's staff roster as counters, a manager card, filter chips and sections of staff
 * cards. Two providers keyed by the hub id feed it: one fills roster_, the other filter_, and
 * rebuild() makes the whole content anew from both. A chip press goes through choose() to the
 * filter provider and comes back by the watch in the constructor, which is the one place that
 * assigns filter_. Nothing is drawn into the content until a roster has arrived.
 */
#include "features/branches/presentation/staff/branch_employees_tab.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/couriers/branch_courier_texts.h"
#include "features/branches/presentation/providers/branch_employee_providers.h"
#include "features/branches/presentation/shared/branch_card_rules.h"
#include "features/branches/presentation/shared/branch_manager_banner.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/staff/branch_staff_card.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int emptyStaffSectionHeight = 200;

// The input for one staffSectionCard() call. members points into the roster and owns nothing, so a
// Section must not outlive that roster; the calls below pass temporaries that end with the call.
struct Section {
    const char* key;
    QString title;
    const QList<BranchStaffMemberItem>* members;
    QString emptyText;
    QString icon;
};

QWidget* staffSectionCard(const Section& section) {
    QWidget* body;
    if (section.members->isEmpty()) {
        // A section without its own empty wording gets the general one.
        auto* empty = withKey(new AppEmptyView(section.emptyText.isEmpty() ? u"مفيش حاجة هنا"_s : section.emptyText,
                                               materialIcon(section.icon, [] { return AppPalette::slate400; })),
                              u"branch-employees-section-empty"_s);
        empty->setMinimumHeight(emptyStaffSectionHeight);
        body = empty;
    } else {
        body = new QWidget;
        auto* grid = new CardColumnsLayout(staffCardColumns, std::nullopt, body);
        for (const BranchStaffMemberItem& member : *section.members) grid->addWidget(new BranchStaffCard(member));
    }
    auto* card = withKey(new AppSectionCard(body), QString::fromLatin1(section.key));
    // The number in the title is taken from the same list as the cards, so the two agree.
    card->setTitle(countedChipLabel(section.title, section.members->size()));
    return card;
}

QWidget* rosterManagerCard(const BranchEmployeeRoster& roster) {
    // An id that is present but empty counts as no manager, so it produces neither an id line nor
    // a name row.
    const bool assigned = roster.hub.managerId && !roster.hub.managerId->isEmpty();
    // This one result gives the icon, headline, detail, tone and chip, so the panel and the chip
    // beside the title tell the same state.
    const BranchManagerBanner banner = branchManagerBanner(roster.managerParity, assigned);
    // A copy, so that the headline's style callback holds the value itself and does not refer to
    // the local banner.
    const quint32 tone = banner.tone;
    std::vector<LayoutItem> lines{
        Row{toneIcon(banner.icon, tone, 22),
            Flex{1, styledText(u"branch-employees-banner-headline"_s, banner.headline,
                               [tone] { return AppType::cardTitle().withColor(tone); }, 2)}}
            .spacing(AppSpace::s8),
        styledText(u"branch-employees-banner-detail"_s, banner.detail, [] { return AppType::secondary(); }, 3)};
    if (assigned)
        lines.emplace_back(styledText(u"branch-employees-manager-id"_s, u"معرف المدير: "_s + *roster.hub.managerId,
                                      [] { return AppType::caption(); }));
    std::vector<LayoutItem> body{new ThemeDivider, tintedPanel(u"branch-employees-banner"_s, tone,
                                                               Column{std::move(lines)}.spacing(AppSpace::s6).build())};
    // The hub's id says that a manager is set, while officialManager holds the person's data. With
    // an id but no such data, the card shows the id line and leaves out the row with name, scope
    // and phone.
    if (assigned && roster.officialManager) {
        const BranchStaffMemberItem& manager = *roster.officialManager;
        std::vector<LayoutItem> row{tintedIconTile(u"person"_s, AppPalette::blue600, 36, 0.15),
                                    styledText(u"branch-employees-manager-name"_s, manager.fullName,
                                               [] { return AppType::cardTitle(); }),
                                    toneChip(u"branch-employees-manager-badge"_s, u"مدير الفرع"_s, AppPalette::blue600)};
        if (manager.staffScope)
            row.emplace_back(toneChip(u"branch-employees-manager-scope"_s, manager.staffScopeLabel(), AppPalette::teal600));
        if (manager.phone && !manager.phone->isEmpty())
            row.emplace_back(styledText(u"branch-employees-manager-phone"_s, *manager.phone, [] { return AppType::secondary(); }));
        body.emplace_back(Wrap{std::move(row)}.spacing(AppSpace::s8, AppSpace::s6));
    }
    auto* card = withKey(new AppSectionCard(Column{std::move(body)}.spacing(AppSpace::s12).build()),
                         u"branch-employees-manager"_s);
    card->setTitle(u"المدير المسؤول والتطابق"_s);
    card->setTrailing(toneChip(u"branch-employees-manager-chip"_s, banner.chip, tone));
    return card;
}

}  // namespace

// The hub parameter has been moved from once the initialisers are done, so the body must read hub_
// instead.
BranchEmployeesTab::BranchEmployeesTab(Hub hub, QWidget* parent)
    : ConsumerView(parent), hub_(std::move(hub)), content_(new RebuiltRegion) {
    setObjectName(u"branch-employees-tab"_s);
    auto* area = withKey(new AsyncValueView(branchEmployeesRosterProvider(hub_.id), content_,
                                            {.show =
                                                 [this](const BranchEmployeeRoster& roster) {
                                                     // Kept so that a filter change can redraw the
                                                     // sections without loading the roster again.
                                                     roster_ = roster;
                                                     rebuild();
                                                 },
                                             .loading = [] { return u"جاري تحميل بيانات فريق الفرع"_s; },
                                             .errorTitle = [] { return u"بيانات فريق الفرع ماتحملتش"_s; }},
                                            nullptr, container()),
                         u"branch-employees-area"_s);
    area->setMinimumHeight(320);
    // The filter may be reported before the roster is there. Then only filter_ is set, and the
    // first rebuild() picks it up.
    watch(branchEmployeeFilterProvider(hub_.id), [this](BranchEmployeeFilter filter) {
        filter_ = filter;
        if (roster_) rebuild();
    });
    Column{Flex{1, area}}.attachTo(this);
}

void BranchEmployeesTab::choose(BranchEmployeeFilter filter) {
    // The chosen chip pressed again stays chosen: the same choice changes no state, so show it anew.
    if (filter == filter_) return rebuild();
    // filter_ is left alone here. The watch in the constructor assigns it and rebuilds, so the tab
    // draws what the provider holds; setting it here as well would give the choice two sources.
    container().read(branchEmployeeFilterProvider(hub_.id).notifier()).select(filter);
}

// Needs a roster, since roster_ is dereferenced without a test. The roster callback has just set
// it, the filter watch tests it first, and choose() is reached from chips that an earlier
// rebuild() made.
void BranchEmployeesTab::rebuild() {
    const BranchEmployeeRoster& roster = *roster_;
    // The counters, like the numbers on the chips below, come from the whole roster, so choosing a
    // filter changes neither.
    auto* kpis = withKey(
        new AppKpiStrip({{u"إجمالي الفريق التشغيلي"_s, QString::number(roster.totalActiveStaff()),
                          materialIcon(u"group"_s, [] { return AppPalette::blue600; }), AppPalette::blue600},
                         {u"مشغلو الفرع"_s, QString::number(roster.primaryOperators.size()),
                          materialIcon(u"engineering"_s, [] { return AppPalette::emerald500; }), AppPalette::emerald500},
                         {u"المساعدون المؤقتون"_s, QString::number(roster.helpers.size()),
                          materialIcon(u"handshake"_s, [] { return AppPalette::amber500; }), AppPalette::amber500}}),
        u"branch-employees-kpis"_s);

    using enum BranchEmployeeFilter;
    const auto chip = [this](const char* key, const QString& word, qsizetype count, BranchEmployeeFilter filter) -> QWidget* {
        return choiceChip(QString::fromLatin1(key), countedChipLabel(word, count), filter_ == filter,
                          [this, filter] { choose(filter); });
    };
    // The first chip counts allStaff, not totalActiveStaff() as the first counter does.
    QList<QWidget*> chips{chip("branch-employees-chip-all", u"الكل"_s, roster.allStaff.size(), all),
                          chip("branch-employees-chip-operators", u"مشغلو الفرع"_s, roster.primaryOperators.size(), operators),
                          chip("branch-employees-chip-helpers", u"المساعدون المؤقتون"_s, roster.helpers.size(), helpers)};
    // The chip is there only while the roster has disabled accounts. The stored filter can still
    // be `disabled` without it, for example when a newer roster has none left; the switch below
    // then shows that section with its empty text, and no chip is marked.
    if (!roster.inactiveStaff.isEmpty())
        chips << chip("branch-employees-chip-disabled", u"حسابات معطلة"_s, roster.inactiveStaff.size(), disabled);
    auto* filters = withKey(new AppFilterBar({.filters = chips}), u"branch-employees-filters"_s);

    const QString noOperators = u"مفيش موظفين تشغيل أساسيين على الفرع دلوقتي."_s;
    const QString noHelpers = u"مفيش مساعدين مؤقتين على الفرع دلوقتي."_s;
    std::vector<LayoutItem> sections;
    // A filter value without a case here would leave the area under the chips empty.
    switch (filter_) {
    case all:
        sections.emplace_back(staffSectionCard({"branch-employees-operators", u"فريق تشغيل الفرع"_s, &roster.primaryOperators,
                                           noOperators, u"engineering"_s}));
        sections.emplace_back(Space{AppSpace::s24});
        sections.emplace_back(staffSectionCard(
            {"branch-employees-helpers", u"المساعدون المؤقتون"_s, &roster.helpers, noHelpers, u"handshake"_s}));
        // With all sections on display, this one is left out when it has no members, while the two
        // above stay and show their empty text.
        if (!roster.inactiveStaff.isEmpty()) {
            sections.emplace_back(Space{AppSpace::s24});
            // No empty text is passed because this branch runs only when the list has members.
            sections.emplace_back(staffSectionCard(
                {"branch-employees-disabled", u"الحسابات المعطلة"_s, &roster.inactiveStaff, QString(), u"person_off"_s}));
        }
        break;
    // The same object name and list as under `all`; only the title is longer.
    case operators:
        sections.emplace_back(staffSectionCard({"branch-employees-operators", u"مشغلو الفرع (عضوية أساسية نشطة)"_s,
                                           &roster.primaryOperators, noOperators, u"engineering"_s}));
        break;
    case helpers:
        sections.emplace_back(staffSectionCard({"branch-employees-helpers", u"المساعدون المؤقتون (إسناد مؤقت ساري)"_s,
                                           &roster.helpers, noHelpers, u"handshake"_s}));
        break;
    case disabled:
        sections.emplace_back(staffSectionCard({"branch-employees-disabled", u"الحسابات المعطلة"_s, &roster.inactiveStaff,
                                           u"مفيش حسابات موقوفة على الفرع."_s, u"person_off"_s}));
        break;
    }
    // Counters, chips and cards are all made anew on each call, so no pointer to one of them may
    // be kept across a rebuild(). The closing Stretch takes the spare height and keeps short
    // content at the top.
    content_->setContent(Column{kpis, Space{AppSpace::s20}, rosterManagerCard(roster), Space{AppSpace::s20}, filters,
                                Space{AppSpace::s16}, Column{std::move(sections)}, Stretch{}}
                             .build());
}

}  // namespace tarvo
