/*
 * Ties each screen's name to the function that builds its widget. The list and the details page
 * take arguments: one function reads them from the route state into a small struct, a second turns
 * that struct into text lines, and a third builds the widget from it. The other screens are built
 * without route arguments. Widgets are created without a parent, so whoever opens the screen has
 * to give them one.
 */
#include "features/shipment/presentation/shipment_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "core/services/preference_store.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "features/shipment/presentation/archive/deleted_shipments_screen.h"
#include "features/shipment/presentation/bulk_upload/bulk_upload_screen.h"
#include "features/shipment/presentation/courier/courier_dashboard_screen.h"
#include "features/shipment/presentation/create/create_shipment_screen.h"
#include "features/shipment/presentation/details/shipment_details_screen.h"
#include "features/shipment/presentation/inquiry/shipment_inquiry_screen.h"
#include "features/shipment/presentation/list/shipment_management_screen.h"
#include "features/shipment/presentation/zones/zone_management_screen.h"
#include "framework/async/debouncer.h"
#include "framework/routing/route_state.h"

namespace tarvo {

// The filter comes from the link's query part alone. When the parser finds none the optional is
// empty, and the list opens unfiltered.
ShipmentListArguments shipmentListArguments(const RouteState& state) {
    return {parseShipmentDeepLinkQuery(queryMap(state))};
}

namespace {

// Takes the same struct as the builder, so the text shows the arguments as they were parsed, not
// the raw link.
QStringList describeShipmentList(const ShipmentListArguments& arguments) {
    return ArgumentLines().add(u"initialQuery"_s, arguments.initialQuery);
}

// Wrapping the single id in a struct lets the details page follow the same read, describe and
// build steps as the list.
struct ShipmentDetailsArguments {
    QString shipmentId;
};

// The key must match the segment name in the path "/shipments/:id": for "/shipments/42" the id is
// the text "42". Nothing here checks that such a shipment exists; the screen shows its not-found
// panel when there is none.
ShipmentDetailsArguments shipmentDetailsArguments(const RouteState& state) { return {pathText(state, u"id"_s)}; }

QStringList describeShipmentDetails(const ShipmentDetailsArguments& arguments) {
    return ArgumentLines().add(u"shipmentId"_s, arguments.shipmentId);
}

}  // namespace

// The management table's registrations.
const ScreenRegistration shipmentManagementScreen =
    ScreenRegistration::built(u"ShipmentManagementScreen"_s, shipmentListArguments, describeShipmentList,
                              [](const ShipmentListArguments& arguments) -> QWidget* {
                                  return new ShipmentManagementScreen(arguments.initialQuery);
                              });

// Shipment details, inquiry and archive.
const ScreenRegistration shipmentDetailsScreen =
    ScreenRegistration::built(u"ShipmentDetailsScreen"_s, shipmentDetailsArguments, describeShipmentDetails,
                              [](const ShipmentDetailsArguments& arguments) -> QWidget* {
                                  // The id is fixed for the life of the widget, so another
                                  // shipment needs another screen.
                                  return new ShipmentDetailsScreen(arguments.shipmentId);
                              });

// Inquiry.
const ScreenRegistration shipmentInquiryScreen =
    ScreenRegistration::built(u"ShipmentInquiryScreen"_s, [] { return new ShipmentInquiryScreen; });

// Create shipment.
const ScreenRegistration createShipmentScreen =
    ScreenRegistration::built(u"CreateShipmentScreen"_s, [] { return new CreateShipmentScreen(preferences()); });

// Bulk upload.
const ScreenRegistration bulkUploadScreen =
    ScreenRegistration::built(u"BulkUploadScreen"_s, []() -> QWidget* { return new BulkUploadScreen; });

// Zones.
const ScreenRegistration zoneManagementScreen =
    ScreenRegistration::built(u"ZoneManagementScreen"_s, [] { return new ZoneManagementScreen; });

// Archive.
const ScreenRegistration deletedShipmentsScreen =
    ScreenRegistration::built(u"DeletedShipmentsScreen"_s, [] { return new DeletedShipmentsScreen; });

// The courier's workspace.
const ScreenRegistration courierDashboardScreen =
    ScreenRegistration::built(u"CourierDashboardScreen"_s, [] { return new CourierDashboardScreen; });

}  // namespace tarvo
