/*
 * Builds a courier card once with empty labels and refills it for each courier it is given. The
 * constructor creates all the variants a courier may need, such as three avatars and two icons per
 * figure, and setCourier only changes texts, colours and visibility, so nothing of the layout is
 * rebuilt. The options menu is the exception: it is made anew at each opening and works on the
 * courier held at that time.
 */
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

// Treats none and an empty string alike, so neither leaves an icon standing without text.
bool hasCourierText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// Gives back two things: the row, which the caller shows or hides with its icon, and through
// `text` the label inside it, which the caller fills later. The label has to be assigned before
// the Row is built from it.
QWidget* courierIconText(const QString& key, const QString& icon, ThemedText*& text) {
    const quint32 grey = AppPalette::slate500;
    text = styledText(key, {}, [] { return AppType::secondary(); });
    return Row{toneIcon(icon, grey, 16), text}.spacing(AppSpace::s4).build();
}

}  // namespace

// `idle` is set first because the label's style callback reads it to choose the colour, and
// update() asks for a repaint with that colour. A value of 0 shows the grey icon and grey number,
// 3 the toned ones; a negative value counts as idle too.
void BranchCourierCard::showFigure(Figure& figure, qint64 value) {
    figure.idle = value < 1;
    figure.value->setText(QString::number(value));
    figure.value->update();
    figure.activeIcon->setVisible(!figure.idle);
    figure.idleIcon->setVisible(figure.idle);
}

BranchCourierCard::BranchCourierCard(CourierCardActions actions, QWidget* parent)
    : View(parent), actions_(std::move(actions)) {
    // The order of the tones is the order setCourier indexes by: 0 primary, 1 helper, 2 neither.
    for (const quint32 tone : {AppPalette::blue600, AppPalette::amber500, AppPalette::slate500})
        avatars_ << tintedIconTile(u"two_wheeler"_s, tone, 40, 0.15);
    status_ = toneChip(u"branch-courier-status"_s, {}, AppPalette::slate500);
    online_ = toneChip(u"branch-courier-online"_s, u"متصل"_s, AppPalette::emerald500);
    phone_ = courierIconText(u"branch-courier-phone"_s, u"phone"_s, phoneText_);
    vehicle_ = courierIconText(u"branch-courier-vehicle"_s, u"directions_car"_s, vehicleText_);
    name_ = styledText(u"branch-courier-name"_s, {}, [] { return AppType::cardTitle(); });

    optionsButton_ = withKey(new AppIconButton(materialIcon(u"more_vert"_s, [] { return AppColors::textSubOn(); }),
                                               u"خيارات المندوب"_s, [this] { openOptions(); }),
                             u"branch-courier-options"_s);
    const quint32 amber = AppPalette::amber600;
    helpText_ = styledText(
        u"branch-courier-help-text"_s, {}, [] { return AppType::caption(); }, 2);
    helpPeriod_ =
        tintedPanel(u"branch-courier-help-period"_s, AppPalette::amber500,
                    Row{toneIcon(u"date_range"_s, amber, 16), Flex{1, helpText_}}.spacing(AppSpace::s6).build());

    // The row order fixes what each index of figures_ means; setCourier fills 0 with active
    // runsheets, 1 with the active count and 2 with the custody count. Reordering the rows alone
    // would put numbers under the wrong captions.
    const struct {
        const char* key;
        QString caption;
        QString icon;
        quint32 tone;
    } workloadFigures[] = {{"branch-courier-runsheets", u"شيتات نشطة"_s, u"assignment"_s, AppPalette::sky600},
                           {"branch-courier-with", u"مع المندوب"_s, u"local_shipping"_s, AppPalette::blue600},
                           {"branch-courier-custody", u"بالعهدة"_s, u"inventory_2"_s, AppPalette::violet500}};
    std::vector<LayoutItem> workload;
    for (int index = 0; index < 3; ++index) {
        const auto& figure = workloadFigures[index];
        const QString key = QString::fromLatin1(figure.key);
        Figure& shown = figures_[index];
        // The tone has to be in figures_ before the label is made, since the label's style
        // callback looks it up there. The value pointer stays null until the next statement.
        shown = {nullptr, toneIcon(figure.icon, figure.tone, 18), toneIcon(figure.icon, AppPalette::slate400, 18),
                 figure.tone};
        // Captures the index and reads figures_ at each call, so the colour follows later changes
        // of `idle` without a new style being set.
        shown.value = styledText(key, {}, [this, index] {
            const Figure& self = figures_[index];
            return AppType::cardTitle().withColor(self.idle ? AppPalette::slate400 : self.tone);
        });
        // Both icons sit side by side in the row, and showFigure keeps one of the two visible. The
        // equal flex of 1 gives the three figures the same share of the width.
        workload.emplace_back(Flex{
            1, Column{Align{Qt::AlignHCenter, Row{shown.activeIcon, shown.idleIcon, shown.value}.spacing(AppSpace::s4)},
                      Align{Qt::AlignHCenter,
                            styledText(key + u"-caption"_s, figure.caption, [] { return AppType::caption(); })}}
                   .spacing(AppSpace::s2)});
    }

    // The three avatars share the leading place of the row: setCourier leaves exactly one visible,
    // so the name column starts at the same spot for every courier.
    auto* card =
        new AppSectionCard(Column{Row{avatars_[0], avatars_[1], avatars_[2],
                                      Flex{1, Column{name_, Wrap{status_, online_}.spacing(AppSpace::s6, AppSpace::s4),
                                                     Wrap{phone_, vehicle_}.spacing(AppSpace::s12, AppSpace::s4)}
                                                  .spacing(AppSpace::s4)},
                                      Align{Qt::AlignTop, optionsButton_}}
                                      .spacing(AppSpace::s10),
                                  helpPeriod_, new ThemeDivider, Row{std::move(workload)}}
                               .spacing(AppSpace::s10)
                               .build());
    card->setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    Column{card}.attachTo(this);
}

