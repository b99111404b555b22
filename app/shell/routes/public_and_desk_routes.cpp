/*
 * Declares which public, merchant and desk pages the application routes and how they nest. The
 * result is joined with the administration and finance rows in the route builder, which puts these
 * rows first, turns each row into a route and uses the nested rows as that route's children. The
 * same rows also feed the flat list of declared pages, so a page added here reaches both.
 */
#include "core/router/route_rows.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/auth/presentation/auth_pages.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/developer_portal/presentation/developer_portal_pages.h"
#include "features/ecommerce/presentation/ecommerce_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/fulfillment/presentation/fulfillment_pages.h"
#include "features/hr/presentation/hr_pages.h"
#include "features/labs/presentation/labs_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/public_site/presentation/public_site_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

namespace tarvo {

// The inner braces of a row hold its child rows, to any depth. The branch directory, for example,
// has the link redirect as its child, and that in turn has the workspace page. When the tree is
// flattened, the public home page is followed by tracking and complaints, and only then by login.
std::vector<PageRow> publicAndDeskRows() {
    return {
        {publicHomePage, {{trackingPage}, {complaintPortalPage}}},
        {loginPage},
        {privacyPage},
        {termsPage},
        {accountDeletionPage},
        {resetPasswordPage},
        {mobileResetPasswordPage},
        {courierOnlyPage},
        {courierApprovalPage},
        {registerPage},
        {startCompanyPage},
        {appAccessDeniedPage},
        {customerPortalPage},
        {employeeHomePage},
        {developersPage, {{developerSectionPage}}},
        {docsRedirect},
        {appsPage},
        {trainingPage},
        {dashboardPage},
        {labsPage},
        {zonesPage},
        {branchDirectoryPage, {{branchLinkRedirect, {{branchWorkspacePage}}}}},
        {shipmentsPage},
        {deletedShipmentsPage},
        {shipmentDetailsPage},
        {merchantPortalPage},
        {merchantReturnsPage},
        {merchantReturnDetailPage},
        {merchantInvoicesPage},
        {merchantInvoiceDetailPage},
        {ecommercePage},
        {merchantInventoryPage},
        {merchantInboundPage},
        {merchantFulfillmentOrdersPage},
        {createShipmentPage},
        {warehousePage,
         {{runsheetCreationPage},
          {runsheetDetailsPage},
          {courierReturnsPage},
          {hubListPage},
          {courierManagementPage},
          {cashSettlementPage}}},
        {dispatchPage},
        {operationsFlowPage},
        {dispatchTargetsPage},
        {complaintsPage, {{complaintDetailPage}}},
    };
}

}  // namespace tarvo
