/*
 * Shows who officially manages a branch, with a button to change or appoint that person where the
 * owner supplied a callback. The constructor connects the provider of the branch to an
 * AsyncValueView, which has its own loading and error texts; a loaded manager goes through
 * managerView, whose result replaces the content of the region. The card holds no manager data
 * itself and leaves the change to the callback.
 */
#include "features/branches/presentation/assignments/branch_official_manager_card.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/branch_assignment_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The tone colours only the icon; the text keeps the body style.
QWidget* managerIconLine(const QString& key, const QString& icon, const QString& text, quint32 tone) {
    return Row{toneIcon(icon, tone, 18),
               styledText(key, text, [] { return AppType::body(); })}
        .spacing(AppSpace::s6)
        .build();
}

}  // namespace

// An empty change function is allowed and means a card for reading only.
BranchOfficialManagerCard::BranchOfficialManagerCard(qint64 hubId,
                                                     std::function<void(std::optional<QString>)> change,
                                                     QWidget* parent)
    : ConsumerView(parent), change_(std::move(change)) {
    setObjectName(u"branch-assignments-manager"_s);
    auto* region = new RebuiltRegion;
    // The region is handed over as the place for loaded content, and the show callback fills that
    // same region, so each new value replaces the earlier view.
    auto* area = new AsyncValueView(
        branchOfficialManagerProvider(hubId), region,
        {.show = [this, region](const BranchOfficialManager& manager) { region->setContent(managerView(manager)); },
         .loading = [] { return u"جاري تحميل بيانات المدير الرسمي"_s; },
         .errorTitle = [] { return u"خطأ في تحميل بيانات المدير الرسمي"_s; }},
        nullptr, container());
    // Keeps room for the card while its content is still loading, so the sections below it move
    // less when the manager appears.
    area->setMinimumHeight(160);
    auto* card = new AppSectionCard(area);
    Column{card}.attachTo(this);
}

// Builds a complete new widget tree from one value and changes no member, so it can run again for
// each value.
QWidget* BranchOfficialManagerCard::managerView(const BranchOfficialManager& manager) const {
    const quint32 blue = AppPalette::blue600;
    std::vector<LayoutItem> heading{
        toneIcon(u"shield"_s, blue, 24),
        Flex{1, Column{styledText(u"branch-manager-title"_s, u"المدير الرسمي للفرع"_s, [] { return AppType::cardTitle(); }),
                       styledText(u"branch-manager-caption"_s, u"مصدر الإدارة الرسمي الموثق في hubs.manager_id"_s,
                                  [] { return AppType::caption(); })}
                    .spacing(AppSpace::s2)}};
    if (change_) {
        // Empty in two cases: when there is no official manager, and when there is one whose name
        // is missing. The callback cannot tell them apart.
        const std::optional<QString> current = manager.hasOfficialManager() ? manager.fullName : std::nullopt;
        auto* button = withKey(new AppButton(manager.hasOfficialManager() ? u"تغيير المدير"_s : u"تعيين مدير"_s,
                                             [change = change_, current] { change(current); }, AppButtonVariant::secondary),
                               u"branch-manager-change"_s);
        button->setIcon(materialIcon(u"edit"_s, [] { return AppPalette::blue600; }));
        button->setCompact(true);
        heading.emplace_back(Align{Qt::AlignVCenter, button});
    }
    std::vector<LayoutItem> rows{Row{std::move(heading)}.spacing(AppSpace::s10)};
    if (manager.hasOfficialManager()) {
        // A manager without a name still gets a line, with a fixed text in its place, so this case
        // stays distinct from a branch that has no manager.
        std::vector<LayoutItem> line{
            managerIconLine(u"branch-manager-name"_s, u"person"_s, manager.fullName.value_or(u"غير معروف"_s), AppPalette::slate500)};
        // An absent phone and an empty one are treated alike: the line is left out, not shown
        // blank.
        if (manager.phone && !manager.phone->isEmpty())
            line.emplace_back(managerIconLine(u"branch-manager-phone"_s, u"phone"_s, *manager.phone, AppPalette::slate500));
        line.emplace_back(toneChip(u"branch-manager-role"_s, u"مدير فرع (hub_manager)"_s, AppPalette::blue600));
        // Both outcomes use the same key, as just one of the chips exists at a time. On a mismatch
        // the status is shown as received, after the warning word.
        AppStatusChip* parity =
            manager.isMatched()
                ? toneChip(u"branch-manager-parity"_s, u"مطابق للمنظومة"_s, AppPalette::emerald500)
                : toneChip(u"branch-manager-parity"_s, u"تنبيه: "_s + manager.parityStatus, AppPalette::amber500);
        // Asks isMatched again for both the sign and its tone, so the icon agrees with the chip: a
        // green check or an amber warning.
        parity->setIcon(materialIcon(manager.isMatched() ? u"check"_s : u"warning"_s,
                                     [tone = manager.isMatched() ? AppPalette::emerald500 : AppPalette::amber500] {
                                         return tone;
                                     }));
        line.emplace_back(parity);
        // Wraps, so that name, phone, role and parity can break onto further lines on a narrow
        // card.
        rows.emplace_back(Wrap{std::move(line)}.spacing(AppSpace::s12, AppSpace::s8));
    } else {
        const quint32 amber = AppPalette::amber500;
        // Takes the place of the whole manager line. The heading above stays, and with the
        // permission its button then reads as an appointment instead of a change.
        rows.emplace_back(tintedPanel(
            u"branch-manager-none"_s, amber,
            Row{toneIcon(u"info"_s, amber, 18),
                Flex{1, styledText(u"branch-manager-none-text"_s, u"مفيش مدير رسمي متسجل للفرع ده."_s,
                                   [] { return AppType::body(); })}}
                .spacing(AppSpace::s8)
                .build()));
    }
    return Column{std::move(rows)}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
