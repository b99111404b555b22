#include "core/router/route_arguments.h"
#include "core/router/route_rows.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/shipment/data/models/shipment_deep_link_query.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

constexpr PageKind instant = PageKind::Instant;
constexpr PageKind standard = PageKind::Standard;

QVariant initialShipmentQuery(const RouteState& state) {
    const auto query = parseShipmentDeepLinkQuery(queryMap(state));
    return query ? QVariant::fromValue(*query) : QVariant();
}

// The query "section" when present, else a non-empty fragment ("/developers#webhooks").
QVariant developerSection(const RouteState& state) {
    if (const auto section = queryText(state, u"section"_s)) return *section;
    return state.fragment.isEmpty() ? QVariant() : QVariant(state.fragment);
}

ScreenRequest branchTab(const RouteState& state) {
    const QVariant branchId = decimalOr(state.pathParameters.value(u"id"_s), {});
    const QString tabText = pathText(state, u"tab"_s);
    if (const auto tab = tryParseBranchWorkspaceTab(tabText))
        return shell(Screen::BranchWorkspaceShell, {"مساحة عمل الفرع", "Branch Workspace"},
                     ScreenArguments().add("branchId", branchId).add("tab", QVariant::fromValue(*tab)));
    return shell(Screen::BranchTabNotFoundScreen, {"التبويب غير صالح", "Invalid Tab"},
                 ScreenArguments().add("branchId", branchId).add("tab", tabText));
}

// "/branches/7" and "/branches/7/" open the overview tab; deeper paths reach the tab route.
std::optional<QString> branchOverview(const RouteState& state) {
    if (state.routePath != u"/branches/:id") return std::nullopt;
    return state.path + u"/overview"_s;
}

ScreenRequest dispatchDesk(const RouteState& state) {
    const QVariant initialQuery = initialShipmentQuery(state);
    const bool openOnRunsheets = initialQuery.isNull() && queryFlag(state, "view", "runsheets");
    return shell(Screen::DispatchWorkspaceScreen, {"مكتب التشغيل والتوزيع", "Operations & Dispatch Desk"},
                 ScreenArguments().add("initialQuery", initialQuery).add("openOnRunsheets", openOnRunsheets));
}

ScreenRequest warehouse(const RouteState& state) {
    const bool queuesView = queryText(state, "bucket").has_value() || queryFlag(state, "view", "queues");
    return shell(Screen::WarehouseDashboardScreen, {"المخزن", "Warehouse"},
                 ScreenArguments().add("queuesView", queuesView));
}

}  // namespace

