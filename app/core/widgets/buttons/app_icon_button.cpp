/*
 * Sets up a PaintedButton that has an icon and no label. The glyph constructor delegates to the
 * icon one, which passes its colour to setIconColour(), where the look is built. The look function
 * asks for the colour each time it runs.
 */
#include "core/widgets/buttons/app_icon_button.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/app_glyph.h"

namespace tarvo {

AppIconButton::AppIconButton(AppGlyph glyph, const QString& tooltip, std::function<void()> onPressed, int iconSize,
                             std::optional<quint32> colour, QWidget* parent)
    : AppIconButton(glyphIcon(glyph), tooltip, std::move(onPressed), iconSize, colour, parent) {}

AppIconButton::AppIconButton(const QIcon& icon, const QString& tooltip, std::function<void()> onPressed, int iconSize,
                             std::optional<quint32> colour, QWidget* parent)
    : PaintedButton(parent), iconSize_(iconSize) {
    setIcon(icon);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    // Tests whether a colour was given, not its value, so 0 still counts as a colour. Without one,
    // an empty function is passed on.
    setIconColour(colour ? std::function<quint32()>([fixed = *colour] { return fixed; }) : nullptr);
    setOnPressed(std::move(onPressed));
}

void AppIconButton::setIconColour(std::function<quint32()> colour) {
    setLook([iconSize = iconSize_, colour = std::move(colour)] {
        ButtonLook look;
        look.foreground = colour ? colour() : AppColors::textSubOn();
        // Derived from the colour just chosen, so a custom colour fades to its own tint.
        look.disabledForeground = color_space::withOpacity(look.foreground, 0.38);
        look.overlay = themeInForce().scheme.onSurface;
        // A radius of 22 on a minimum of 44 by 44 gives a circle, whatever iconSize is.
        look.radius = minTapSize / 2.0;
        look.minWidth = minTapSize;
        look.minHeight = minTapSize;
        look.iconSize = iconSize;
        return look;
    });
}

}  // namespace tarvo
