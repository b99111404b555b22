/*
 * Draws one entry of the navigation column and reports presses on it. The constructor fixes the
 * entry and whether it is active, so showing another active page takes a new item or another
 * instance. Hovering only flips a flag and asks for a repaint; paintEvent then draws the
 * background, the marker and the label from these states, mirrored for right-to-left layouts.
 */
#include "core/presentation/shell/drawer_item.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/theme/app_theme_data.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr int drawerItemMinHeight = 44;
constexpr qreal drawerItemRadius = 10;
constexpr QSizeF drawerMarkerSize{4, 24};
constexpr qreal drawerLabelSize = 13;
}  // namespace

DrawerItem::DrawerItem(DrawerEntry entry, bool active, std::function<void(const QString&)> onTap, QWidget* parent)
    : QAbstractButton(parent), entry_(std::move(entry)), active_(active) {
    setObjectName(u"drawer-item-"_s + entry_.route);
    setText(entry_.label);
    setAccessibleName(entry_.label);
    setCheckable(true);
    setChecked(active_);  // read out as the selected entry
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A checkable button toggles itself before clicked is emitted, so the checked state is put
    // back to active_ first. Otherwise pressing an entry would make it read as selected, or
    // unselected, without a page change.
    connect(this, &QAbstractButton::clicked, this, [this, onTap = std::move(onTap)] {
        setChecked(active_);
        if (onTap) onTap(entry_.route);
    });
}

// Measuring, eliding and painting all use this font, so the heavier weight of an active label is
// accounted for in each.
QFont DrawerItem::labelFont() const {
    return TextStyle{.fontSize = drawerLabelSize, .fontWeight = active_ ? 800 : 600}.toFont(font());
}

// The width does not measure the label: it reserves 120 pixels for it, and paintEvent shortens
// what does not fit. The height grows past 44 when a larger font needs it.
QSize DrawerItem::sizeHint() const {
    const int text = int(QFontMetricsF(labelFont()).height()) + 2 * AppSpace::s10;
    return {AppSpace::s8 + int(drawerMarkerSize.width()) + AppSpace::s10 + AppSpace::s12 + 120,
            std::max(drawerItemMinHeight, text)};
}

void DrawerItem::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DrawerItem::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void DrawerItem::paintEvent(QPaintEvent*) {
    const quint32 primary = themeInForce().scheme.primary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel keeps the 1-pixel outline, which is centred on the edge, inside
    // the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (active_) {
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.18)), 1));
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(primary, 0.92)));
        painter.drawRoundedRect(box, drawerItemRadius, drawerItemRadius);
    } else if (hovered_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.06)));
        painter.drawRoundedRect(box, drawerItemRadius, drawerItemRadius);
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal markerX = rtl ? width() - AppSpace::s8 - drawerMarkerSize.width() : AppSpace::s8;
    if (active_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppPalette::orange500));
        // Centred vertically: in a 44-pixel item the 24-pixel marker starts 10 pixels down.
        const QRectF marker(QPointF(markerX, (height() - drawerMarkerSize.height()) / 2), drawerMarkerSize);
        painter.drawRoundedRect(marker, drawerMarkerSize.width(), drawerMarkerSize.width());
    }
    // The marker's space is reserved for inactive entries too, so labels line up whether or not a
    // marker is drawn.
    const int start = AppSpace::s8 + int(drawerMarkerSize.width()) + AppSpace::s10;
    const QRect textBox = rtl ? rect().adjusted(AppSpace::s12, 0, -start, 0) : rect().adjusted(start, 0, -AppSpace::s12, 0);
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(active_ ? AppColors::foregroundOn(primary) : AppPalette::sidebarText));
    painter.setLayoutDirection(layoutDirection());
    const QString shown = QFontMetricsF(labelFont()).elidedText(entry_.label, Qt::ElideRight, textBox.width());
    // AlignAbsolute stops Qt from mirroring the side a second time for the right-to-left direction
    // set on the painter.
    const Qt::Alignment side = rtl ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(textBox, int(Qt::AlignVCenter | Qt::AlignAbsolute | side) | Qt::TextSingleLine, shown);
}

}  // namespace tarvo
