/*
 * Describes the shipment routes as constant data: each entry ties a path to a screen registration
 * and, where given, to an icon, a menu title and the roles that are sent away. Screens opened
 * through shell carry a title pair in Arabic and English, while the details page is opened bare.
 */
#include "features/shipment/presentation/shipment_pages.h"

#include "core/router/app_page.h"
#include "core/router/pending_screens.h"
#include "features/shipment/presentation/shipment_screens.h"

namespace tarvo {

const AppPage zonesPage{
    .path = u"/zones"_s,
    .opens = shell(zoneManagementScreen, {u"أسعار الشحن والمناطق"_s, u"Shipping Zones & Tariffs"_s}),
    .icon = u"map"_s,
    .menu = TitlePair{u"أسعار الشحن والمناطق"_s, u"Regions & Shipping Rates"_s},
    .access = {.sentAway = {UserRole::customerService, UserRole::merchant}},
};

// ShipmentDetailsScreen::goBack repeats this path as a literal, so the two must change together.
const AppPage shipmentsPage{
    .path = u"/shipments"_s,
    .kind = instant,
    .opens = shell(shipmentManagementScreen, {u"الشحنات"_s, u"Shipments"_s}),
    .icon = u"local_shipping"_s,
    .menu = TitlePair{u"إدارة الشحنات"_s, u"Manage Shipments"_s},
};

// This path also fits the pattern of shipmentDetailsPage, with "deleted" as the id.
const AppPage deletedShipmentsPage{
    .path = u"/shipments/deleted"_s,
    .kind = instant,
    .opens = shell(deletedShipmentsScreen, {u"محذوفات الشحنات"_s, u"Archived Shipments"_s}),
    .icon = u"delete_sweep"_s,
    .access = {.sentAway = {UserRole::customerService, UserRole::merchant}},
};

// The segment name "id" is the key that shipmentDetailsArguments reads, so renaming it here alone
// would lose the shipment id. No title is given because the screen builds its own header.
const AppPage shipmentDetailsPage{.path = u"/shipments/:id"_s, .kind = instant, .opens = bare(shipmentDetailsScreen)};

const AppPage createShipmentPage{
    .path = u"/create-shipment"_s,
    .opens = shell(createShipmentScreen, {u"إنشاء شحنة"_s, u"Create Shipment"_s}),
    .icon = u"add_box"_s,
    .menu = TitlePair{u"شحنة جديدة"_s, u"Create Shipment"_s},
};

const AppPage bulkUploadPage{
    .path = u"/bulk-upload"_s,
    .opens = shell(bulkUploadScreen, {u"رفع شحنات من Excel"_s, u"Bulk Import"_s}),
    .icon = u"upload_file"_s,
    .menu = TitlePair{u"رفع شحنات Excel"_s, u"Bulk Excel Import"_s},
};

const AppPage shipmentInquiryPage{
    .path = u"/admin/inquiry"_s,
    .opens = shell(shipmentInquiryScreen, {u"استعلام عن شحنة"_s, u"Shipment Inquiry"_s}),
    .icon = u"search"_s,
};

const AppPage courierDashboardPage{
    .path = u"/courier"_s,
    .opens = shell(courierDashboardScreen, {u"توصيلاتي"_s, u"My Deliveries"_s}),
    .icon = u"local_shipping"_s,
};

}  // namespace tarvo
