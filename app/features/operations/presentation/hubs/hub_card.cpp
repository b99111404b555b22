/*
 * Builds the card of one branch as a single row: a painted warehouse tile, then the name above the
 * line from hubPlaceLine. The texts are set once in the constructor, so a changed branch needs a
 * new card. Fonts and tile colours come from callbacks instead, which leaves them free to follow
 * the theme.
 */
#include "features/operations/presentation/hubs/hub_card.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/models/hub.h"
#include "features/operations/presentation/hubs/hub_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int hubTileSize = 44;
constexpr int hubTileIconSize = 24;
constexpr qreal hubTileRadius = 12;
constexpr qreal hubTileTint = 0.12;

// The primary colour is read inside the paint callback, so a repaint after a theme change uses the
// new one. The icon is centred in the box: 24 in a tile of 44 leaves (44 - 24) / 2 = 10 on each
// side.
QWidget* warehouseTile() {
    return new PaintedArea(
        [](QPainter& p, const QRectF& box) {
            const quint32 primary = themeInForce().scheme.primary;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(primary, hubTileTint)));
            p.drawRoundedRect(box, hubTileRadius, hubTileRadius);
            const QSizeF side(hubTileIconSize, hubTileIconSize);
            materialIcon(u"warehouse"_s, [primary] { return primary; })
                .paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
        },
        QSize(hubTileSize, hubTileSize));
}

}  // namespace

HubCard::HubCard(const Hub& hub, QWidget* parent) : CardFrame(parent) {
    // The id, not the name, goes into the object name, so two branches with the same name stay
    // distinguishable.
    setObjectName(u"hub-card-%1"_s.arg(hub.id));
    auto* name = new ThemedText(u"hub-card-name"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        return style;
    });
    name->setText(hub.name);
    auto* place = new ThemedText(u"hub-card-place"_s, [] { return AppType::secondary(); });
    place->setText(hubPlaceLine(hub));
    Row{warehouseTile(), Flex{1, Column{name, place}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s12)
        .padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12))
        .attachTo(this);
}

}  // namespace tarvo
