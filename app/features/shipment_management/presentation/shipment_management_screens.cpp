/*
 * Registers the screens that the shipment pages open. For a screen with arguments, one function
 * turns the route state into a typed struct, a second lists that struct as text lines and a lambda
 * creates the widget from it. Screens without arguments register just a name and a creator.
 */
#include "features/shipment_management/presentation/shipment_management_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "features/shipment_management/presentation/archive/deleted_shipments_screen.h"
#include "features/shipment_management/presentation/details/shipment_details_screen.h"
#include "features/shipment_management/presentation/inquiry/shipment_inquiry_screen.h"
#include "features/shipment_management/presentation/list/shipment_management_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

// The route's query parameters become the list's initial query, which the management screen
// receives when it is built.
ShipmentListArguments shipmentListArguments(const RouteState& state) {
    return {parseShipmentDeepLinkQuery(queryMap(state))};
}

namespace {

QStringList describeShipmentList(const ShipmentListArguments& arguments) {
    return ArgumentLines().add(u"initialQuery"_s, arguments.initialQuery);
}

// Wraps the single id in a type of its own, so that parsing, describing and building share one
// argument type like the list's.
struct ShipmentDetailsArguments {
    QString shipmentId;
};

// The name "id" must match the placeholder in the details page's path: for "/shipments/42" the
// shipmentId is "42".
ShipmentDetailsArguments shipmentDetailsArguments(const RouteState& state) { return {pathText(state, u"id"_s)}; }

QStringList describeShipmentDetails(const ShipmentDetailsArguments& arguments) {
    return ArgumentLines().add(u"shipmentId"_s, arguments.shipmentId);
}

}  // namespace

// The template functions must agree on ShipmentListArguments: what the first returns is what the
// other two take.
const ScreenRegistration shipmentManagementScreen =
    ScreenRegistration::built(u"ShipmentManagementScreen"_s, shipmentListArguments, describeShipmentList,
                              [](const ShipmentListArguments& arguments) -> QWidget* {
                                  return new ShipmentManagementScreen(arguments.initialQuery);
                              });

const ScreenRegistration shipmentDetailsScreen =
    ScreenRegistration::built(u"ShipmentDetailsScreen"_s, shipmentDetailsArguments, describeShipmentDetails,
                              [](const ShipmentDetailsArguments& arguments) -> QWidget* {
                                  return new ShipmentDetailsScreen(arguments.shipmentId);
                              });

// This screen reads nothing from the route, so there is no struct to parse or describe.
const ScreenRegistration shipmentInquiryScreen =
    ScreenRegistration::built(u"ShipmentInquiryScreen"_s, [] { return new ShipmentInquiryScreen; });

const ScreenRegistration deletedShipmentsScreen =
    ScreenRegistration::built(u"DeletedShipmentsScreen"_s, [] { return new DeletedShipmentsScreen; });

}  // namespace tarvo
