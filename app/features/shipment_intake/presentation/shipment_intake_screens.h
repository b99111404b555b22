#pragma once

namespace tarvo {

class ScreenRegistration;

// "/create-shipment".
extern const ScreenRegistration createShipmentScreen;

// "/bulk-upload".
extern const ScreenRegistration bulkUploadScreen;

// Zones: "/zones".
extern const ScreenRegistration zoneManagementScreen;

}  // namespace tarvo
