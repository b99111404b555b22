#pragma once

#include "features/shipment/data/models/shipment_query.h"

#include <optional>

namespace tarvo {

class ScreenRegistration;
struct RouteState;

// The shipment list, opened on a deep-link filter when the link carries one.
struct ShipmentListArguments {
    std::optional<ShipmentQuery> initialQuery;
};
ShipmentListArguments shipmentListArguments(const RouteState& state);

// "/shipments".
extern const ScreenRegistration shipmentManagementScreen;

// A shipment's details.
extern const ScreenRegistration shipmentDetailsScreen;

// "/admin/inquiry".
extern const ScreenRegistration shipmentInquiryScreen;

// Archive: "/shipments/deleted".
extern const ScreenRegistration deletedShipmentsScreen;

}  // namespace tarvo
