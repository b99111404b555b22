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

// Shipment details, inquiry and archive.
extern const ScreenRegistration shipmentDetailsScreen;

// "/admin/inquiry".
extern const ScreenRegistration shipmentInquiryScreen;

// "/create-shipment".
extern const ScreenRegistration createShipmentScreen;

// "/bulk-upload".
extern const ScreenRegistration bulkUploadScreen;

// Zones: "/zones".
extern const ScreenRegistration zoneManagementScreen;

// Archive: "/shipments/deleted".
extern const ScreenRegistration deletedShipmentsScreen;

// The courier's workspace: "/courier".
extern const ScreenRegistration courierDashboardScreen;

}  // namespace tarvo
