#pragma once

namespace tarvo {

struct AppPage;

// The shipment back office: the table, the deleted archive, a shipment's details and the inquiry.
extern const AppPage shipmentsPage;
extern const AppPage deletedShipmentsPage;
extern const AppPage shipmentDetailsPage;
extern const AppPage shipmentInquiryPage;

}  // namespace tarvo
