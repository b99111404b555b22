/*
 * Builds the small text, chip, icon and panel widgets of the branch pages from a key, a colour and
 * a few sizes. The pieces stack: tintedIconTile places a toneIcon inside a FilledBox, and
 * tintedPanel puts the caller's content in one. Colours and styles are handed on as functions that
 * hold their own copies, since they can be called after the builder has returned.
 */
#include "features/branches/presentation/shared/branch_view_parts.h"

#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// The style goes in as a function, not as a finished value, so the label can ask for it again when
// the theme changes.
ThemedText* styledText(const QString& key, const QString& text, std::function<TextStyle()> style, int maxLines) {
    auto* label = new ThemedText(key, std::move(style), maxLines);
    label->setText(text);
    return label;
}

AppStatusChip* toneChip(const QString& key, const QString& label, quint32 tone, bool dense) {
    auto* chip = withKey(new AppStatusChip(label), key);
    chip->setColor(tone);
    chip->setDense(dense);
    return chip;
}

QWidget* toneIcon(const QString& icon, quint32 tone, int size) {
    return new TintedIconView(materialIcon(icon, [tone] { return tone; }), size, [tone] { return tone; });
}

// The look is chosen once from `chosen`, here at creation; the checked state carries the same
// choice for screen readers.
AppButton* choiceChip(const QString& key, const QString& label, bool chosen, std::function<void()> onPressed) {
    auto* chip = withKey(new AppButton(label, std::move(onPressed),
                                       chosen ? AppButtonVariant::primary : AppButtonVariant::secondary),
                         key);
    chip->setCompact(true);
    // Must come before setChecked, because Qt buttons ignore a checked state while they are not
    // checkable.
    chip->setCheckable(true);
    chip->setChecked(chosen);
    return chip;
}

QWidget* tintedIconTile(const QString& icon, quint32 tone, int size, qreal fillOpacity) {
    auto* tile = new FilledBox([tone, fillOpacity] {
        return FilledBox::Look{.fill = color_space::withOpacity(tone, fillOpacity), .radius = AppRadius::rMedium};
    });
    tile->setFixedSize(size, size);
    // The icon takes three fifths of the tile in whole pixels: a 40 tile holds a 24 icon.
    Center{toneIcon(icon, tone, size * 3 / 5)}
        .attachTo(tile);
    return tile;
}

// Fill and border share one tone and differ only in opacity. The padding keeps `content` off the
// border.
QWidget* tintedPanel(const QString& key, quint32 tone, QWidget* content, qreal fillOpacity, qreal borderOpacity) {
    auto* panel = withKey(new FilledBox([tone, fillOpacity, borderOpacity] {
                              return FilledBox::Look{.fill = color_space::withOpacity(tone, fillOpacity),
                                                     .border = color_space::withOpacity(tone, borderOpacity),
                                                     .radius = AppRadius::rMedium};
                          }),
                          key);
    Column{content}.padding(AppSpace::s12).attachTo(panel);
    return panel;
}

}  // namespace tarvo
