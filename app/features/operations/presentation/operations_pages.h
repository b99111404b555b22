#pragma once

namespace tarvo {

struct AppPage;

// The operations centre: the warehouse with its runsheet, returns and hub pages, the dispatch desk, the
// operations flow, dispatch targets, returns management, the customer-service centre and delayed work.
extern const AppPage warehousePage;
extern const AppPage runsheetCreationPage;
extern const AppPage runsheetDetailsPage;
extern const AppPage courierReturnsPage;
extern const AppPage hubListPage;
extern const AppPage dispatchPage;
extern const AppPage operationsFlowPage;
extern const AppPage dispatchTargetsPage;
extern const AppPage returnsManagementPage;
extern const AppPage customerServiceCenterPage;
extern const AppPage advancedOperationsPage;

}  // namespace tarvo
