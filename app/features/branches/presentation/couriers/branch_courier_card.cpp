#include "features/branches/presentation/couriers/branch_courier_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/couriers/branch_courier_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/pop_up_below.h"

#include <QtWidgets/QMenu>

namespace tarvo {

namespace {

bool hasCourierText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

QWidget* courierIconText(const QString& key, const QString& icon, const QString& text) {
    const quint32 grey = AppPalette::slate500;
    return Row{toneIcon(icon, grey, 16),
               styledText(key, text, [] { return AppType::secondary(); })}
        .spacing(AppSpace::s4)
        .build();
}

QWidget* courierWorkloadFigure(const QString& key, const QString& caption, qint64 value, const QString& icon, quint32 tone) {
    const quint32 shown = value < 1 ? AppPalette::slate400 : tone;
    return Column{Align{Qt::AlignHCenter,
                        Row{toneIcon(icon, shown, 18),
                            styledText(key, QString::number(value), [shown] { return AppType::cardTitle().withColor(shown); })}
                            .spacing(AppSpace::s4)},
                  Align{Qt::AlignHCenter, styledText(key + u"-caption"_s, caption, [] { return AppType::caption(); })}}
        .spacing(AppSpace::s2)
        .build();
}

}  // namespace

BranchCourierCard::BranchCourierCard(BranchCourierItem courier, const QDateTime& now, CourierCardActions actions,
                                     QWidget* parent)
    : View(parent), courier_(std::move(courier)), actions_(std::move(actions)) {
    setObjectName(u"branch-courier-card-"_s + courier_.id);
    const bool primary = courier_.isPrimaryCourier(now);
    const bool helper = !primary && courier_.isHelperCourier(now);
    const quint32 avatarTone = primary ? AppPalette::blue600 : helper ? AppPalette::amber500 : AppPalette::slate500;
    const CourierStatusChip status = courierStatusChip(courier_, now);

    std::vector<LayoutItem> chips{toneChip(u"branch-courier-status"_s, status.label, status.tone)};
    if (courier_.isOnline) chips.emplace_back(toneChip(u"branch-courier-online"_s, u"متصل"_s, AppPalette::emerald500));
    std::vector<LayoutItem> info;
    if (hasCourierText(courier_.phone)) info.emplace_back(courierIconText(u"branch-courier-phone"_s, u"phone"_s, *courier_.phone));
    if (hasCourierText(courier_.vehicleType))
        info.emplace_back(courierIconText(u"branch-courier-vehicle"_s, u"directions_car"_s, *courier_.vehicleType));

    optionsButton_ = withKey(new AppIconButton(materialIcon(u"more_vert"_s, [] { return AppColors::textSubOn(); }),
                                               u"خيارات المندوب"_s, [this] { openOptions(); }),
                             u"branch-courier-options"_s);
    std::vector<LayoutItem> rows{
        Row{tintedIconTile(u"two_wheeler"_s, avatarTone, 40, 0.15),
            Flex{1, Column{styledText(u"branch-courier-name"_s, courier_.fullName, [] { return AppType::cardTitle(); }),
                           Wrap{std::move(chips)}.spacing(AppSpace::s6, AppSpace::s4),
                           Wrap{std::move(info)}.spacing(AppSpace::s12, AppSpace::s4)}
                        .spacing(AppSpace::s4)},
            Align{Qt::AlignTop, optionsButton_}}
            .spacing(AppSpace::s10)};
    if (const std::optional<QString> period = courierHelpPeriodText(courier_, now)) {
        const quint32 amber = AppPalette::amber600;
        rows.emplace_back(tintedPanel(
            u"branch-courier-help-period"_s, AppPalette::amber500,
            Row{toneIcon(u"date_range"_s, amber, 16),
                Flex{1, styledText(u"branch-courier-help-text"_s, *period, [] { return AppType::caption(); }, 2)}}
                .spacing(AppSpace::s6)
                .build()));
    }
    rows.emplace_back(new ThemeDivider);
    const CourierWorkloadSummary& work = courier_.workload;
    rows.emplace_back(Row{Flex{1, courierWorkloadFigure(u"branch-courier-runsheets"_s, u"شيتات نشطة"_s, work.activeRunsheets,
                                                 u"assignment"_s, AppPalette::sky600)},
                          Flex{1, courierWorkloadFigure(u"branch-courier-with"_s, u"مع المندوب"_s, work.activeCount,
                                                 u"local_shipping"_s, AppPalette::blue600)},
                          Flex{1, courierWorkloadFigure(u"branch-courier-custody"_s, u"بالعهدة"_s, work.custodyCount,
                                                 u"inventory_2"_s, AppPalette::violet500)}});
    auto* card = new AppSectionCard(Column{std::move(rows)}.spacing(AppSpace::s10).build());
    card->setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    Column{card}.attachTo(this);
}

QMenu* BranchCourierCard::openOptions() {
    auto* menu = withKey(new QMenu(this), u"branch-courier-menu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* shipments = menu->addAction(u"شحنات الفرع"_s);
    shipments->setObjectName(u"shipments"_s);
    connect(shipments, &QAction::triggered, this, [this] { actions_.shipments(); });
    if (actions_.headOffice()) {
        menu->addSeparator();
        const bool usable = courier_.isProfileOperationallyActive();
        QAction* move = menu->addAction(u"نقل لفرع آخر (دائم)"_s);
        move->setObjectName(u"move"_s);
        move->setEnabled(usable);
        connect(move, &QAction::triggered, this, [this] { actions_.move(courier_); });
        QAction* help = menu->addAction(u"إسناد مساعدة لفرع"_s);
        help->setObjectName(u"help"_s);
        help->setEnabled(usable);
        connect(help, &QAction::triggered, this, [this] { actions_.help(courier_); });
    }
    popUpBelow(menu, optionsButton_);
    return menu;
}

}  // namespace tarvo
