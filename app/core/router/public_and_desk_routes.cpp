/*
 * Builds the first part of the route table: the public and sign-in pages, the dashboard, branches,
 * shipments, the merchant's pages, the warehouse and the dispatch desk. Each page row joins a path
 * pattern and a page kind to a screen request, where `bare` shows the screen alone and `shell`
 * adds the frame and a title in Arabic and English. The requests are fixed in the table except for
 * a branch's tab, which `branchTab` picks from the route state, while `branchOverview` sends a
 * branch location without a tab on to one that has it.
 */
#include "core/router/pending_screens.h"
#include "core/router/route_arguments.h"
#include "core/router/route_rows.h"
#include "features/auth/presentation/auth_screens.h"
#include "features/dashboard/presentation/dashboard_screens.h"
#include "features/operations/presentation/operations_screens.h"
#include "features/public_site/presentation/public_site_screens.h"
#include "features/shipment/presentation/shipment_screens.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// Picks the request for "/branches/:id/:tab" from the tab's text. Both outcomes are shell pages,
// so a wrong tab name still leaves the user inside the application frame with a title that
// explains it.
ScreenRequest branchTab(const RouteState& state) {
    // The parse result serves only as a test and isn't kept: the request carries the same screen
    // and title for every valid tab.
    if (tryParseBranchWorkspaceTab(pathText(state, u"tab"_s)))
        return shell(branchWorkspaceShell, {u"مساحة عمل الفرع"_s, u"Branch Workspace"_s});
    // Reached when the parser rejects the text; the location isn't redirected to a default tab.
    return shell(branchTabNotFoundScreen, {u"التبويب غير صالح"_s, u"Invalid Tab"_s});
}

// "/branches/7" and "/branches/7/" open the overview tab; deeper paths reach the tab route.
std::optional<QString> branchOverview(const RouteState& state) {
    // Compares the matched pattern, not the actual path, so the test holds for any branch id.
    // Without it, a redirect that also ran for the tab route would append "/overview" to a path
    // that already names a tab, and "/branches/7/overview" would become
    // "/branches/7/overview/overview". An empty result leaves the navigation as it is.
    if (state.routePath != u"/branches/:id") return std::nullopt;
    // Extends the actual path, which holds the real id: "/branches/7" becomes
    // "/branches/7/overview", where "overview" fills the `:tab` segment.
    return state.path + u"/overview"_s;
}

}  // namespace

