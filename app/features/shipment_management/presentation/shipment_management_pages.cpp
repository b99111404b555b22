/*
 * Declares the pages of the shipment back office as constants that tie a path to the screen it
 * opens, with titles and icons where given. Fields left out keep the defaults of AppPage.
 */
#include "features/shipment_management/presentation/shipment_management_pages.h"

#include "core/router/app_page.h"
#include "features/shipment_management/presentation/shipment_management_screens.h"

namespace tarvo {

const AppPage shipmentsPage{
    .path = u"/shipments"_s,
    .kind = instant,
    .opens = shell(shipmentManagementScreen, {u"الشحنات"_s, u"Shipments"_s}),
    .icon = u"local_shipping"_s,
    .menu = TitlePair{u"إدارة الشحنات"_s, u"Manage Shipments"_s},
};

// Customer service and merchants are sent away from this page; the other pages here name no such
// roles.
const AppPage deletedShipmentsPage{
    .path = u"/shipments/deleted"_s,
    .kind = instant,
    .opens = shell(deletedShipmentsScreen, {u"محذوفات الشحنات"_s, u"Archived Shipments"_s}),
    .icon = u"delete_sweep"_s,
    .access = {.sentAway = {UserRole::customerService, UserRole::merchant}},
};

// The ":id" segment is read by name in shipmentDetailsArguments, so the two must change together.
const AppPage shipmentDetailsPage{.path = u"/shipments/:id"_s, .kind = instant, .opens = bare(shipmentDetailsScreen)};

const AppPage shipmentInquiryPage{
    .path = u"/admin/inquiry"_s,
    .opens = shell(shipmentInquiryScreen, {u"استعلام عن شحنة"_s, u"Shipment Inquiry"_s}),
    .icon = u"search"_s,
};

}  // namespace tarvo
