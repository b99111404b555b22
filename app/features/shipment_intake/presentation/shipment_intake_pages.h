#pragma once

namespace tarvo {

struct AppPage;

// Shipment intake: zones and their rates, the create form and the bulk upload.
extern const AppPage zonesPage;
extern const AppPage createShipmentPage;
extern const AppPage bulkUploadPage;

}  // namespace tarvo