// Child rows have relative paths that continue the parent's: "runsheets/:id" under "/warehouse"
// stands for "/warehouse/runsheets/:id". Rows such as "/merchant/returns/:id" are siblings of
// their list page instead, and so spell the full path. Each row states its own frame: "/warehouse"
// is a shell page while its children are bare. Some registrations serve two rows, such as
// `legalScreen` for "/privacy" and "/terms", so changing one affects both locations.
std::vector<Route> publicAndDeskRoutes(const RouteRows& rows) {
    // Keep fixed patterns ahead of parameter patterns that would fit the same location:
    // "/shipments/deleted" before "/shipments/:id", and "runsheets/create" before "runsheets/:id".
    // With a matcher that takes the first fit, the reverse order would open shipment details with
    // the id "deleted". The "/branches/:id" row has no page of its own, only the redirect and the
    // tab child, so it is written as a plain Route.
    return {
        rows.page(u"/"_s, standard, bare(landingPage),
                  {rows.page(u"tracking"_s, standard, bare(trackingScreen)),
                   rows.page(u"complaint"_s, standard, bare(complaintPortalScreen))}),
        rows.page(u"/login"_s, standard, bare(loginScreen)),
        rows.page(u"/privacy"_s, standard, bare(legalScreen)),
        rows.page(u"/terms"_s, standard, bare(legalScreen)),
        rows.page(u"/account-deletion"_s, standard, bare(accountDeletionScreen)),
        rows.page(u"/reset-password"_s, standard, bare(resetPasswordScreen)),
        rows.page(u"/mobile/reset-password/:variant"_s, standard, bare(resetPasswordScreen)),
        rows.page(u"/courier-only"_s, standard, bare(courierAccessDeniedScreen)),
        rows.page(u"/courier-approval"_s, standard, bare(courierApprovalScreen)),
        rows.page(u"/register"_s, standard, bare(registerScreen)),
        rows.page(u"/start-company"_s, standard, bare(laravelCompanyRegistrationScreen)),
        rows.page(u"/app-access-denied"_s, standard, bare(variantAccessDeniedScreen)),
        rows.page(u"/customer"_s, standard, bare(customerPortalScreen)),
        rows.page(u"/employee"_s, standard, bare(employeeHomeScreen)),
        rows.page(u"/developers"_s, instant, bare(developerDocumentationScreen),
                  {rows.page(u":section"_s, instant, bare(developerDocumentationScreen))}),
        RouteRows::redirect(u"/docs"_s, u"/developers"_s),
        rows.page(u"/apps"_s, instant, bare(appsDistributionScreen)),
        rows.page(u"/training"_s, instant, bare(trainingLibraryScreen)),
        rows.page(u"/dashboard"_s, instant, shell(labAwareDashboard, {u"نظرة عامة"_s, u"Overview"_s})),
        rows.page(u"/labs"_s, instant, shell(labsScreen, {u"مختبر ترفو"_s, u"Tarvo Lab"_s})),
        rows.page(u"/zones"_s, standard,
                  shell(zoneManagementScreen, {u"أسعار الشحن والمناطق"_s, u"Shipping Zones & Tariffs"_s})),
        rows.page(u"/branches"_s, instant, shell(branchDirectoryScreen, {u"الفروع"_s, u"Branches & Hubs"_s}),
                  {Route{.path = u":id"_s,
                         .name = u"/branches/:id"_s,
                         .redirect = branchOverview,
                         .children = {rows.chosenPage(u":tab"_s, instant, branchTab)}}}),
        rows.page(u"/shipments"_s, instant, shell(shipmentManagementScreen, {u"الشحنات"_s, u"Shipments"_s})),
        rows.page(u"/shipments/deleted"_s, instant,
                  shell(deletedShipmentsScreen, {u"محذوفات الشحنات"_s, u"Archived Shipments"_s})),
        rows.page(u"/shipments/:id"_s, instant, bare(shipmentDetailsScreen)),
        rows.page(u"/merchant-portal"_s, instant,
                  shell(merchantPortalScreen, {u"بوابة التاجر"_s, u"Merchant Portal"_s})),
        rows.page(u"/merchant/returns"_s, standard, shell(merchantReturnsScreen, {u"مرتجعاتي"_s, u"My Returns"_s})),
        rows.page(u"/merchant/returns/:id"_s, standard,
                  shell(merchantReturnDetailScreen, {u"تفاصيل المرتجع"_s, u"Return Details"_s})),
        rows.page(u"/merchant/invoices"_s, standard,
                  shell(merchantInvoiceListScreen, {u"فواتيري ومستحقاتي"_s, u"Invoices & Payouts"_s})),
        rows.page(u"/merchant/invoices/:id"_s, standard, bare(merchantInvoiceDetailScreen)),
        rows.page(u"/merchant/ecommerce"_s, standard,
                  shell(ecommerceIntegrationsScreen, {u"متاجر إلكترونية"_s, u"E-Commerce Stores"_s})),
        rows.page(u"/merchant/fulfillment/products"_s, standard,
                  shell(merchantInventoryScreen, {u"منتجاتي ومخزوني"_s, u"Fulfillment Inventory"_s})),
        rows.page(u"/merchant/fulfillment/inbound"_s, standard,
                  shell(merchantInboundScreen, {u"توريد بضاعة للمخزن"_s, u"Inbound Stock"_s})),
        rows.page(u"/merchant/fulfillment/orders"_s, standard,
                  shell(merchantFulfillmentOrdersScreen, {u"طلبات التخزين والتغليف"_s, u"Fulfillment Orders"_s})),
        rows.page(u"/create-shipment"_s, standard,
                  shell(createShipmentScreen, {u"إنشاء شحنة"_s, u"Create Shipment"_s})),
        rows.page(u"/warehouse"_s, instant, shell(warehouseDashboardScreen, {u"المخزن"_s, u"Warehouse"_s}),
                  {rows.page(u"runsheets/create"_s, standard, bare(runsheetCreationScreen)),
                   rows.page(u"runsheets/:id"_s, standard, bare(runsheetDetailsScreen)),
                   rows.page(u"courier-returns"_s, standard, bare(courierReturnsReceivingScreen)),
                   rows.page(u"hubs"_s, standard, bare(hubListScreen)),
                   rows.page(u"couriers"_s, standard, bare(courierManagementScreen)),
                   rows.page(u"settlement"_s, standard, bare(cashSettlementScreen))}),
        rows.page(u"/admin/dispatch"_s, instant,
                  shell(dispatchWorkspaceScreen, {u"مكتب التشغيل والتوزيع"_s, u"Operations & Dispatch Desk"_s})),
        rows.page(u"/admin/operations-flow"_s, instant,
                  shell(operationsFlowScreen, {u"سير العمليات والتدفقات المالية"_s, u"Operations & Cash Flow"_s})),
        rows.page(u"/admin/dispatch-targets"_s, instant,
                  shell(dispatchTargetsScreen, {u"الفروع والشركات الخارجية"_s, u"Branches & External Partners"_s})),
        rows.page(
            u"/admin/complaints"_s, instant,
            shell(complaintManagementScreen, {u"التذاكر والشكاوى"_s, u"Support & Claims"_s}),
            {rows.page(u":id"_s, instant, shell(complaintDetailScreen, {u"تفاصيل التذكرة"_s, u"Ticket Details"_s}))}),
    };
}

}  // namespace tarvo
