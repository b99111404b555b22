/*
 * Declares the routes of the fulfillment section as constants: two area records and six pages on
 * paths below them. An area carries a path and an access flag but opens nothing, while a page ties
 * a screen registration to its header titles, icon and menu entry. The pages set no access of
 * their own, so hiding them depends on the area paths staying prefixes of the page paths.
 */
#include "features/fulfillment/presentation/fulfillment_pages.h"

#include "core/router/app_page.h"
#include "features/fulfillment/presentation/fulfillment_screens.h"

namespace tarvo {

const AppPage merchantFulfillmentArea{.path = u"/merchant/fulfillment"_s, .access = {.hiddenByEdition = true}};

// The pair passed to shell and the pair in .menu are independent and may differ: in English this
// page has "Fulfillment Inventory" in the first and "Products & Inventory" in the second. A
// renaming has to consider both.
const AppPage merchantInventoryPage{
    .path = u"/merchant/fulfillment/products"_s,
    .opens = shell(merchantInventoryScreen, {u"منتجاتي ومخزوني"_s, u"Fulfillment Inventory"_s}),
    .icon = u"inventory_2"_s,
    .menu = TitlePair{u"منتجاتي ومخزوني"_s, u"Products & Inventory"_s},
};

const AppPage merchantInboundPage{
    .path = u"/merchant/fulfillment/inbound"_s,
    .opens = shell(merchantInboundScreen, {u"توريد بضاعة للمخزن"_s, u"Inbound Stock"_s}),
    .icon = u"move_to_inbox"_s,
    .menu = TitlePair{u"توريد بضاعة للمخزن"_s, u"Inbound Stock Shipment"_s},
};

const AppPage merchantFulfillmentOrdersPage{
    .path = u"/merchant/fulfillment/orders"_s,
    .opens = shell(merchantFulfillmentOrdersScreen, {u"طلبات التخزين والتغليف"_s, u"Fulfillment Orders"_s}),
    .icon = u"inventory"_s,
    .menu = TitlePair{u"طلبات التجهيز والتغليف"_s, u"Fulfillment Orders"_s},
};

const AppPage adminFulfillmentArea{.path = u"/admin/fulfillment"_s, .access = {.hiddenByEdition = true}};

const AppPage adminInventoryPage{
    .path = u"/admin/fulfillment/inventory"_s,
    .opens = shell(adminInventoryScreen, {u"مخزون المستودع"_s, u"Fulfillment Inventory"_s}),
    .icon = u"inventory_2"_s,
    .menu = TitlePair{u"مخزون العملاء"_s, u"Fulfillment Inventory"_s},
};

const AppPage adminInboundPage{
    .path = u"/admin/fulfillment/inbound"_s,
    .opens = shell(adminInboundReceivingScreen, {u"استلام المنتجات"_s, u"Inbound Receiving"_s}),
    .icon = u"move_to_inbox"_s,
    .menu = TitlePair{u"استلام توريدات"_s, u"Inbound Receiving"_s},
};

const AppPage adminPickingPackingPage{
    .path = u"/admin/fulfillment/picking-packing"_s,
    .opens = shell(adminPickingPackingScreen, {u"التجميع والتغليف"_s, u"Picking & Packing"_s}),
    .icon = u"inventory"_s,
    .menu = TitlePair{u"التجميع والتغليف"_s, u"Pick & Pack"_s},
};

}  // namespace tarvo
