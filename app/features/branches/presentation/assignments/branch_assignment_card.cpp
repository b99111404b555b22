/*
 * Builds one member's card once, in the constructor. The kind and role pick the icon, chips and
 * period line, then the same widgets are laid out in one of two arrangements and put inside a
 * section card. Nothing here updates the card afterwards, so a changed member or width needs a new
 * card.
 */
#include "features/branches/presentation/assignments/branch_assignment_card.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/presentation/assignments/branch_assignment_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

BranchAssignmentCard::BranchAssignmentCard(const BranchAssignmentItem& item, Kind kind, bool compact,
                                           std::function<void()> move, QWidget* parent)
    : View(parent) {
    // Helper is tested before courier, so a courier lent to this branch gets the teal handshake
    // tile and not the motorcycle; the role chip still shows the role.
    const bool helper = kind == Kind::helper;
    setObjectName((helper ? u"branch-helper-card-"_s : u"branch-primary-card-"_s) + item.id);
    const bool courier = item.role == u"courier"_s;
    QWidget* avatar = helper    ? tintedIconTile(u"handshake"_s, AppPalette::teal600, 40, 0.15)
                      : courier ? tintedIconTile(u"motorcycle"_s, AppPalette::amber500, 40, 0.15)
                                : tintedIconTile(u"person"_s, AppPalette::blue600, 40, 0.15);
    QWidget* name = styledText(u"branch-assignment-name"_s, item.fullName, [] { return AppType::cardTitle(); });
    QWidget* role = toneChip(u"branch-assignment-role"_s, item.roleDisplayName(), AppPalette::slate500);
    QWidget* function = helper ? toneChip(u"branch-assignment-function"_s, u"مساعدة مؤقتة"_s, AppPalette::teal600)
                               : toneChip(u"branch-assignment-function"_s, assignmentFunctionLabel(item), AppPalette::blue600);
    QWidget* line = styledText(u"branch-assignment-line"_s,
                               helper ? assignmentHelpPeriodLine(item, compact) : assignmentStartLine(item),
                               [] { return AppType::caption(); }, 2);
    // Stays null for a primary member without a move callback, and both layouts then leave the
    // place out. A helper gets the badge even when a move callback is passed.
    QWidget* end = nullptr;
    if (helper) {
        end = toneChip(u"branch-assignment-badge"_s, u"نشط حاليا"_s, AppPalette::teal600);
    } else if (move) {
        auto* button = withKey(new AppButton(u"نقل دائم"_s, std::move(move), AppButtonVariant::tertiary),
                               u"branch-assignment-move"_s);
        button->setIcon(materialIcon(u"swap_horiz"_s, [] { return AppPalette::blue600; }));
        button->setCompact(true);
        end = button;
    }
    // Exactly one branch below runs, so each widget made above is placed once. Compact keeps the
    // name beside the avatar and wraps the chips and the line underneath.
    QWidget* content;
    if (compact) {
        std::vector<LayoutItem> top{avatar, Flex{1, name}};
        if (end) top.emplace_back(end);
        content = Column{Row{std::move(top)}.spacing(AppSpace::s10),
                         Wrap{role, function, line}.spacing(AppSpace::s6, AppSpace::s6)}
                      .spacing(AppSpace::s8)
                      .build();
    } else {
        // In the wide form the texts take the width left between the avatar and the badge or
        // button, with the line on its own row.
        std::vector<LayoutItem> row{
            avatar,
            Flex{1, Column{Wrap{name, role, function}.spacing(AppSpace::s8, AppSpace::s6), line}.spacing(AppSpace::s6)}};
        if (end) row.emplace_back(Align{Qt::AlignVCenter, end});
        content = Row{std::move(row)}.spacing(AppSpace::s12).build();
    }
    auto* card = new AppSectionCard(content);
    card->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    Column{card}.attachTo(this);
}

}  // namespace tarvo
