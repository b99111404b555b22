/*
 * Describes the three shipment intake pages for the router and the menu: the path, the screen
 * inside its shell, the icon and the menu title. Titles are given as Arabic and English pairs.
 */
#include "features/shipment_intake/presentation/shipment_intake_pages.h"

#include "core/router/app_page.h"
#include "features/shipment_intake/presentation/shipment_intake_screens.h"

namespace tarvo {

// The shell's title and the menu's title are separate texts and differ here, so a renaming has to
// touch both. This is the one page of the three that sets `access`, sending customer service and
// merchants away.
const AppPage zonesPage{
    .path = u"/zones"_s,
    .opens = shell(zoneManagementScreen, {u"أسعار الشحن والمناطق"_s, u"Shipping Zones & Tariffs"_s}),
    .icon = u"map"_s,
    .menu = TitlePair{u"أسعار الشحن والمناطق"_s, u"Regions & Shipping Rates"_s},
    .access = {.sentAway = {UserRole::customerService, UserRole::merchant}},
};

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

}  // namespace tarvo
