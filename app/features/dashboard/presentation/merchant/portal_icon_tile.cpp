/*
 * Builds a fixed-size rounded square with a centred icon, deriving the faint fill and the icon's
 * tint from one colour.
 */
#include "features/dashboard/presentation/merchant/portal_icon_tile.h"

#include "core/theme/app_radius.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

QWidget* portalIconTile(const QIcon& icon, quint32 colour, int side, int iconSize) {
    // Both lambdas copy the colour, since they outlive this call. The tile is returned without a
    // parent, for the caller to place.
    auto* tile = new FilledBox([colour] {
        return FilledBox::Look{.fill = color_space::withOpacity(colour, 0.12), .radius = AppRadius::rMedium};
    });
    tile->setFixedSize(side, side);
    Center{new TintedIconView(icon, iconSize, [colour] { return colour; })}.attachTo(tile);
    return tile;
}

}  // namespace tarvo
