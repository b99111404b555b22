/*
 * Lists the temporary help assignments under a button that opens the grant dialog. The constructor
 * first invalidates the memberships provider and then attaches a view to it, so the tab does not
 * settle for an earlier result. When data arrives, the memberships are reduced to help entries and
 * the whole card is rebuilt; while it loads, when there is nothing to list, or when it fails, the
 * view shows its own texts instead.
 */
#include "features/branches/presentation/management/management_help_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/management/branch_management_texts.h"
#include "features/branches/presentation/management/grant_staff_help_dialog.h"
#include "features/branches/presentation/providers/branch_membership_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Builds one row: an icon and colour for running or finished help, a title and the detail lines.
// The text lambdas capture the membership and `now` by value because they can run again after this
// function has returned. A language change thus rewords the row but judges it at the same moment
// as before.
QWidget* helpEntry(const BranchMembership& membership, const QDateTime& now) {
    const bool running = membership.isCurrentlyActive(now);
    const quint32 tone = running ? AppPalette::blue600 : AppPalette::slate500;
    std::vector<LayoutItem> lines{
        bindText(styledText(u"management-help-title"_s, QString(), [] { return AppType::cardTitle(); }),
                 [membership] { return helpMembershipTitle(membership); })};
    // The number of labels comes from helpMembershipLines, and each label asks for its own index,
    // so a line added there appears here without a change. The three lines use i = 0 to 2.
    for (int i = 0; i < helpMembershipLines(membership, now).size(); ++i)
        lines.emplace_back(
            bindText(styledText(u"management-help-line"_s, QString(), [] { return AppType::secondary(); }),
                     [membership, now, i] { return helpMembershipLines(membership, now).value(i); }));
    return withKey(Row{toneIcon(running ? u"timelapse"_s : u"history"_s, tone, 24),
                       Flex{1, Column{std::move(lines)}.spacing(AppSpace::s4)}}
                       .spacing(AppSpace::s12)
                       .build(),
                   u"management-help-entry"_s);
}

}  // namespace

// The clock is passed in and stored, not read here, so the caller decides what counts as now. It
// is called each time the list is built.
ManagementHelpTab::ManagementHelpTab(std::function<QDateTime()> clock, QWidget* parent)
    : ConsumerView(parent), clock_(std::move(clock)), list_(new RebuiltRegion) {
    setObjectName(u"management-help-tab"_s);
    auto* grant =
        withKey(new AppButton(
                    QString(), [this] { launch(GrantStaffHelpDialog::show(this), "Granting temporary help"); },
                    AppButtonVariant::primary),
                u"management-help-grant"_s);
    bindText(grant, u"منح مساعدة مؤقتة"_s, u"Grant Temporary Help"_s);
    grant->setIcon(materialIcon(u"handshake"_s, [] { return AppPalette::white; }));
    container().invalidate(branchMembershipsProvider);  // read afresh each time the tab is shown
    auto* area = withKey(
        new AsyncValueView(
            branchMembershipsProvider, list_,
            {.show =
                 [this](const QList<BranchMembership>& memberships) {
                     // Read once per build, so all entries are judged against the same moment.
                     const QDateTime now = clock_();
                     std::vector<LayoutItem> entries;
                     // isEmpty below applies the same filter. Memberships that include no help
                     // therefore bring up the empty text and not a card without rows.
                     for (const BranchMembership& membership : helpMemberships(memberships)) {
                         // Puts dividers between entries only, with none above the first: three
                         // entries give two dividers.
                         if (!entries.empty()) entries.emplace_back(new ThemeDivider);
                         entries.emplace_back(helpEntry(membership, now));
                     }
                     auto* card = withKey(new AppSectionCard(Column{std::move(entries)}.spacing(AppSpace::s12).build()),
                                          u"management-help-list"_s);
                     // Replaces the former card as a whole. The stretch takes up the spare height,
                     // so a short list stays at the top.
                     list_->setContent(Column{card, Stretch{}}.build());
                 },
             .isEmpty =
                 [](const QList<BranchMembership>& memberships) { return helpMemberships(memberships).isEmpty(); },
             .empty = {.title = bilingual(u"مفيش مساعدات مؤقتة."_s, u"No temporary help."_s),
                       .icon = materialIcon(u"handshake_outlined"_s, [] { return AppPalette::slate400; })},
             .loading = bilingual(u"جاري تحميل المساعدات"_s, u"Loading help assignments"_s),
             .errorTitle = bilingual(u"البيانات ماتحملتش"_s, u"The data did not load"_s)},
            nullptr, container()),
        u"management-help-area"_s);
    area->setMinimumHeight(320);
    Column{Row{grant, Stretch{}}, Flex{1, area}}.spacing(AppSpace::s12).attachTo(this);
}

}  // namespace tarvo
