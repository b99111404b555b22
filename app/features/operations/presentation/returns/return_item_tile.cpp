/*
 * Shows one returned item as a row that can be refilled: the constructor builds empty widgets
 * once, and setItem puts an item's texts, colours and button handlers into them. A language change
 * renames the buttons and then sends the stored item through setItem again. A press changes
 * nothing in the tile; it reports the item and the wanted outcome through the Mark callback, and
 * the new state shows after the next setItem.
 */
#include "features/operations/presentation/returns/return_item_tile.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/presentation/returns/return_receiving_texts.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int returnTileIconSize = 36;

// Leaving out a default lets the compiler warn when a status is added. Cancelled breaks out to the
// muted colour, which also covers a value outside the enum.
quint32 returnStateColour(RunsheetReturnReceiveStatus status) {
    switch (status) {
    case RunsheetReturnReceiveStatus::pending:
        return AppPalette::amber500;
    case RunsheetReturnReceiveStatus::received:
        return AppPalette::emerald500;
    case RunsheetReturnReceiveStatus::missing:
        return AppPalette::red500;
    case RunsheetReturnReceiveStatus::cancelled:
        break;
    }
    return AppColors::textSubOn();
}

}  // namespace

ReturnItemTile::ReturnItemTile(Mark mark, QWidget* parent) : CardFrame(parent), mark_(std::move(mark)) {
    // The painter reads kindColour_ and kindIcon_ each time it draws, so setItem can change them
    // without replacing this widget.
    auto* kind = new PaintedArea(
        [this](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(kindColour_, 0.12)));
            p.drawEllipse(box);
            // A quarter is cut from each side: a 36 by 36 box loses 9 on every edge and leaves an
            // 18 by 18 icon in the middle of the circle.
            const QRectF inner = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
            kindIcon_.paint(&p, inner.toRect());
        },
        QSize(returnTileIconSize, returnTileIconSize));
    awb_ = plainLabel({}, u"return-tile-awb"_s);
    QFont bold = awb_->font();
    bold.setWeight(QFont::Bold);
    awb_->setFont(bold);
    // The AWB keeps its left-to-right order in the Arabic layout as well.
    awb_->setLayoutDirection(Qt::LeftToRight);
    detail_ = mutedLine({}, u"return-tile-detail"_s);
    state_ = smallPill({}, u"return-tile-state"_s, AppColors::textSubOn());
    stateText_ = state_->findChild<QLabel*>(u"return-tile-state-text"_s);
    // Both buttons start without text or handler; retranslateUi gives the text and setItem the
    // handler.
    received_ = withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"return-tile-received"_s);
    received_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::emerald500; }));
    received_->setCompact(true);
    missing_ = withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"return-tile-missing"_s);
    missing_->setIcon(materialIcon(u"report_problem"_s, [] { return AppPalette::red500; }));
    missing_->setCompact(true);
    Row{kind, Flex{1, Column{awb_, detail_}.spacing(AppSpace::s2)}, state_, received_, missing_}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12, AppSpace::s10)
        .attachTo(this);
    // Names the buttons now. With no item set yet the id is empty, so the item part is skipped.
    retranslateUi();
}

void ReturnItemTile::retranslateUi() {
    // The button texts have to be set before setItem runs, because the accessible names are put
    // together from them.
    received_->setText(trText(u"اتستلم"_s, u"Received"_s));
    missing_->setText(trText(u"ناقص على المندوب"_s, u"Short on courier"_s));
    // The item's texts and the buttons' names, which carry its AWB, follow the language too.
    if (!item_.id.isEmpty()) setItem(item_);
}

// May be called any number of times, also with item_ itself, as retranslateUi does. Everything
// that depends on the item is set again, so nothing from the previous one remains.
void ReturnItemTile::setItem(const RunsheetReturnItem& item) {
    item_ = item;
    setObjectName(u"return-tile-"_s + item.id);
    kindColour_ = item.isReturnReceipt() ? AppPalette::red500 : AppPalette::emerald500;
    // The colour is captured by value, so the icon keeps the tint of the item it was made for.
    kindIcon_ = materialIcon(item.isReturnReceipt() ? u"assignment_return"_s : u"route"_s,
                             [colour = kindColour_] { return colour; });
    const QString awb = returnItemAwb(item);
    awb_->setText(awb);
    detail_->setText(returnItemDetail(item));
    restyleSmallPill(state_, returnStateLabel(item.receiveStatus), returnStateColour(item.receiveStatus));
    received_->setAccessibleName(returnTileActionName(received_->text(), item));
    missing_->setAccessibleName(returnTileActionName(missing_->text(), item));
    const auto markAs = [this](RunsheetReturnReceiveStatus outcome) {
        return std::function<void()>([this, outcome] {
            // The item is read from item_ at the press, so the callback gets the one on display;
            // with no callback set the press does nothing.
            if (mark_) mark_(item_, outcome);
        });
    };
    // The button for the state the item is already in gets an empty handler. A pending item can be
    // marked either way, while a received one can only be changed to missing.
    received_->setOnPressed(item.receiveStatus != RunsheetReturnReceiveStatus::received
                                ? markAs(RunsheetReturnReceiveStatus::received)
                                : std::function<void()>());
    missing_->setOnPressed(item.receiveStatus != RunsheetReturnReceiveStatus::missing
                               ? markAs(RunsheetReturnReceiveStatus::missing)
                               : std::function<void()>());
    // The circle and its icon are painted from plain members, so a repaint has to be asked for;
    // the labels refresh by themselves.
    update();
}

}  // namespace tarvo
