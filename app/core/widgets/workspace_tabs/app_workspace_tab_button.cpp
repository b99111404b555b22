/*
 * Measures and paints a tab button whose label gets heavier when selected. labelFont() supplies
 * the font to sizeHint(), shownLabel() and paintEvent(), so the label is measured, cut and drawn
 * with the same weight. The owner sets the selection through setSelected(); a click does not
 * change it here.
 */
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"

#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
constexpr int tabHorizontalPadding = AppSpace::s14;
constexpr int tabVerticalPadding = AppSpace::s8;
// Room the label keeps even when the button is squeezed.
constexpr int tabLeastLabelWidth = 16;
// A long label is cut rather than widening its tab past this.
constexpr int widestButton = 240;
}  // namespace

AppWorkspaceTabButton::AppWorkspaceTabButton(const QString& label, QWidget* parent) : QAbstractButton(parent) {
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setMaximumWidth(widestButton);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AppWorkspaceTabButton::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    // The heavier weight can make the label wider, so the layout has to ask for the size again.
    updateGeometry();
    update();
}

QFont AppWorkspaceTabButton::labelFont() const {
    TextStyle style = AppType::label();
    style.fontWeight = selected_ ? 800 : 600;
    return style.toFont(font());
}

QString AppWorkspaceTabButton::shownLabel() const {
    // Takes off the same padding on both sides that paintEvent() leaves around the text.
    return QFontMetricsF(labelFont()).elidedText(text(), Qt::ElideRight, width() - 2 * tabHorizontalPadding);
}

QSize AppWorkspaceTabButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    // Rounding up and one spare pixel keep a label from being cut at its own preferred width: an
    // advance of 80.2 becomes 81, plus the padding, plus 1.
    const int width = int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * tabHorizontalPadding + 1;
    return {std::min(width, widestButton), int(std::ceil(metrics.height())) + 2 * tabVerticalPadding};
}

QSize AppWorkspaceTabButton::minimumSizeHint() const {
    // The height is not squeezed, only the label's width.
    return {2 * tabHorizontalPadding + tabLeastLabelWidth, sizeHint().height()};
}

void AppWorkspaceTabButton::paintEvent(QPaintEvent*) {
    const AppThemeData& theme = themeInForce();
    const ColorScheme& scheme = theme.scheme;
    // An onSurfaceVariant of 0 counts as not set, and onSurface is used.
    const quint32 labelColour =
        selected_ ? scheme.primary : (scheme.onSurfaceVariant ? scheme.onSurfaceVariant : scheme.onSurface);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the one-pixel outline fully inside: at a width of 100 the
    // box runs from 0.5 to 99.5 and the stroke from 0 to 100.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor::fromRgba(selected_ ? color_space::withOpacity(scheme.primary, 0.45) : theme.divider), 1));
    painter.setBrush(selected_ ? QBrush(QColor::fromRgba(color_space::withOpacity(scheme.primary, 0.10))) : Qt::NoBrush);
    painter.drawRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);

    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(labelColour));
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(rect().adjusted(tabHorizontalPadding, 0, -tabHorizontalPadding, 0), int(Qt::AlignCenter),
                     shownLabel());
}

}  // namespace tarvo
