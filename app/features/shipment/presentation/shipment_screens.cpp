#include "features/shipment/presentation/shipment_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "features/shipment/presentation/screens/shipment_details_screen.h"

namespace tarvo {

namespace {

struct ShipmentDetailsArguments {
    QString shipmentId;
};

ShipmentDetailsArguments shipmentDetailsArguments(const RouteState& state) { return {pathText(state, u"id"_s)}; }

QStringList describeShipmentDetails(const ShipmentDetailsArguments& arguments) {
    return ArgumentLines().add(u"shipmentId"_s, arguments.shipmentId);
}

}  // namespace

const ScreenRegistration shipmentDetailsScreen =
    ScreenRegistration::built(u"ShipmentDetailsScreen"_s, shipmentDetailsArguments, describeShipmentDetails,
                              [](const ShipmentDetailsArguments& arguments) -> QWidget* {
                                  return new ShipmentDetailsScreen(arguments.shipmentId);
                              });

}  // namespace tarvo
