/*
 * Builds a selectable chip on top of the painted button by giving it an icon and a look function.
 * The setters store the new state and then call applyLook, which is the one place where state
 * becomes colours, weight and border. Theme colours are read when the look or icon function runs,
 * not when it is created.
 */
#include "features/feedback/presentation/widgets/feedback_chip.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/tap_to_open.h"

namespace tarvo {

namespace {
constexpr int chipHeight = 34;
}

FeedbackChip::FeedbackChip(const QString& key, const QString& label, const QString& iconName,
                           std::function<void()> onPressed, QWidget* parent)
    : PaintedButton(parent), iconName_(iconName) {
    setObjectName(key);
    setText(label);
    setAccessibleName(label);
    setOnPressed(std::move(onPressed));
    applyLook();
}

void FeedbackChip::setSelected(bool selected) {
    selected_ = selected;
    setTapSelected(this, selected);
    applyLook();
}

void FeedbackChip::setAccent(quint32 colour) {
    accent_ = colour;
    ownAccent_ = true;
    applyLook();
}

// The functions passed on hold copies of the state instead of the chip itself, so a changed field
// has no effect on screen until applyLook runs again. Any new setter that touches the look has to
// end with this call.
void FeedbackChip::applyLook() {
    const bool selected = selected_;
    const quint32 accent = accent_;
    const bool ownAccent = ownAccent_;
    if (!iconName_.isEmpty())
        setIcon(materialIcon(iconName_, [selected, accent, ownAccent] {
            // Selection wins over the accent. An unselected icon takes the accent only after
            // setAccent; testing the colour alone would tint ordinary chips too, since accent_
            // starts as the default blue.
            return selected ? AppPalette::white : ownAccent ? accent : AppColors::textSubOn();
        }));
    setLook([selected, accent] {
        ButtonLook look;
        look.background = selected ? accent : color_space::withOpacity(AppColors::textOn(), 0.05);
        look.foreground = selected ? AppPalette::white : AppColors::textOn();
        look.disabledBackground = look.background;
        look.disabledForeground = look.foreground;
        look.border = selected ? accent : AppColors::borderColor();
        look.borderWidth = 1;
        look.overlay = color_space::withOpacity(selected ? AppPalette::white : AppColors::textOn(), 0.08);
        look.radius = AppRadius::rLarge;
        look.label = TarvoFonts::ui({.fontSize = 13, .fontWeight = selected ? 700 : 500});
        look.minHeight = chipHeight;
        look.sidePadding = AppSpace::s14;
        look.iconSize = 18;
        return look;
    });
}

}  // namespace tarvo
