/*
 * Small building blocks that give the store widgets a common look: a chip, a flat card, a text
 * style and a platform tile. The card and the tile pass their look as a function, so the colours
 * are read from the theme when that function is called.
 */
#include "features/ecommerce/presentation/widgets/ecommerce_view_parts.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal ecommerceCardRadius = 8;
constexpr int providerTileSize = 42;
constexpr int providerIconSize = 22;

}  // namespace

// The colour function is called once, here, and the chip is given the resulting value.
AppStatusChip* ecommerceMetricChip(const QString& key, const QString& text, std::function<quint32()> colour) {
    auto* chip = withKey(new AppStatusChip(text), key);
    chip->setColor(colour());
    chip->setDense(true);
    return chip;
}

// Returns the box without a layout or a parent; the caller supplies both.
QWidget* ecommerceFlatCard() {
    return new FilledBox([] {
        return FilledBox::Look{.fill = AppColors::cardSurface(), .border = AppColors::borderColor(),
                               .radius = ecommerceCardRadius};
    });
}

TextStyle ecommerceFactStyle(bool bold) {
    TextStyle style = AppType::caption().withColor(AppColors::textSubOn());
    if (bold) style.fontWeight = 700;
    return style;
}

// A platform other than Shopify or EasyOrders gets the globe icon.
QWidget* ecommerceProviderIcon(const QString& provider) {
    const QString icon = provider == u"shopify"_s      ? u"shopping_bag"_s
                         : provider == u"easyorders"_s ? u"storefront"_s
                                                       : u"public"_s;
    auto* tile = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(themeInForce().scheme.primary, 0.10), .radius = ecommerceCardRadius};
    });
    // The name ends in the icon's name and not the platform's: Shopify gives
    // "ecommerce-provider-shopping_bag".
    tile->setObjectName(u"ecommerce-provider-"_s + icon);
    tile->setFixedSize(providerTileSize, providerTileSize);
    const auto primary = [] { return themeInForce().scheme.primary; };
    // Centring a 22 icon in a 42 tile leaves 10 on each side.
    Center{new TintedIconView(materialIcon(icon, primary), providerIconSize, primary)}.attachTo(tile);
    return tile;
}

}  // namespace tarvo
