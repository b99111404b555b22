/*
 * Makes the small visual pieces used by the integration cards: the card box, the icon tile and the
 * coloured tag. Card and tile receive their colours through functions, whereas the tag is given
 * one fixed colour value. Each call returns a newly allocated widget without a parent, so the
 * caller has to place it in a layout or give it an owner.
 */
#include "features/admin/presentation/integrations/integration_card_parts.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int integrationTileSize = 44;
constexpr int integrationTileIconSize = 22;
constexpr qreal integrationTileTint = 0.12;
constexpr qreal integrationActiveBorder = 0.35;

}  // namespace

FilledBox* integrationCard(const QString& key, bool active) {
    // The active flag is copied into the look, so it is settled for the life of the card; a key
    // that changes state needs a new card.
    return withKey(new FilledBox([active] {
                       const quint32 border = active ? color_space::withOpacity(AppPalette::blue600, integrationActiveBorder)
                                                     : AppColors::borderColor();
                       return FilledBox::Look{AppColors::cardSurface(), border, AppRadius::rMedium};
                   }),
                   key);
}

QWidget* tintedIconTile(const QString& icon, std::function<quint32()> colour) {
    return new PaintedArea(
        [icon, colour = std::move(colour)](QPainter& p, const QRectF& box) {
            // Read once per paint, so the background and the icon share the same colour even if
            // the source changes between paints.
            const quint32 tint = colour();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(tint, integrationTileTint)));
            p.drawRoundedRect(box, AppRadius::rMedium, AppRadius::rMedium);
            paintTintedIcon(p, materialIcon(icon, [tint] { return tint; }), box, integrationTileIconSize, tint);
        },
        QSize(integrationTileSize, integrationTileSize));
}

AppStatusChip* colouredTag(const QString& key, const QString& label, quint32 colour) {
    auto* chip = withKey(new AppStatusChip(label), key);
    chip->setColor(colour);
    chip->setDense(true);
    return chip;
}

}  // namespace tarvo
