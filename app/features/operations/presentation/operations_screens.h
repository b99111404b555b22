#pragma once

namespace tarvo {

class ScreenRegistration;

// "/warehouse/hubs": the company's branches.
extern const ScreenRegistration hubListScreen;
// "/warehouse/runsheets/create", with the branch of the query "hub_id" when it is a number.
extern const ScreenRegistration runsheetCreationScreen;
// "/warehouse/runsheets/{id}", the id read as an integer (0 when it is not one).
extern const ScreenRegistration runsheetDetailsScreen;
// "/warehouse/courier-returns".
extern const ScreenRegistration courierReturnsReceivingScreen;
// "/admin/customer-service-center".
extern const ScreenRegistration customerServiceCenterScreen;
// "/admin/dispatch": the dispatch desk, on the pool filter its address carries.
extern const ScreenRegistration dispatchWorkspaceScreen;
// "/admin/dispatch-targets": the dispatch targets and exit manifests.
extern const ScreenRegistration dispatchTargetsScreen;
// "/admin/returns": returns management.
extern const ScreenRegistration returnsManagementScreen;
// "/warehouse": the warehouse dashboard.
extern const ScreenRegistration warehouseDashboardScreen;
// "/admin/operations-flow": the company's operations map.
extern const ScreenRegistration operationsFlowScreen;
// "/admin/advanced-operations": delayed shipments, route plans and attempts.
extern const ScreenRegistration advancedOperationsScreen;

}  // namespace tarvo
