/*
 * Pins a round button to a corner of its parent without a layout. The button filters the area's
 * events, and a resize, a direction change or a new child leads to follow(), which computes the
 * position again and raises the button. The area must not be null, as the constructor uses it
 * directly.
 */
#include "core/widgets/buttons/app_floating_button.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"

#include <QtCore/QEvent>

namespace tarvo {

AppFloatingButton::AppFloatingButton(const QIcon& icon, const QString& tooltip, std::function<void()> onPressed,
                                     QWidget* area)
    : PaintedButton(area) {
    setIcon(icon);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setLook([] {
        const AppThemeData& theme = themeInForce();
        ButtonLook look;
        look.background = theme.fabBackground;
        look.foreground = theme.fabForeground;
        look.disabledBackground = color_space::withOpacity(theme.fabBackground, 0.38);
        look.disabledForeground = color_space::withOpacity(theme.fabForeground, 0.38);
        look.overlay = theme.fabForeground;
        look.radius = diameter / 2.0;
        look.minWidth = diameter;
        look.minHeight = diameter;
        look.iconSize = 24;
        return look;
    });
    setOnPressed(std::move(onPressed));
    area->installEventFilter(this);
    follow();
}

bool AppFloatingButton::eventFilter(QObject* watched, QEvent* event) {
    // A new child is stacked above its siblings, so ChildAdded has to raise the button again.
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange ||
         event->type() == QEvent::ChildAdded))
        follow();
    // False lets the area go on to handle the event itself.
    return false;
}

void AppFloatingButton::follow() {
    const QWidget* area = parentWidget();
    // In an area 400 by 600, y is 544 less the margin and x is 344 less the margin. Right to left,
    // x is the margin alone.
    const int y = area->height() - diameter - AppSpace::s16;
    const int x = area->isRightToLeft() ? AppSpace::s16 : area->width() - diameter - AppSpace::s16;
    setGeometry(x, y, diameter, diameter);
    raise();
}

}  // namespace tarvo
