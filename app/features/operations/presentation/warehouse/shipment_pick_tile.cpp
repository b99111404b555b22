/*
 * Shows one shipment as a row that can be ticked, and reports each press without changing its own
 * selection. The first constructor delegates to the second, which builds the labels empty, and
 * then fills them through setShipment; a list row starts from the second and can be filled again
 * and again. A press on the box or the row calls onChanged_ with the wanted flag. The row changes
 * only when the owner answers through setSelected or setShipment, which keep selected_, the box
 * and the painted frame in step.
 */
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "features/operations/presentation/runsheets/runsheet_screen_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr qreal selectedTintLight = 0.08;
constexpr qreal selectedTintDark = 0.2;
constexpr int smallTextPixels = 12;

// A pixelSize of 0 keeps the label's own font size.
QLabel* tileLine(const QString& text, const QString& key, QFont::Weight weight, int pixelSize = 0) {
    QLabel* line = plainLabel(text, key);
    QFont font = line->font();
    font.setWeight(weight);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    line->setFont(font);
    // Ignored lets the layout make the label narrower than its text, so a long name cannot widen
    // the row. Labels that must stay whole are set to Fixed afterwards.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return line;
}

}  // namespace

ShipmentPickTile::ShipmentPickTile(Shipment shipment, bool selected, std::function<void(bool)> onChanged,
                                   std::optional<QString> note, QWidget* parent)
    : ShipmentPickTile(
          [onChanged = std::move(onChanged)](const Shipment&, bool ticked) {
              // The shipment is dropped because this caller supplied the only one the tile starts
              // with.
              if (onChanged) onChanged(ticked);
          },
          parent) {
    setShipment(std::move(shipment), selected, std::move(note));
}

ShipmentPickTile::ShipmentPickTile(std::function<void(const Shipment&, bool)> onChanged, QWidget* parent)
    : View(parent),
      selected_(false),
      onChanged_([this, onChanged = std::move(onChanged)](bool ticked) {
          // shipment_ is read at the press, not when the tile is built, so a reused row reports
          // the shipment it shows now.
          if (onChanged) onChanged(shipment_, ticked);
      }),
      tick_(withKey(new QCheckBox, u"pick-tile-tick"_s)),
      title_(tileLine({}, u"pick-tile-title"_s, QFont::Bold)),
      tracking_(tileLine({}, u"pick-tile-tracking"_s, QFont::ExtraBold, smallTextPixels)),
      merchant_(tileLine({}, u"pick-tile-merchant"_s, QFont::Normal, smallTextPixels)),
      amount_(tileLine({}, u"pick-tile-amount"_s, QFont::ExtraBold)) {
    // The box shows the owner's flag until the owner draws the row again.
    connect(tick_, &QCheckBox::clicked, this, [this](bool checked) {
        // QCheckBox has already flipped itself when clicked arrives. With selected_ false, the box
        // is ticked, goes back to unticked here, and onChanged_ gets true. setChecked does not
        // emit clicked, so this does not run again.
        tick_->setChecked(selected_);
        onChanged_(checked);
    });
    tapToOpen(this, [this] { onChanged_(!selected_); });

    // The tracking number reads left to right even in a right-to-left interface.
    tracking_->setLayoutDirection(Qt::LeftToRight);
    // Replaces the Ignored policy from tileLine: the number keeps its width and the merchant
    // beside it gives way.
    tracking_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QPalette grey = merchant_->palette();
    grey.setColor(QPalette::WindowText,
                  QColor::fromRgba(themeInForce().isDark() ? AppPalette::grey400 : AppPalette::grey700));
    merchant_->setPalette(grey);
    QPalette green = amount_->palette();
    green.setColor(QPalette::WindowText, QColor::fromRgba(AppPalette::emerald500));
    amount_->setPalette(green);
    amount_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    Row{tick_, Flex{1, Column{title_, Row{tracking_, Flex{1, merchant_}}.spacing(AppSpace::s8)}.spacing(AppSpace::s2)},
        amount_}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s12, AppSpace::s8)
        .attachTo(this);
}

void ShipmentPickTile::setShipment(Shipment shipment, bool selected, std::optional<QString> note) {
    shipment_ = std::move(shipment);
    setObjectName(u"pick-tile-"_s + shipment_.id);
    tick_->setAccessibleName(shipment_.trackingNumber);
    title_->setText(pickTileTitle(shipment_));
    tracking_->setText(shipment_.trackingNumber);
    merchant_->setText(pickTileMerchantLine(shipment_, note));
    // setSelected returns early on an equal flag. For a new flag of true this stores false first,
    // so the box and the frame are refreshed for the new shipment.
    selected_ = !selected;  // so the flag below always paints
    setSelected(selected);
    // The amount is written only in retranslateUi, so a new shipment needs this call too.
    retranslateUi();
}

void ShipmentPickTile::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    // Emits no clicked signal, so the owner's own change is not reported back to it.
    tick_->setChecked(selected_);
    update();
}

void ShipmentPickTile::retranslateUi() {
    amount_->setText(AppCurrencyBuildContext().formatMoney(shipment_.amountToCollect));
}

void ShipmentPickTile::paintEvent(QPaintEvent*) {
    // Read at each paint, so a repaint after a theme change takes the new colours.
    const bool dark = themeInForce().isDark();
    // A one-pixel border whose middle line has the medium radius.
    BoxDecoration frame{.borderWidth = 1, .radius = AppRadius::rMedium + 0.5};
    if (selected_) {
        frame.color = color_space::withOpacity(AppPalette::blue600, dark ? selectedTintDark : selectedTintLight);
        frame.borderColor = AppPalette::blue600;
    } else {
        frame.borderColor = dark ? AppPalette::night700 : AppPalette::slate200;
    }
    // Kept as pieces of an image: stroking the rounded frame anew was most of a keystroke's drawing.
    QPainter painter(this);
    frame_.paint(painter, QRectF(rect()), frame);
}

}  // namespace tarvo
