/*
 * Binds each fulfillment screen class to a name string and a factory, giving the page table one
 * constant per screen to refer to. The concrete screen headers are included here, so code that
 * only needs a registration can use the extern declarations without compiling against the widgets.
 */
#include "features/fulfillment/presentation/fulfillment_screens.h"

#include "core/router/screen_registration.h"
#include "features/fulfillment/presentation/screens/admin/admin_inbound_receiving_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_inventory_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_picking_packing_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_fulfillment_orders_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inbound_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inventory_screen.h"

namespace tarvo {

// The factory captures nothing and returns a new widget without a parent on each call, so whoever
// calls it has to give the widget a parent or delete it. The registrations below follow the same
// pattern.
const ScreenRegistration merchantInventoryScreen =
    ScreenRegistration::built(u"MerchantInventoryScreen"_s, [] { return new MerchantInventoryScreen; });
const ScreenRegistration merchantInboundScreen =
    ScreenRegistration::built(u"MerchantInboundScreen"_s, [] { return new MerchantInboundScreen; });
const ScreenRegistration merchantFulfillmentOrdersScreen =
    ScreenRegistration::built(u"MerchantFulfillmentOrdersScreen"_s, [] { return new MerchantFulfillmentOrdersScreen; });
const ScreenRegistration adminInventoryScreen =
    ScreenRegistration::built(u"AdminInventoryScreen"_s, [] { return new AdminInventoryScreen; });
const ScreenRegistration adminInboundReceivingScreen =
    ScreenRegistration::built(u"AdminInboundReceivingScreen"_s, [] { return new AdminInboundReceivingScreen; });
const ScreenRegistration adminPickingPackingScreen =
    ScreenRegistration::built(u"AdminPickingPackingScreen"_s, [] { return new AdminPickingPackingScreen; });

}  // namespace tarvo