// Must touch every part that depends on the courier, shown or hidden, because the card may still
// hold the values of the one before. The single `now` is used for capacity, status and help
// period, so these cannot disagree when a period ends between two checks.
void BranchCourierCard::setCourier(const BranchCourierItem& courier, const QDateTime& now) {
    courier_ = courier;
    setObjectName(u"branch-courier-card-"_s + courier_.id);
    // Primary wins over helper: a courier who is both gets avatar 0, a helper only avatar 1, and
    // one who is neither avatar 2.
    const bool primary = courier_.isPrimaryCourier(now);
    const bool helper = !primary && courier_.isHelperCourier(now);
    for (qsizetype index = 0; index < avatars_.size(); ++index)
        avatars_[index]->setVisible(index == (primary ? 0 : helper ? 1 : 2));
    name_->setText(courier_.fullName);
    const CourierStatusChip status = courierStatusChip(courier_, now);
    status_->setLabel(status.label);
    status_->setColor(status.tone);
    online_->setVisible(courier_.isOnline);
    // Hides the whole row, icon included, and the next line empties the label when there is no
    // phone, so the previous courier's number does not linger.
    phone_->setVisible(hasCourierText(courier_.phone));
    phoneText_->setText(courier_.phone.value_or(QString()));
    vehicle_->setVisible(hasCourierText(courier_.vehicleType));
    vehicleText_->setText(courier_.vehicleType.value_or(QString()));
    // None means there is no period to show: the panel disappears and its text is cleared along
    // with it.
    const std::optional<QString> period = courierHelpPeriodText(courier_, now);
    helpPeriod_->setVisible(period.has_value());
    helpText_->setText(period.value_or(QString()));
    const CourierWorkloadSummary& work = courier_.workload;
    showFigure(figures_[0], work.activeRunsheets);
    showFigure(figures_[1], work.activeCount);
    showFigure(figures_[2], work.custodyCount);
    // Screen readers name the card and its options after the courier shown now.
    setAccessibleName(courier_.fullName);
    optionsButton_->setAccessibleName(u"خيارات المندوب "_s + courier_.fullName);
}

// The menu belongs to the card and deletes itself on closing, so the returned pointer must not be
// kept beyond that. The entries are connected with the card as context and hand over courier_ as
// it is when triggered, not a copy taken at opening.
QMenu* BranchCourierCard::openOptions() {
    auto* menu = withKey(new QMenu(this), u"branch-courier-menu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* shipments = menu->addAction(u"شحنات الفرع"_s);
    shipments->setObjectName(u"shipments"_s);
    connect(shipments, &QAction::triggered, this, [this] { actions_.shipments(); });
    // Without head office rights the menu holds the shipments entry alone; the separator is added
    // here so that it does not end such a menu.
    if (actions_.headOffice()) {
        menu->addSeparator();
        // An inactive profile leaves moving and helping visible but disabled. This is read once
        // per opening, which is enough as the menu is rebuilt each time.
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
