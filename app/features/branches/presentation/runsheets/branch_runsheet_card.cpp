#include "features/branches/presentation/runsheets/branch_runsheet_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/runsheets/branch_runsheet_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/text_binding.h"

namespace tarvo {

namespace {

bool awaitsReturns(RunsheetStatus status) {
    return status == RunsheetStatus::returnsReceiving || status == RunsheetStatus::accountingReview;
}

QWidget* numberBadge(qint64 id) {
    return tintedPanel(u"branch-runsheet-number"_s, AppPalette::blue600,
                       styledText(u"branch-runsheet-number-text"_s, u"شيت #"_s + QString::number(id),
                                  [] {
                                      TextStyle style = AppType::label().withColor(AppPalette::blue600);
                                      style.fontWeight = 700;
                                      return style;
                                  }),
                       0.1, 0.25);
}

QWidget* createdText(const BranchRunsheetItem& runsheet) {
    ThemedText* text = styledText(u"branch-runsheet-created"_s, QString(), [] { return AppType::caption(); });
    text->setLayoutDirection(Qt::LeftToRight);
    // The day-period marker follows the language, so the text is read again on a switch.
    bindText(text, &ThemedText::setText, [at = runsheet.createdAt] { return branchRunsheetCreatedText(at); });
    return text;
}

QWidget* preparedBy(const BranchRunsheetItem& runsheet) {
    return styledText(u"branch-runsheet-prepared"_s, u"جهزه: "_s + *runsheet.createdByName,
                      [] { return AppType::caption(); });
}

QWidget* countColumn(const QString& key, qint64 value, const QString& label, quint32 tone) {
    ThemedText* number = styledText(key, QString::number(value), [tone] {
        TextStyle style = AppType::cardTitle().withColor(tone);
        style.fontWeight = 700;
        return style;
    });
    number->setHorizontalAlignment(Qt::AlignHCenter);
    ThemedText* caption =
        styledText(key + u"-label"_s, label, [] { return AppType::caption().withColor(AppPalette::slate500); });
    caption->setHorizontalAlignment(Qt::AlignHCenter);
    return Column{number, caption}.spacing(AppSpace::s4).build();
}

}  // namespace

QWidget* branchRunsheetCard(const BranchRunsheetItem& runsheet, bool compact,
                            const BranchRunsheetCardActions& actions) {
    const bool hasPreparer = runsheet.createdByName && !runsheet.createdByName->isEmpty();
    AppStatusChip* stage = toneChip(u"branch-runsheet-stage"_s, branchRunsheetStageLabel(runsheet.status),
                                    branchRunsheetStageTone(runsheet.status), compact);
    std::vector<LayoutItem> lines;
    if (compact) {
        lines.emplace_back(Row{numberBadge(runsheet.id), Stretch{}, stage}.spacing(AppSpace::s8));
        lines.emplace_back(createdText(runsheet));
        if (hasPreparer) lines.emplace_back(preparedBy(runsheet));
    } else {
        std::vector<LayoutItem> head{numberBadge(runsheet.id), createdText(runsheet)};
        if (hasPreparer)
            head.emplace_back(Flex{1, preparedBy(runsheet)});
        else
            head.emplace_back(Stretch{});
        head.emplace_back(stage);
        lines.emplace_back(Row{std::move(head)}.spacing(AppSpace::s8));
    }
    lines.emplace_back(Space{AppSpace::s4});
    lines.emplace_back(new ThemeDivider);
    lines.emplace_back(Space{AppSpace::s4});

    std::vector<LayoutItem> nameLine{
        Flex{1, styledText(u"branch-runsheet-courier"_s, runsheet.courierName, [] { return AppType::cardTitle(); })}};
    if (!runsheet.isCourierActive)
        nameLine.emplace_back(toneChip(u"branch-runsheet-inactive"_s, u"غير نشط"_s, AppPalette::slate500));
    std::vector<LayoutItem> courier{Row{std::move(nameLine)}.spacing(AppSpace::s6)};
    if (runsheet.courierPhone && !runsheet.courierPhone->isEmpty()) {
        ThemedText* phone =
            styledText(u"branch-runsheet-phone"_s, *runsheet.courierPhone, [] { return AppType::caption(); });
        courier.emplace_back(phone);
    }
    lines.emplace_back(Row{tintedIconTile(u"person"_s, AppPalette::blue600, 36),
                           Flex{1, Column{std::move(courier)}.spacing(AppSpace::s2)}}
                           .spacing(AppSpace::s10));

    QWidget* counts =
        Row{Flex{1, countColumn(u"branch-runsheet-total"_s, runsheet.shipmentCount,
                                compact ? u"الإجمالي"_s : u"إجمالي الشحنات"_s, AppPalette::blue600)},
            Flex{1, countColumn(u"branch-runsheet-delivered"_s, runsheet.deliveredCount, u"تم التسليم"_s,
                                AppPalette::emerald500)},
            Flex{1, countColumn(u"branch-runsheet-returned"_s, runsheet.returnedCount, u"مرتجع"_s, AppPalette::red500)},
            Flex{1, countColumn(u"branch-runsheet-remaining"_s, branchRunsheetRemaining(runsheet), u"متبقي"_s,
                                AppPalette::orange500)}}
            .spacing(AppSpace::s8)
            .build();
    auto* box = withKey(new FilledBox([] { return FilledBox::Look{.border = AppColors::borderColor(), .radius = 10}; }),
                        u"branch-runsheet-counts"_s);
    Column{counts}.padding(AppSpace::s8, AppSpace::s10).attachTo(box);
    lines.emplace_back(box);

    auto* details = withKey(
        new AppButton(
            u"عرض التفاصيل"_s, [open = actions.details, id = runsheet.id] { open(id); }, AppButtonVariant::secondary),
        u"branch-runsheet-details"_s);
    details->setExpand(true);
    std::vector<LayoutItem> buttons{Flex{1, details}};
    if (awaitsReturns(runsheet.status)) {
        auto* returns = withKey(new AppButton(compact ? u"المرتجعات"_s : u"استلام المرتجعات"_s, actions.receiveReturns,
                                              AppButtonVariant::primary),
                                u"branch-runsheet-returns"_s);
        returns->setExpand(true);
        returns->setLook([compact] {
            ButtonLook look = appButtonLook(AppButtonVariant::primary, compact);
            look.background = AppPalette::deepOrange600;
            return look;
        });
        buttons.emplace_back(Flex{1, returns});
    }
    lines.emplace_back(Row{std::move(buttons)}.spacing(AppSpace::s8));
    return withKey(new AppSectionCard(Column{std::move(lines)}.spacing(AppSpace::s8).build()),
                   u"branch-runsheet-card-"_s + QString::number(runsheet.id));
}

}  // namespace tarvo
