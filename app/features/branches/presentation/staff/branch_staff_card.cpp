/*
 * Builds the card of one staff member, wholly in the constructor. Two facts drawn from the member,
 * whether the account is usable and whether the person is a helper, choose the icon, the colours,
 * an extra badge and the kind of details shown. Nothing here updates the card afterwards, so
 * changed data needs a new card.
 */
#include "features/branches/presentation/staff/branch_staff_card.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/models/branch_staff_member_item.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/staff/branch_staff_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// An unset scope compares unequal to both words, so it ends in the same slate tone as an unknown
// one.
quint32 scopeTone(const BranchStaffMemberItem& member) {
    if (member.staffScope == u"company"_s) return AppPalette::teal600;
    if (member.staffScope == u"branch"_s) return AppPalette::blueGrey500;
    return AppPalette::slate500;
}

}  // namespace

BranchStaffCard::BranchStaffCard(const BranchStaffMemberItem& member, QWidget* parent) : View(parent) {
    setObjectName(u"branch-staff-card-"_s + member.profileId);
    const bool disabled = !member.isAccountUsable();
    const bool helper = member.assignmentFunction == BranchAssignmentFunction::helper;
    // Disabled is tested before helper, here and for the tile's colour. A disabled helper thus
    // gets the red person_off tile, yet keeps the amber function badge and the help period below.
    const QString icon = disabled ? u"person_off"_s : helper ? u"handshake"_s : u"person"_s;
    const quint32 avatarTone = disabled ? AppPalette::red500 : helper ? AppPalette::amber500 : AppPalette::blue600;

    std::vector<LayoutItem> badges{
        toneChip(u"branch-staff-function"_s, staffFunctionLabel(member), helper ? AppPalette::amber500 : AppPalette::blue600),
        toneChip(u"branch-staff-scope"_s, member.staffScopeLabel(), scopeTone(member)),
        toneChip(u"branch-staff-membership"_s, staffMembershipLabel(member),
                 member.isPrimary ? AppPalette::emerald500 : AppPalette::indigo500)};
    if (disabled) badges.emplace_back(toneChip(u"branch-staff-disabled"_s, u"حساب معطل"_s, AppPalette::red500));

    // The divider can be added up front because one of the two branches below always adds
    // something after it, even when there is no phone.
    std::vector<LayoutItem> details{new ThemeDivider};
    if (member.phone && !member.phone->isEmpty()) {
        const quint32 grey = AppPalette::slate500;
        details.emplace_back(Row{toneIcon(u"phone"_s, grey, 16),
                                 styledText(u"branch-staff-phone"_s, *member.phone, [] { return AppType::secondary(); }),
                                 Stretch{}}
                                 .spacing(AppSpace::s6));
    }
    // Primary staff and others who are not helpers get a start line; a helper gets the period of
    // the help in a tinted box instead.
    if (!helper) {
        const quint32 grey = AppPalette::slate500;
        details.emplace_back(
            Row{toneIcon(u"calendar_today"_s, grey, 16),
                styledText(u"branch-staff-start"_s, staffStartText(member), [] { return AppType::caption(); }), Stretch{}}
                .spacing(AppSpace::s6));
    } else {
        std::vector<LayoutItem> period{
            Row{toneIcon(u"date_range"_s, AppPalette::amber600, 16),
                Flex{1, styledText(u"branch-staff-period"_s, staffHelpPeriodText(member), [] { return AppType::caption(); }, 2)}}
                .spacing(AppSpace::s6)};
        // The reason joins the period in the same box; when it is missing or empty, the box holds
        // the period alone.
        if (member.reason && !member.reason->isEmpty())
            period.emplace_back(styledText(u"branch-staff-reason"_s, u"سبب الإسناد: "_s + *member.reason, [] {
                // The style is a local copy, so the heavier weight applies to this text and not to
                // other captions.
                TextStyle style = AppType::caption();
                style.fontWeight = 500;
                return style;
            }, 2));
        details.emplace_back(tintedPanel(u"branch-staff-period-box"_s, AppPalette::amber500,
                                         Column{std::move(period)}.spacing(AppSpace::s4).build()));
    }

    // The callback holds its own copy of `disabled` and nothing of member, so it does not depend
    // on that reference once the constructor has returned.
    QWidget* name = styledText(u"branch-staff-name"_s, member.fullName, [disabled] {
        TextStyle style = AppType::cardTitle();
        if (disabled) style.color = AppPalette::slate400;
        return style;
    }, 2);
    auto* card = new AppSectionCard(Column{Row{tintedIconTile(icon, avatarTone, 40, 0.15), Flex{1, name}}.spacing(AppSpace::s10),
                                           Wrap{std::move(badges)}.spacing(AppSpace::s6, AppSpace::s6),
                                           Column{std::move(details)}.spacing(AppSpace::s8)}
                                        .spacing(AppSpace::s10)
                                        .build());
    card->setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    Column{card}.attachTo(this);
}

}  // namespace tarvo
