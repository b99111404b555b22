/*
 * Builds the widgets that the courier's screens are put together from. The free functions each
 * return a new widget without a parent, which the caller places in a layout; boxes, icons and
 * buttons receive their colours as functions or look builders, not as finished paint. CourierChip
 * also keeps state: its owner passes the selection and the matching look together through
 * setSelected, and the icon, label and frame all read that one stored look. A click only reports
 * the wanted selection, so the chip changes when its owner calls setSelected again.
 */
#include "features/courier/presentation/day/courier_view_parts.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

using color_space::withOpacity;

namespace {
constexpr int chipIconSize = 16;
constexpr qreal chipTextSize = 13;
constexpr qreal pillTextSize = 12;
constexpr int pillIconSize = 14;
}  // namespace

ThemedText* courierText(const QString& key, std::function<TarvoFonts::Options()> options, int maxLines) {
    return new ThemedText(key, [options = std::move(options)] { return TarvoFonts::ui(options()); }, maxLines);
}

// Both opacities apply to the same colour, so a border opacity of 0 leaves a tinted box with a
// fully transparent outline. The one-item Column is there to give the content its padding inside
// the box.
QWidget* courierTintedBox(QWidget* content, quint32 colour, qreal fillOpacity, qreal borderOpacity, qreal radius,
                          QMargins padding) {
    auto* box = new FilledBox([colour, fillOpacity, borderOpacity, radius] {
        return FilledBox::Look{withOpacity(colour, fillOpacity), withOpacity(colour, borderOpacity), radius};
    });
    Column{content}.padding(padding).attachTo(box);
    return box;
}

TintedIconView* courierIcon(const QString& name, int size, std::function<quint32()> colour) {
    return new TintedIconView(materialIcon(name, colour), size, colour);
}

PaintedButton* courierFilledButton(const QString& key, TextSource label, const QString& icon, quint32 colour,
                                   int minHeight, qreal labelSize, std::function<void()> onPressed,
                                   bool shrunkToFit) {
    auto* button = withKey(new PaintedButton, key);
    // Starts from the shared primary look and overrides only what differs here. The values are
    // captured by copy because the function can be asked for a look after this call has returned.
    button->setLook([colour, minHeight, labelSize, shrunkToFit] {
        ButtonLook look = appButtonLook(AppButtonVariant::primary, false);
        look.background = colour;
        look.foreground = AppPalette::white;
        look.minHeight = minHeight;
        look.label.fontSize = labelSize;
        look.label.fontWeight = 800;
        look.shrinkToFit = shrunkToFit;
        return look;
    });
    if (!icon.isEmpty()) button->setIcon(materialIcon(icon, [] { return AppPalette::white; }));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);  // rows share their width
    bindText(button, std::move(label));
    button->setOnPressed(std::move(onPressed));
    return button;
}

PaintedButton* courierOutlinedButton(const QString& key, TextSource label, const QString& icon,
                                     std::optional<quint32> colour, int minHeight, qreal labelSize,
                                     std::function<void()> onPressed, bool shrunkToFit) {
    auto* button = withKey(new PaintedButton, key);
    button->setLook([colour, minHeight, labelSize, shrunkToFit] {
        ButtonLook look = appButtonLook(AppButtonVariant::secondary, false);
        // Without a colour, the foreground, border and overlay of the secondary look stay as they
        // are.
        if (colour) {
            look.foreground = *colour;
            look.border = *colour;
            look.overlay = *colour;
        }
        look.minHeight = minHeight;
        look.label.fontSize = labelSize;
        look.label.fontWeight = 800;
        look.shrinkToFit = shrunkToFit;
        return look;
    });
    // The icon asks the button for its content colour instead of capturing one, so it matches the
    // label both with a given colour and with the secondary look's own.
    if (!icon.isEmpty())
        button->setIcon(materialIcon(icon, [button] { return button->contentColor(); }));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);  // rows share their width
    bindText(button, std::move(label));
    button->setOnPressed(std::move(onPressed));
    return button;
}

QWidget* courierPill(const QString& key, TextSource text, quint32 colour, const QString& icon) {
    // The label gets a key derived from the pill's, since the key itself goes to the surrounding
    // box.
    auto* label = bindText(courierText(key + u"-text"_s, [colour] {
                               return TarvoFonts::Options{.color = colour, .fontSize = pillTextSize, .fontWeight = 700};
                           }),
                           std::move(text));
    QWidget* content = icon.isEmpty()
                           ? static_cast<QWidget*>(label)
                           : Row{courierIcon(icon, pillIconSize, [colour] { return colour; }), label}
                                 .spacing(AppSpace::s4)
                                 .build();
    return withKey(courierTintedBox(content, colour, 0.10, 0.16, 999, QMargins(10, 4, 10, 4)), key);
}

CourierChip::CourierChip(const QString& key, TextSource label, std::function<void(bool)> onChange, QWidget* parent)
    : View(parent), onChange_(std::move(onChange)) {
    setObjectName(key);
    // The icon is empty and the look has no values until setSelected supplies them, so call that
    // before the chip is first painted.
    icon_ = new TintedIconView(QIcon(), chipIconSize, [this] { return look_.iconColour; });
    spinner_ = new ProgressSpinner(chipIconSize, 2, AppPalette::blue600);
    spinner_->hide();
    // Named as it reads, in the language in force after every switch.
    bindText(this, &QWidget::setAccessibleName, label);
    // The label source is moved here, after the accessible name has taken its copy; in the
    // opposite order the name would be bound to a moved-from source.
    label_ = bindText(courierText(key + u"-label"_s, [this] {
                          return TarvoFonts::Options{.color = look_.labelColour, .fontSize = chipTextSize, .fontWeight = 700};
                      }),
                      std::move(label));
    Row{icon_, spinner_, label_}.spacing(AppSpace::s6).padding(AppSpace::s12, AppSpace::s6).attachTo(this);
    // Passes on the opposite of the current selection but leaves selected_ alone. Only a disabled
    // chip ignores the click; being busy does not disable it.
    tapToOpen(this, [this] {
        if (isEnabled() && onChange_) onChange_(!selected_);
    });
}

void CourierChip::setSelected(bool selected, Look look) {
    selected_ = selected;
    // The look is stored first, because the new icon's colour function reads look_. The closing
    // update() is needed for the frame, which paintEvent draws from the same look.
    look_ = std::move(look);
    icon_->setIcon(materialIcon(look_.icon, [this] { return look_.iconColour; }));
    update();
}

void CourierChip::setBusy(bool busy) {
    busy_ = busy;
    // Exactly one of the two is shown, and both are built with chipIconSize, so the label has the
    // same room beside either.
    icon_->setVisible(!busy);
    spinner_->setVisible(busy);
}

void CourierChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the outline in by half its one-pixel pen so that the stroke is not cut off at the
    // edge: in a chip 100 wide the box runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);
    if (look_.fill) painter.fillPath(path, QColor::fromRgba(look_.fill));
    painter.setPen(QPen(QColor::fromRgba(look_.border), 1));
    painter.drawPath(path);
}

}  // namespace tarvo
