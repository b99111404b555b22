/*
 * Builds one branch's card in a single pass of the constructor: a title row with a parity chip, a
 * manager line and, if an action was given, a button row, stacked in a column that becomes the
 * section card's child. The card keeps no fields and watches no provider, so new hub or parity
 * data needs a new card.
 */
#include "features/branches/presentation/management/management_hub_card.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/management/branch_management_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

ManagementHubCard::ManagementHubCard(const Hub& hub, const std::optional<BranchManagerParity>& parity,
                                     std::function<void()> onAssign, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"management-hub-card"_s);
    // The optional is tested before isMatched() is called, so an absent row falls through to
    // amber.
    const quint32 tone = parity && parity->isMatched() ? AppPalette::emerald500 : AppPalette::amber500;
    // The manager line's function captures its own copy of the parity, because the reference
    // parameter may be gone when the text is worked out again.
    std::vector<LayoutItem> lines{
        Row{styledText(u"management-hub-title"_s, managementHubTitle(hub), [] { return AppType::cardTitle(); }),
            toneChip(u"management-hub-parity"_s, managementParityLabel(parity), tone), Stretch{}}
            .spacing(AppSpace::s8),
        bindText(styledText(
                     u"management-hub-manager"_s, QString(), [] { return AppType::secondary(); }, 2),
                 [parity] { return managementManagerLine(parity); })};
    // onAssign is moved into the button inside this block, so nothing after it may call the
    // function.
    if (onAssign) {
        auto* assign = bindText(withKey(new AppButton(QString(), std::move(onAssign), AppButtonVariant::primary),
                                        u"management-hub-assign"_s),
                                u"تعيين مدير رسمي"_s, u"Assign Official Manager"_s);
        assign->setIcon(materialIcon(u"manage_accounts"_s, [] { return AppPalette::white; }));
        lines.emplace_back(Row{assign, Stretch{}});
    }
    setChild(Column{std::move(lines)}.spacing(AppSpace::s8).build());
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
}

}  // namespace tarvo
