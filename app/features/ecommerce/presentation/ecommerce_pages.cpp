/*
 * Defines the merchant's store page: its path, the screen it opens inside a shell with a
 * two-language title, and its menu entry.
 */
#include "features/ecommerce/presentation/ecommerce_pages.h"

#include "core/router/app_page.h"
#include "features/ecommerce/presentation/ecommerce_screens.h"

namespace tarvo {

const AppPage ecommercePage{
    .path = u"/merchant/ecommerce"_s,
    .opens = shell(ecommerceIntegrationsScreen, {u"متاجر إلكترونية"_s, u"E-Commerce Stores"_s}),
    .icon = u"shopping_bag"_s,
    .menu = TitlePair{u"ربط المتاجر"_s, u"E-Commerce Integrations"_s},
};

}  // namespace tarvo
