#pragma once

namespace tarvo {

struct AppPage;

// The shipment back office, intake and zones, and the courier's workspace.
extern const AppPage zonesPage;
extern const AppPage shipmentsPage;
extern const AppPage deletedShipmentsPage;
extern const AppPage shipmentDetailsPage;
extern const AppPage createShipmentPage;
extern const AppPage bulkUploadPage;
extern const AppPage shipmentInquiryPage;
extern const AppPage courierDashboardPage;

}  // namespace tarvo
