/*
 * Translates a destination and its arguments into a location string by asking the page's own
 * declaration, so a path is written down in one place and a change there reaches the callers here.
 * The first argument of location() carries the values for the path, in order, and the second
 * carries name and value pairs for the query. Several functions lead to the same page and differ
 * only in the query that selects a tab, a filter or a record. The functions keep no state and can
 * be called in any order.
 */
#include "core/router/page_routes.h"

#include "core/router/app_page.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/auth/presentation/auth_pages.h"
#include "features/awb_settings/presentation/awb_settings_pages.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/company_setup/presentation/company_setup_pages.h"
#include "features/company_site/presentation/company_site_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/ecommerce/presentation/ecommerce_pages.h"
#include "features/feedback/presentation/feedback_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/fulfillment/presentation/fulfillment_pages.h"
#include "features/labs/presentation/labs_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/platform/presentation/platform_pages.h"
#include "features/public_site/presentation/public_site_pages.h"
#include "features/sacks/presentation/sacks_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

namespace tarvo {

QString landingRoute() { return publicHomePage.location(); }
QString loginRoute() { return loginPage.location(); }
QString startCompanyRoute() { return startCompanyPage.location(); }
QString privacyRoute() { return privacyPage.location(); }
QString termsRoute() { return termsPage.location(); }
QString accountDeletionRoute() { return accountDeletionPage.location(); }
QString appsRoute() { return appsPage.location(); }
QString customerPortalRoute() { return customerPortalPage.location(); }
QString complaintPortalRoute() { return complaintPortalPage.location(); }
QString trackingRoute() { return trackingPage.location(); }
// The waybill goes into the query, so the path stays that of the tracking page, and the route
// guard, which tests the path there, treats both overloads alike.
QString trackingRoute(const QString& waybill) { return trackingPage.location({}, {{u"awb"_s, waybill}}); }
QString trainingRoute() { return trainingPage.location(); }

QString dashboardRoute() { return dashboardPage.location(); }
QString labsRoute() { return labsPage.location(); }
QString courierHomeRoute() { return courierDashboardPage.location(); }
QString courierSacksRoute() { return courierSacksPage.location(); }
QString setupRoute() { return setupPage.location(); }

QString shipmentsRoute() { return shipmentsPage.location(); }
QString shipmentSearchRoute(const QString& text) { return shipmentsPage.location({}, {{u"q"_s, text}}); }
// All statuses share one parameter: a list of a and b is passed as the single value a,b. An empty
// list still hands the pair to location(), with an empty text.
QString shipmentsInStatusesRoute(const QStringList& statuses) {
    return shipmentsPage.location({}, {{u"s"_s, statuses.join(u',')}});
}
// The id is a path value here, not a query item, so it has to be present for the location to name
// a shipment.
QString shipmentDetailsRoute(const QString& shipmentId) { return shipmentDetailsPage.location({shipmentId}); }
QString createShipmentRoute() { return createShipmentPage.location(); }
QString bulkUploadRoute() { return bulkUploadPage.location(); }
QString zonesRoute() { return zonesPage.location(); }

// An empty bucket means no selection, and the parameter is then left out altogether.
QString warehouseRoute(const QString& bucket) {
    if (bucket.isEmpty()) return warehousePage.location();
    return warehousePage.location({}, {{u"bucket"_s, bucket}});
}
QString runsheetCreationRoute() { return runsheetCreationPage.location(); }
// Opens the same page as the overload above but names the hub; 12 is passed as hub_id with the
// text 12. Any number is passed on, zero included, so a caller without a hub should use the
// overload without arguments.
QString runsheetCreationRoute(qint64 hubId) {
    return runsheetCreationPage.location({}, {{u"hub_id"_s, QString::number(hubId)}});
}
// Path values are texts, so the number is written in plain decimal digits first.
QString runsheetDetailsRoute(qint64 runsheetId) { return runsheetDetailsPage.location({QString::number(runsheetId)}); }
QString courierReturnsRoute() { return courierReturnsPage.location(); }
QString advancedOperationsRoute() { return advancedOperationsPage.location(); }
QString customerServiceCenterRoute() { return customerServiceCenterPage.location(); }
QString complaintsRoute() { return complaintsPage.location(); }
QString complaintDetailRoute(const QString& complaintId) { return complaintDetailPage.location({complaintId}); }
QString courierManagementRoute() { return courierManagementPage.location(); }
QString merchantSettlementRoute() { return merchantSettlementPage.location(); }
QString adminUsersRoute() { return adminUsersPage.location(); }
QString adminNotificationsRoute() { return adminNotificationsPage.location(); }
QString integrationsSettingsRoute() { return integrationsSettingsPage.location(); }
// Shares its page with companySiteEditorRoute(): this one selects a tab, the other names a
// company.
QString companySiteJoinRequestsRoute() { return companySitePage.location({}, {{u"tab"_s, u"requests"_s}}); }
// The company is named by the query item id, unlike the shipment and complaint details, which
// carry their id in the path.
QString platformCompanyDetailRoute(const QString& companyId) {
    return companyDetailPage.location({}, {{u"id"_s, companyId}});
}
QString companySiteEditorRoute(const QString& companyId) {
    return companySitePage.location({}, {{u"company_id"_s, companyId}});
}
QString whatsAppSettingsRoute() { return whatsAppSettingsPage.location(); }
QString awbVisualEditorRoute() { return awbVisualEditorPage.location(); }
QString runsheetVisualEditorRoute() { return runsheetVisualEditorPage.location(); }
QString returnsManagementRoute() { return returnsManagementPage.location(); }
QString hubListRoute() { return hubListPage.location(); }
QString cashSettlementRoute() { return cashSettlementPage.location(); }
// Uses the same s parameter as the filtered dispatchRoute(), but takes one status that is already
// text and passes it on unchanged, even when it is empty.
QString dispatchDeskRoute(const QString& status) { return dispatchPage.location({}, {{u"s"_s, status}}); }
// Gives the same location as dispatchRoute() without arguments.
QString dispatchDeskRoute() { return dispatchPage.location(); }

namespace {

// Shared by the settlement and invoice lists: an empty state yields an empty query, so the list
// opens without a state parameter, while a state of x yields the single pair state=x.
QueryItems stateQuery(const QString& state) {
    if (state.isEmpty()) return {};
    return {{u"state"_s, state}};
}

}  // namespace

QString walletRoute() { return walletPage.location(); }
QString financeCustodyRoute() { return courierCustodyPage.location(); }
QString runsheetSettlementsRoute(const QString& state) { return runsheetSettlementsPage.location({}, stateQuery(state)); }
QString branchDirectoryRoute() { return branchDirectoryPage.location(); }
// The order of the two path values matters: the branch id comes first and the tab's segment
// second. Branch 7 therefore supplies the text 7 followed by whatever branchWorkspaceTabSegment()
// returns for the tab.
QString branchWorkspaceRoute(qint64 branchId, BranchWorkspaceTab tab) {
    return branchWorkspacePage.location({QString::number(branchId), branchWorkspaceTabSegment(tab)});
}

// The runsheet id alone identifies the settlement page; there is no separate settlement id.
QString runsheetSettlementDetailRoute(qint64 runsheetId) {
    return runsheetSettlementDetailPage.location({QString::number(runsheetId)});
}
QString financeInvoicesRoute(const QString& state) { return financeInvoicesPage.location({}, stateQuery(state)); }
QString financeInvoiceDetailRoute(const QString& invoiceId) { return financeInvoiceDetailPage.location({invoiceId}); }
// Takes an invoice id just as financeInvoiceDetailRoute() does, but leads to the merchant's page,
// so the two are not interchangeable for the route guard's role rules.
QString merchantInvoiceDetailRoute(const QString& invoiceId) { return merchantInvoiceDetailPage.location({invoiceId}); }
QString merchantInvoicesRoute() { return merchantInvoicesPage.location(); }
QString adminAccountingRoute() { return adminAccountingPage.location(); }
QString ledgerRoute() { return ledgerPage.location(); }
QString financeHomeRoute() { return financeHomePage.location(); }
QString financeTransactionsRoute() { return financeTransactionsPage.location(); }
// Courier and merchant links open the one transactions page and differ only in the name of the
// parameter that carries the id.
QString courierTransactionsRoute(const QString& courierId) {
    return financeTransactionsPage.location({}, {{u"courier"_s, courierId}});
}
QString merchantTransactionsRoute(const QString& merchantId) {
    return financeTransactionsPage.location({}, {{u"merchant"_s, merchantId}});
}
// The invoices are a tab of the wallet page, not a page of their own, so the path equals that of
// walletRoute().
QString walletInvoicesRoute() { return walletPage.location({}, {{u"tab"_s, u"invoices"_s}}); }

QString merchantReturnsRoute() { return merchantReturnsPage.location(); }
QString merchantReturnDetailRoute(const QString& returnId) { return merchantReturnDetailPage.location({returnId}); }
QString merchantEcommerceRoute() { return ecommercePage.location(); }

QString merchantFulfillmentProductsRoute() { return merchantInventoryPage.location(); }
QString merchantFulfillmentInboundRoute() { return merchantInboundPage.location(); }

// The caller chooses both names and values here; the pairs are handed on in the order given.
QString feedbackBoardRoute(const QList<QPair<QString, QString>>& query) { return feedbackBoardPage.location({}, query); }
QString suggestionDetailRoute(const QString& suggestionId) { return suggestionDetailPage.location({suggestionId}); }
QString bugReportRoute() { return bugReportPage.location(); }
QString roadmapRoute() { return roadmapPage.location(); }
QString changelogRoute() { return changelogPage.location(); }
QString adminFeedbackRoute() { return adminFeedbackPage.location(); }

}  // namespace tarvo
