/*
 * Builds the templates dialog and hands the user's pick back to a coroutine. askTemplateChoice()
 * wraps a single list widget in a view bound to the template provider, and that view's show
 * callback rebuilds the rows from the templates it is given. The buttons of a row close the dialog
 * with an action and a copy of that row's config, which becomes the result of the awaited run. The
 * close button ends the dialog without a choice, so the optional comes back empty.
 */
#include "features/awb_settings/presentation/widgets/awb_templates_dialog.h"

#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

QWidget* awbTemplateRow(QWidget* list, const AwbConfig& config) {
    // Calling this with an action gives the click handler for it. The config is captured by value
    // because the reference belongs to the list being shown, while a click comes later. The
    // handler names the list and not its row, since rows are replaced when the templates change.
    auto choose = [list, config](AwbTemplateChoice::Action action) {
        return [list, config, action] { AppDialog::closeWith(list, AwbTemplateChoice{action, config}); };
    };
    std::vector<LayoutItem> chips;
    if (config.isSystemDefault)
        chips.emplace_back(new AppStatusChip(u"أساسي"_s));
    if (config.isActive)
        chips.emplace_back(new AppStatusChip(u"المستخدم دلوقتي"_s, AppStatusKind::success));
    // The stretch takes the width the chips leave, and keeps the line from being empty for a
    // template with no chip.
    chips.emplace_back(Stretch{});
    std::vector<LayoutItem> row;
    // The flexible first cell absorbs the spare width, so the buttons sit at the row's far end.
    row.emplace_back(Flex{
        1, Column{plainLabel(config.name, u"awb-template-name"_s), Row{std::move(chips)}.spacing(AppSpace::s6)}.spacing(
               AppSpace::s4)});
    // A template already in force gets no activate button, only the one that opens it.
    if (!config.isActive)
        row.emplace_back(withKey(
            new AppButton(u"استخدمه"_s, choose(AwbTemplateChoice::Action::activate), AppButtonVariant::tertiary),
            u"awb-template-activate"_s));
    row.emplace_back(withKey(new AppIconButton(materialIcon(u"open_in_new"_s, {}), u"فتح في المحرر"_s,
                                               choose(AwbTemplateChoice::Action::open)),
                             u"awb-template-open"_s));
    return withKey(Row{std::move(row)}.spacing(AppSpace::s8).padding(0, AppSpace::s6).build(),
                   u"awb-template-"_s + config.id);
}

}  // namespace

QCoro::Task<std::optional<AwbTemplateChoice>> askTemplateChoice(QWidget* context) {
    auto* list = withKey(new QWidget, u"awb-templates-list"_s);
    // This layout stays with the list while the dialog is open; only its contents are swapped.
    QLayout* rows = Column{}.attachTo(list);
    auto* content =
        withKey(new AsyncValueView(awbTemplatesProvider, list,
                                   {.show =
                                        [list, rows](const QList<AwbConfig>& templates) {
                                            // Clear first, or a refreshed list would be added
                                            // below the previous one.
                                            emptyLayout(rows);
                                            std::vector<LayoutItem> items;
                                            for (const AwbConfig& config : templates) {
                                                // A divider goes before each row but the first, so
                                                // three templates give five items: row, divider,
                                                // row, divider, row.
                                                if (!items.empty()) items.emplace_back(new ThemeDivider);
                                                items.emplace_back(awbTemplateRow(list, config));
                                            }
                                            rows->addWidget(Column{std::move(items)}.build());
                                        },
                                    .isEmpty = [](const QList<AwbConfig>& templates) { return templates.isEmpty(); },
                                    .empty = {.title = [] { return u"مفيش قوالب."_s; }}}),
                u"awb-templates"_s);
    auto* close = withKey(
        new AppButton(u"إغلاق"_s, [content] { AppDialog::dismissHolding(content); }, AppButtonVariant::secondary),
        u"awb-templates-close"_s);
    AppDialogParts parts;
    parts.title = u"قوالب البوالص"_s;
    parts.content = content;
    parts.actions = {close};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"folder"_s, {});
    // The coroutine waits here until the dialog ends; parts is moved in and must not be used
    // afterwards.
    co_return co_await AppDialog::run<AwbTemplateChoice>(context, std::move(parts));
}

}  // namespace tarvo
