/*
 * Gathers the page rows of the administration, finance and related features into one tree for the
 * router. The rows themselves are declared in the included feature headers; what is decided here
 * is which of them are listed and which sit beneath another.
 */
#include "core/router/route_rows.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/awb_settings/presentation/awb_settings_pages.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/company_setup/presentation/company_setup_pages.h"
#include "features/company_site/presentation/company_site_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/courier_tracking/presentation/courier_tracking_pages.h"
#include "features/developer_portal/presentation/developer_portal_pages.h"
#include "features/feedback/presentation/feedback_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/fulfillment/presentation/fulfillment_pages.h"
#include "features/hr/presentation/hr_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/platform/presentation/platform_pages.h"
#include "features/sacks/presentation/sacks_pages.h"
#include "features/seller/presentation/seller_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

namespace tarvo {

// Builds a new vector on each call and keeps no state, so a caller owns its result and may change
// it without affecting later calls. A page whose row is missing from this list is absent from the
// result, even though its header is included above.
std::vector<PageRow> administrationAndFinanceRows() {
    // The first entry in a row's braces is the page, and an optional second one lists the rows
    // beneath it, to any depth. financeHomePage has four rows directly beneath it, two of which
    // hold a detail page of their own, so that entry brings seven pages over three levels. Moving
    // a closing brace therefore changes a page's parent, while the code may still compile.
    return {
        {adminUsersPage},
        {branchManagementPage},
        {staffScopePage},
        {salesCommissionsPage},
        {companiesPage},
        {companyDetailPage},
        {appVersionsPage},
        {adminReportsPage},
        {accountingReportsPage},
        {hrReportPage},
        {inventoryReportPage},
        {adminEmployeesPage},
        {adminAttendancePage},
        {adminPayrollPage},
        {adminInventoryPage},
        {adminInboundPage},
        {adminPickingPackingPage},
        {executiveKpiPage},
        {adminNotificationsPage},
        {demoLeadsPage},
        {branchFollowUpPage},
        {returnsManagementPage},
        {customerServiceCenterPage},
        {advancedOperationsPage},
        {ledgerPage},
        {auditSecurityPage},
        {setupPage},
        {companySitePage},
        {whatsAppSettingsPage},
        {whatsAppTemplateEditorPage},
        {awbSettingsPage},
        {awbVisualEditorPage},
        {integrationsSettingsPage},
        {deliveryPolicyPage},
        {integrationsDocumentationPage},
        {adminIntegrationsDocumentationPage},
        {integrationsRedirect},
        {runsheetVisualEditorPage},
        {courierMapPage},
        {shipmentInquiryPage},
        {sacksPage},
        {carriersPage, {{carrierHandoverPage}, {carrierStatementPage}, {carrierReturnsPage}}},
        {merchantPricingPage},
        {merchantAwbNumberingPage},
        {interCompanyPage},
        {bulkUploadPage},
        {courierDashboardPage, {{courierSacksPage}}},
        {walletPage},
        {adminAccountingPage},
        {merchantSettlementPage},
        {financeHomePage,
         {{courierCustodyPage},
          {runsheetSettlementsPage, {{runsheetSettlementDetailPage}}},
          {financeTransactionsPage},
          {financeInvoicesPage, {{financeInvoiceDetailPage}}}}},
        {feedbackBoardPage,
         {{createSuggestionPage}, {suggestionDetailPage}, {bugReportPage}, {roadmapPage}, {changelogPage}}},
        {adminFeedbackPage},
    };
}

}  // namespace tarvo
