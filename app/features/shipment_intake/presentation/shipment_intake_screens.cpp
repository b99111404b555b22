/*
 * Ties each intake screen's name to a factory that creates its widget, so that the page table can
 * refer to a screen without including its class.
 */
#include "features/shipment_intake/presentation/shipment_intake_screens.h"

#include "core/router/screen_registration.h"
#include "core/services/preference_store.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_screen.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen.h"
#include "features/shipment_intake/presentation/zones/zone_management_screen.h"

namespace tarvo {

// preferences() is called inside the factory, so it runs when the screen is built and not during
// static initialization.
const ScreenRegistration createShipmentScreen =
    ScreenRegistration::built(u"CreateShipmentScreen"_s, [] { return new CreateShipmentScreen(preferences()); });

const ScreenRegistration bulkUploadScreen =
    ScreenRegistration::built(u"BulkUploadScreen"_s, []() -> QWidget* { return new BulkUploadScreen; });

const ScreenRegistration zoneManagementScreen =
    ScreenRegistration::built(u"ZoneManagementScreen"_s, [] { return new ZoneManagementScreen; });

}  // namespace tarvo
