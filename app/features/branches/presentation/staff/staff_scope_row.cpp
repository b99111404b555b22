/*
 * Lays out one report entry as a card: a column with name and details that takes the free width,
 * then one trailing widget chosen by the done flag. The row keeps neither the entry nor the flag,
 * so a changed entry needs a new row, which the triage screen builds whenever it draws the report.
 */
#include "features/branches/presentation/staff/staff_scope_row.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/staff/staff_scope_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

StaffScopeRow::StaffScopeRow(const StaffScopeReportEntry& entry, bool done, std::function<void()> onClassify,
                             QWidget* parent)
    : View(parent) {
    // The profile id tells the rows apart; the names of the inner widgets repeat from row to row.
    setObjectName(u"staff-scope-row-"_s + entry.profileId);
    QWidget* trailing = nullptr;
    // Only the pending branch uses onClassify, by moving it into the button. A done row ignores
    // it, so its caller may pass an empty function.
    if (done) {
        trailing = withKey(toneIcon(u"check_circle"_s, AppPalette::emerald500, 24), u"staff-scope-done"_s);
    } else {
        auto* classify =
            withKey(new AppButton(trText(u"تصنيف"_s, u"Classify"_s), std::move(onClassify), AppButtonVariant::primary),
                    u"staff-scope-classify"_s);
        classify->setCompact(true);
        trailing = classify;
    }
    auto* card = new AppSectionCard(Row{
        Flex{1,
             Column{styledText(u"staff-scope-name"_s, entry.fullName, [] { return AppType::cardTitle(); }),
                    styledText(
                        u"staff-scope-details"_s, staffScopeRowSubtitle(entry), [] { return AppType::secondary(); }, 2)}
                 .spacing(AppSpace::s4)},
        Align{Qt::AlignVCenter, trailing}}
                                        .spacing(AppSpace::s12)
                                        .build());
    Column{card}.attachTo(this);
}

}  // namespace tarvo
