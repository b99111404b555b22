/*
 * Makes the two kinds of counter tile and works out how wide they are for a given room. Both kinds
 * share the painted box and the count text; the shortcut adds icons, an accessible name and a tap.
 * The width functions assume that the caller spaces its tiles by todayTileGap.
 */
#include "features/dashboard/presentation/today/today_tiles.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int shortcutIconSize = 22;
constexpr int shortcutChevronSize = 18;
constexpr int flowTileLeast = 150;
constexpr int flowTilesAtMost = 5;

// The half-pixel inset keeps the 1 wide border inside the box instead of cut at its edge. The
// colours are read at each paint, so a repaint picks up the current theme.
void paintTileBox(QPainter& p, const QRectF& box) {
    p.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    p.setBrush(QColor::fromRgba(AppColors::bg()));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
}

QWidget* tileIcon(const QString& icon, std::function<quint32()> colour, int size) {
    return new PaintedArea([icon, colour](QPainter& p, const QRectF& box) { materialIcon(icon, colour).paint(&p, box.toRect()); },
                           QSize(size, size));
}

ThemedText* tileCount(qint64 count) {
    auto* shown = new ThemedText(u"today-tile-count"_s, [] { return AppType::metric(); });
    shown->setText(QString::number(count));
    return shown;
}

}  // namespace

QWidget* todayFlowTile(const QString& key, const QString& label, qint64 count) {
    auto* tile = withKey(new PaintedArea(&paintTileBox), key);
    auto* name = new ThemedText(u"today-tile-label"_s, [] { return AppType::secondary(); });
    name->setText(label);
    Column{tileCount(count), name}.spacing(AppSpace::s4).padding(AppSpace::s14, AppSpace::s12).attachTo(tile);
    return tile;
}

QWidget* todayShortcutTile(const TodayShortcut& shortcut, bool isEn, const std::function<void(const QString&)>& open) {
    auto* tile = withKey(new PaintedArea(&paintTileBox), shortcut.key);
    auto* name = new ThemedText(u"today-tile-label"_s, [] { return AppType::secondary(); });
    name->setText(shortcut.label);
    // Copied out so that the colour callback, which runs at later paints, does not hold a
    // reference to the caller's shortcut.
    const quint32 accent = shortcut.accent;
    Column{Row{tileIcon(shortcut.icon, [accent] { return accent; }, shortcutIconSize), Stretch{},
               tileIcon(isEn ? u"chevron_right"_s : u"chevron_left"_s, [] { return AppColors::textSubOn(); },
                        shortcutChevronSize)},
           tileCount(shortcut.count), name}
        .spacing(AppSpace::s6)
        .padding(AppSpace::s14, AppSpace::s12)
        .attachTo(tile);
    tile->setAccessibleName(shortcut.label);
    // Captures copies of the callback and the route, because the tap comes long after both
    // parameters are gone.
    tapToOpen(tile, [open, route = shortcut.route] { open(route); });
    return tile;
}

int todayShortcutWidth(int available) {
    // Division rounds down, so a row may fall a few pixels short but never runs over: 983 gives
    // 943 / 5 = 188.
    if (available >= 980) return (available - 4 * todayTileGap) / 5;
    if (available >= 660) return (available - 2 * todayTileGap) / 3;
    return (available - todayTileGap) / 2;
}

int todayFlowTileWidth(int available) {
    // One gap is added to the room because n tiles have only n - 1 gaps. A width of 700 gives 710
    // / 160 = 4 columns of (700 - 30) / 4 = 167; a width of 100 gives 0, raised to 1 so that the
    // division below is valid.
    const int columns = std::clamp((available + todayTileGap) / (flowTileLeast + todayTileGap), 1, flowTilesAtMost);
    return (available - (columns - 1) * todayTileGap) / columns;
}

}  // namespace tarvo
