/*
 * Draws one entry of the drawer as a button of its own and reports its route when tapped. Whether
 * it is the active entry is fixed at construction and decides colours, font weight and marker.
 * Enter and leave events start a fade that moves `hoverLevel_` between 0 and 1, and paintEvent
 * turns this level into the strength of the background. Size and painting use the same constants
 * and labelFont, so they must change together.
 */
#include "shell/frame/drawer_item.h"

#include "core/animations/app_motion.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace tarvo {

namespace {
// A floor only: sizeHint gives more height when the label's font needs it.
constexpr int drawerItemMinHeight = 44;
constexpr qreal drawerItemRadius = 10;
constexpr QSizeF drawerMarkerSize{4, 24};
constexpr qreal drawerLabelSize = 13;
constexpr int drawerIconSide = 18;
constexpr int drawerIconGap = 11;
constexpr std::chrono::milliseconds drawerHoverFade{200};
}  // namespace

DrawerItem::DrawerItem(DrawerEntry entry, bool active, std::function<void(const QString&)> onTap, QWidget* parent)
    : QAbstractButton(parent), entry_(std::move(entry)), active_(active), hoverFade_(new QVariantAnimation(this)) {
    connect(hoverFade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        hoverLevel_ = v.toReal();
        update();
    });
    // Passed as a function that reads the theme in force when it is called, not as a colour fixed
    // here.
    icon_ = materialIcon(entry_.icon, [active] {
        return active ? AppColors::foregroundOn(themeInForce().scheme.primary)
                      : color_space::withOpacity(AppPalette::sidebarText, 0.85);
    });
    setObjectName(u"drawer-item-"_s + entry_.route);
    setText(entry_.label);
    setAccessibleName(entry_.label);
    setCheckable(true);
    setChecked(active_);  // read out as the selected entry
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this, onTap = std::move(onTap)] {
        // A checkable button flips its state before it emits clicked. Setting it back keeps the
        // active entry read out as selected, and the others as not.
        setChecked(active_);
        if (onTap) onTap(entry_.route);
    });
}

QFont DrawerItem::labelFont() const {
    // The weight changes the text's width, so measuring, eliding and drawing all take the font
    // from here.
    return TextStyle{.fontSize = drawerLabelSize, .fontWeight = active_ ? 800 : 600}.toFont(font());
}

QSize DrawerItem::sizeHint() const {
    const int text = int(QFontMetricsF(labelFont()).height()) + 2 * AppSpace::s10;
    // The parts in the order they are painted, plus 120 for the label. The item expands sideways,
    // and a label that still does not fit is elided when painted.
    return {AppSpace::s8 + int(drawerMarkerSize.width()) + AppSpace::s10 + drawerIconSide + drawerIconGap +
                AppSpace::s12 + 120,
            std::max(drawerItemMinHeight, text)};
}

void DrawerItem::enterEvent(QEnterEvent* event) {
    fadeHoverTo(1);
    QAbstractButton::enterEvent(event);
}

void DrawerItem::leaveEvent(QEvent* event) {
    fadeHoverTo(0);
    QAbstractButton::leaveEvent(event);
}

// Starts from the present level and not from the far end: a pointer that leaves at 0.4 fades from
// 0.4 to 0 without a jump.
void DrawerItem::fadeHoverTo(qreal level) {
    hoverFade_->stop();
    const auto duration = AppMotion::resolve(this, drawerHoverFade);
    // With no duration, or while the item is hidden, the level is set at once, so no running
    // animation is needed to reach it.
    if (duration.count() <= 0 || !isVisible()) {
        hoverLevel_ = level;
        update();
        return;
    }
    hoverFade_->setStartValue(hoverLevel_);
    hoverFade_->setEndValue(level);
    hoverFade_->setDuration(int(duration.count()));
    hoverFade_->start();
}

void DrawerItem::paintEvent(QPaintEvent*) {
    const quint32 primary = themeInForce().scheme.primary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen one pixel wide is centred on its path. The half-pixel inset keeps the outline within
    // the widget: at height 44 it runs from 0.5 to 43.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (active_) {
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.18)), 1));
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(primary, 0.92)));
        painter.drawRoundedRect(box, drawerItemRadius, drawerItemRadius);
    } else if (hoverLevel_ > 0) {
        // Halfway through the fade the white has an opacity of 0.03. The active entry never gets
        // here, so hovering does not change its look.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.06 * hoverLevel_)));
        painter.drawRoundedRect(box, drawerItemRadius, drawerItemRadius);
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Painter coordinates are not mirrored for right-to-left layouts, so the marker, icon and text
    // box are each placed from the right edge by hand.
    const qreal markerX = rtl ? width() - AppSpace::s8 - drawerMarkerSize.width() : AppSpace::s8;
    if (active_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppPalette::orange500));
        const QRectF marker(QPointF(markerX, (height() - drawerMarkerSize.height()) / 2), drawerMarkerSize);
        painter.drawRoundedRect(marker, drawerMarkerSize.width(), drawerMarkerSize.width());
    }
    // Counted from the leading edge, with the marker's room kept even when none is drawn, so icons
    // line up across active and other entries.
    const int iconStart = AppSpace::s8 + int(drawerMarkerSize.width()) + AppSpace::s10;
    const int iconX = rtl ? width() - iconStart - drawerIconSide : iconStart;
    icon_.paint(&painter, QRect(iconX, (height() - drawerIconSide) / 2, drawerIconSide, drawerIconSide));
    const int start = iconStart + drawerIconSide + drawerIconGap;
    const QRect textBox = rtl ? rect().adjusted(AppSpace::s12, 0, -start, 0) : rect().adjusted(start, 0, -AppSpace::s12, 0);
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(active_ ? AppColors::foregroundOn(primary) : AppPalette::sidebarText));
    painter.setLayoutDirection(layoutDirection());
    const QString shown = QFontMetricsF(labelFont()).elidedText(entry_.label, Qt::ElideRight, textBox.width());
    const Qt::Alignment side = rtl ? Qt::AlignRight : Qt::AlignLeft;
    // `side` is already the real side. Without AlignAbsolute Qt would mirror it once more and put
    // a right-to-left label on the left.
    painter.drawText(textBox, int(Qt::AlignVCenter | Qt::AlignAbsolute | side) | Qt::TextSingleLine, shown);
}

}  // namespace tarvo