std::vector<Route> publicAndDeskRoutes(const RouteRows& rows) {
    using enum Screen;
    const auto legal = [](const char* document) { return ScreenArguments().add("document", document); };
    return {
        rows.fixedPage("/", standard, bare(LandingPage),
                       {rows.parsedPage("tracking", standard,
                                        [](const RouteState& s) {
                                            return bare(TrackingScreen, ScreenArguments()
                                                                            .add("awb", queryArgument(s, "awb"))
                                                                            .add("embedded", false));
                                        }),
                        rows.fixedPage("complaint", standard, bare(ComplaintPortalScreen))}),
        rows.fixedPage("/login", standard, bare(LoginScreen)),
        rows.fixedPage("/privacy", standard, bare(LegalScreen, legal("privacy"))),
        rows.fixedPage("/terms", standard, bare(LegalScreen, legal("terms"))),
        rows.fixedPage("/account-deletion", standard, bare(AccountDeletionScreen)),
        rows.fixedPage("/reset-password", standard, bare(ResetPasswordScreen)),
        rows.fixedPage("/mobile/reset-password/:variant", standard, bare(ResetPasswordScreen)),
        rows.fixedPage("/courier-only", standard, bare(CourierAccessDeniedScreen)),
        rows.parsedPage("/courier-approval", standard,
                        [](const RouteState& s) {
                            return bare(CourierApprovalScreen,
                                        ScreenArguments().add("submitted", queryFlag(s, "submitted", "1")));
                        }),
        rows.fixedPage("/register", standard, bare(RegisterScreen)),
        rows.fixedPage("/start-company", standard, bare(LaravelCompanyRegistrationScreen)),
        rows.fixedPage("/app-access-denied", standard, bare(VariantAccessDeniedScreen)),
        rows.fixedPage("/customer", standard, bare(CustomerPortalScreen)),
        rows.fixedPage("/employee", standard, bare(EmployeeHomeScreen)),
        rows.parsedPage("/developers", instant,
                        [](const RouteState& s) {
                            return bare(DeveloperDocumentationScreen,
                                        ScreenArguments().add("section", developerSection(s)).add("embedded", false));
                        },
                        {rows.parsedPage(":section", instant,
                                         [](const RouteState& s) {
                                             return bare(DeveloperDocumentationScreen,
                                                         ScreenArguments()
                                                             .add("section", pathText(s, "section"))
                                                             .add("embedded", false));
                                         })}),
        RouteRows::redirect("/docs", "/developers"),
        rows.fixedPage("/apps", instant, bare(AppsDistributionScreen, ScreenArguments().add("flag", false))),
        rows.fixedPage("/training", instant, bare(TrainingLibraryScreen)),
        rows.fixedPage("/dashboard", instant, shell(LabAwareDashboard, {"نظرة عامة", "Overview"})),
        rows.fixedPage("/labs", instant, shell(LabsScreen, {"مختبر ترفو", "Tarvo Lab"})),
        rows.fixedPage("/zones", standard,
                       shell(ZoneManagementScreen, {"أسعار الشحن والمناطق", "Shipping Zones & Tariffs"})),
        rows.fixedPage("/branches", instant, shell(BranchDirectoryScreen, {"الفروع", "Branches & Hubs"}),
                       {Route{.path = ":id",
                              .name = "/branches/:id",
                              .redirect = branchOverview,
                              .children = {rows.parsedPage(":tab", instant, branchTab)}}}),
        rows.parsedPage("/shipments", instant,
                        [](const RouteState& s) {
                            return shell(ShipmentManagementScreen, {"الشحنات", "Shipments"},
                                         ScreenArguments().add("initialQuery", initialShipmentQuery(s)));
                        }),
        rows.fixedPage("/shipments/deleted", instant,
                       shell(DeletedShipmentsScreen, {"محذوفات الشحنات", "Archived Shipments"})),
        rows.parsedPage("/shipments/:id", instant,
                        [](const RouteState& s) {
                            return bare(ShipmentDetailsScreen, ScreenArguments().add("shipmentId", pathText(s, "id")));
                        }),
        rows.fixedPage("/merchant-portal", instant, shell(MerchantPortalScreen, {"بوابة التاجر", "Merchant Portal"})),
        rows.fixedPage("/merchant/returns", standard, shell(MerchantReturnsScreen, {"مرتجعاتي", "My Returns"})),
        rows.parsedPage("/merchant/returns/:id", standard,
                        [](const RouteState& s) {
                            return shell(MerchantReturnDetailScreen, {"تفاصيل المرتجع", "Return Details"},
                                         ScreenArguments().add("returnId", pathText(s, "id")));
                        }),
        rows.fixedPage("/merchant/invoices", standard,
                       shell(MerchantInvoiceListScreen, {"فواتيري ومستحقاتي", "Invoices & Payouts"},
                             ScreenArguments()
                                 .add("stateFilter", QVariant())
                                 .add("merchantView", true)
                                 .add("embedded", false))),
        rows.parsedPage("/merchant/invoices/:id", standard,
                        [](const RouteState& s) {
                            return bare(MerchantInvoiceDetailScreen,
                                        ScreenArguments().add("invoiceId", pathText(s, "id")).add("merchantView", true));
                        }),
        rows.fixedPage("/merchant/ecommerce", standard,
                       shell(EcommerceIntegrationsScreen, {"متاجر إلكترونية", "E-Commerce Stores"})),
        rows.fixedPage("/merchant/fulfillment/products", standard,
                       shell(MerchantInventoryScreen, {"منتجاتي ومخزوني", "Fulfillment Inventory"})),
        rows.fixedPage("/merchant/fulfillment/inbound", standard,
                       shell(MerchantInboundScreen, {"توريد بضاعة للمخزن", "Inbound Stock"})),
        rows.fixedPage("/merchant/fulfillment/orders", standard,
                       shell(MerchantFulfillmentOrdersScreen, {"طلبات التخزين والتغليف", "Fulfillment Orders"})),
        rows.fixedPage("/create-shipment", standard, shell(CreateShipmentScreen, {"إنشاء شحنة", "Create Shipment"})),
        rows.parsedPage(
            "/warehouse", instant, warehouse,
            {rows.parsedPage("runsheets/create", standard,
                             [](const RouteState& s) {
                                 return bare(RunsheetCreationScreen,
                                             ScreenArguments().add("hubId", decimalOr(queryText(s, "hub_id"), {})));
                             }),
             rows.parsedPage("runsheets/:id", standard,
                             [](const RouteState& s) {
                                 return bare(RunsheetDetailsScreen,
                                             ScreenArguments().add("runsheetId", decimalOr(pathText(s, "id"), 0)));
                             }),
             rows.fixedPage("courier-returns", standard, bare(CourierReturnsReceivingScreen)),
             rows.fixedPage("hubs", standard, bare(HubListScreen)),
             rows.fixedPage("couriers", standard, bare(CourierManagementScreen)),
             rows.fixedPage("settlement", standard, bare(CashSettlementScreen))}),
        rows.parsedPage("/admin/dispatch", instant, dispatchDesk),
        rows.fixedPage("/admin/operations-flow", instant,
                       shell(OperationsFlowScreen, {"سير العمليات والتدفقات المالية", "Operations & Cash Flow"})),
        rows.fixedPage("/admin/dispatch-targets", instant,
                       shell(DispatchTargetsScreen, {"الفروع والشركات الخارجية", "Branches & External Partners"})),
        rows.fixedPage("/admin/complaints", instant,
                       shell(ComplaintManagementScreen, {"التذاكر والشكاوى", "Support & Claims"}),
                       {rows.parsedPage(":id", instant, [](const RouteState& s) {
                           return shell(ComplaintDetailScreen, {"تفاصيل التذكرة", "Ticket Details"},
                                        ScreenArguments().add("ticketId", pathText(s, "id")));
                       })}),
    };
}

}  // namespace tarvo
