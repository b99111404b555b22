/*
 * Drives the real router over the application's route table and checks which screen a location
 * opens, with its frame, title, page kind and arguments. The fixture gives the table a factory
 * that records the request and returns an empty widget, and a signal handler that records the kind
 * of the page shown. A test calls open(), which navigates, waits for that signal and hands back
 * the newest request to be judged. One large table of sample locations serves two tests: one
 * compares exact results, the other makes sure that every page pattern is reached. Smaller tests
 * cover route order, redirects, parsed arguments and unknown locations.
 */
#include "core/router/app_routes.h"
#include "core/router/screen_registration.h"
#include "core/router/screen_request.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/branches/presentation/branches_screens.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment_management/presentation/shipment_management_screens.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider.h"
#include "framework/state/root_container.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <optional>

using namespace tarvo;

namespace {

// Short forms of the enum values, used in the rows of the sample table below.
constexpr PageKind instant = PageKind::Instant;
constexpr PageKind standard = PageKind::Standard;
constexpr PageFrame shellFrame = PageFrame::Shell;
constexpr PageFrame bareFrame = PageFrame::Bare;

// Drives the real router over the route table; every page records the request it was built for.
class AppRoutesTest : public ::testing::Test {
protected:
    // Builds the router with the application's own routes but without its screens. The factory
    // captures the fixture, so the router must not outlive it; as a member, it does not.
    AppRoutesTest()
        : router(RouterConfig{.routes = appRoutes([this](const ScreenRequest& request) {
              // The request is only lent to the factory by reference, so a copy is kept for the
              // test to read after the navigation has ended.
              requests.push_back(request);
              // An empty widget is enough: the tests judge the request, so no screen has to load
              // data or reach a backend.
              return new QWidget;
          })}) {
        // The handler has no context object, so the connection lasts as long as the router. That
        // is sound because the router is destroyed before the list the handler writes to.
        QObject::connect(&router, &AppRouter::currentChanged, [this](PageKind kind) { kinds.push_back(kind); });
    }

    // Navigates and waits for the page; the request it was built for.
    std::optional<ScreenRequest> open(const QString& location, const QVariant& extra = {}) {
        // Both counts are taken before the navigation. Afterwards a longer list of kinds means
        // that a page was shown, and a longer list of requests that the factory was asked for a
        // screen.
        const size_t shown = kinds.size();
        const size_t built = requests.size();
        router.go(location, extra);
        // The navigation may end in a later turn of the event loop, so its result is awaited. When
        // no page change is signalled before the wait gives up, the caller gets nothing.
        if (!waitUntil([&] { return kinds.size() > shown; })) return std::nullopt;
        // A page change alone does not prove success. If the factory was not asked for a screen,
        // or the router ended in an error state, the newest request would belong to an earlier
        // navigation, so nothing is returned.
        if (requests.size() == built || router.currentState().error) return std::nullopt;
        // Should one navigation ask for several screens, this is the last of them. It is returned
        // as a copy, so later navigations do not change what the test holds.
        return requests.back();
    }

    // This list and the next stand before the router because its factory and signal handler write
    // to them: members are built in this order and destroyed in reverse, so both lists exist for
    // the router's whole life.
    std::vector<ScreenRequest> requests;
    std::vector<PageKind> kinds;
    AppRouter router;
};

// The pair a shell page shows now: its fixed title, or the one its provider works out.
TitlePair titleOf(const ScreenRequest& request) {
    // The request has to carry a title, since the optional is dereferenced without a check. A live
    // title is read from the root container at the moment of the call, so it should be asked for
    // while its page is the current one.
    return request.title->live ? rootContainer().read(*request.title->live) : request.title->fixed;
}

// The full patterns of the routes that build a page.
QStringList pagePatterns(const std::vector<Route>& routes, const QString& parent = {}) {
    // Walks the routes depth first and joins each child to its parent's full pattern, so the
    // results can be compared with the route path that the router reports for an opened page.
    QStringList patterns;
    for (const Route& route : routes) {
        // A path with a leading slash is taken as it is. Others are joined with exactly one slash:
        // parent "/" and child "a" give "/a", parent "/a" and child "b" give "/a/b". At the top
        // level the parent is empty, so "a" gives "/a".
        const QString path = route.path.startsWith(u'/') ? route.path
                             : parent.endsWith(u'/')    ? parent + route.path
                                                        : parent + u'/' + route.path;
        // A route without a builder adds no pattern of its own, but its children are still visited
        // with its path as their parent.
        if (route.builder) patterns << path;
        patterns << pagePatterns(route.children, path);
    }
    return patterns;
}

// One sample location with everything that opening it must yield. Values are compared exactly, so
// a row also pins down the defaults of arguments that the location leaves out.
struct RouteCase {
    // The router must still be at this very location afterwards, query and fragment included, so a
    // location that redirects cannot be a row here; those have a test of their own.
    QString location;
    // Compared with the name in the screen's registration, since the widget built in this test is
    // an empty one.
    QString screen;
    PageKind kind;
    PageFrame frame;
    QString titleAr;  // empty: no title
    // Decides whether a title is expected at all: when it is empty the request must have none, and
    // the Arabic title is not looked at.
    QString titleEn;
    QString arguments;  // the argument lines, joined by "; "
};

// A route has several rows where its arguments depend on how the location is written.
// "submitted=1" counts as true, "submitted=true" does not. A section in the query wins over the
// fragment: "?section=auth#webhooks" gives "auth". A branch or hub id that is no number becomes
// none, a runsheet id becomes 0. For the warehouse, a bucket key selects tab 1 even when it is
// empty or unknown. In dispatch, a search beside "view=runsheets" turns runsheetsOnly off. The
// wallet lowers "Invoices" to "invoices", while the company site does not accept "Requests" for
// "requests".
const RouteCase routeCases[] = {
    {"/", "LandingPage", standard, bareFrame, {}, {}, ""},
    {"/tracking?awb=AWB-1", "TrackingScreen", standard, bareFrame, {}, {}, R"(awb: "AWB-1"; embedded: false)"},
    {"/tracking", "TrackingScreen", standard, bareFrame, {}, {}, "awb: none; embedded: false"},
    {"/complaint", "ComplaintPortalScreen", standard, bareFrame, {}, {}, ""},
    {"/login", "LoginScreen", standard, bareFrame, {}, {}, ""},
    {"/privacy", "LegalScreen", standard, bareFrame, {}, {}, R"(document: "privacy")"},
    {"/terms", "LegalScreen", standard, bareFrame, {}, {}, R"(document: "terms")"},
    {"/account-deletion", "AccountDeletionScreen", standard, bareFrame, {}, {}, ""},
    {"/reset-password", "ResetPasswordScreen", standard, bareFrame, {}, {}, ""},
    {"/mobile/reset-password/merchant", "ResetPasswordScreen", standard, bareFrame, {}, {}, ""},
    {"/courier-only", "CourierAccessDeniedScreen", standard, bareFrame, {}, {}, ""},
    {"/courier-approval?submitted=1", "CourierApprovalScreen", standard, bareFrame, {}, {}, "submitted: true"},
    {"/courier-approval?submitted=true", "CourierApprovalScreen", standard, bareFrame, {}, {}, "submitted: false"},
    {"/register", "RegisterScreen", standard, bareFrame, {}, {}, ""},
    {"/start-company", "LaravelCompanyRegistrationScreen", standard, bareFrame, {}, {}, ""},
    {"/app-access-denied", "VariantAccessDeniedScreen", standard, bareFrame, {}, {}, ""},
    {"/customer", "CustomerPortalScreen", standard, bareFrame, {}, {}, ""},
    {"/employee", "EmployeeHomeScreen", standard, bareFrame, {}, {}, ""},
    {"/developers", "DeveloperDocumentationScreen", instant, bareFrame, {}, {}, "section: none; embedded: false"},
    {"/developers#webhooks", "DeveloperDocumentationScreen", instant, bareFrame, {}, {},
     R"(section: "webhooks"; embedded: false)"},
    {"/developers?section=auth#webhooks", "DeveloperDocumentationScreen", instant, bareFrame, {}, {},
     R"(section: "auth"; embedded: false)"},
    {"/developers/orders", "DeveloperDocumentationScreen", instant, bareFrame, {}, {},
     R"(section: "orders"; embedded: false)"},
    {"/apps", "AppsDistributionScreen", instant, bareFrame, {}, {}, ""},
    {"/training", "TrainingLibraryScreen", instant, shellFrame, "مكتبة التدريب والتشغيل", "Training & Onboarding Library", ""},
    {"/dashboard", "LabAwareDashboard", instant, shellFrame, "نظرة عامة", "Overview", ""},
    {"/labs", "LabsScreen", instant, shellFrame, "مختبر ترفو", "Tarvo Lab", ""},
    {"/zones", "ZoneManagementScreen", standard, shellFrame, "أسعار الشحن والمناطق", "Shipping Zones & Tariffs", ""},
    {"/branches", "BranchDirectoryScreen", instant, shellFrame, "الفروع", "Branches & Hubs", ""},
    {"/branches/7/shipments", "BranchWorkspaceShell", instant, shellFrame, "مساحة عمل الفرع",
     "Branch Workspace", "branchId: 7; tab: tarvo::BranchWorkspaceTab"},
    {"/branches/abc/overview", "BranchWorkspaceShell", instant, shellFrame, "مساحة عمل الفرع",
     "Branch Workspace", "branchId: none; tab: tarvo::BranchWorkspaceTab"},
    {"/branches/7/nothing", "BranchTabNotFoundScreen", instant, shellFrame, "التبويب غير صالح", "Invalid Tab",
     R"(branchId: 7; tab: "nothing")"},
    {"/shipments", "ShipmentManagementScreen", instant, shellFrame, "الشحنات", "Shipments", "initialQuery: none"},
    {"/shipments?q=cairo", "ShipmentManagementScreen", instant, shellFrame, "الشحنات", "Shipments",
     "initialQuery: tarvo::ShipmentQuery"},
    {"/shipments/deleted", "DeletedShipmentsScreen", instant, shellFrame, "محذوفات الشحنات",
     "Archived Shipments", ""},
    {"/shipments/S-42", "ShipmentDetailsScreen", instant, bareFrame, {}, {}, R"(shipmentId: "S-42")"},
    {"/merchant-portal", "MerchantPortalScreen", instant, shellFrame, "بوابة التاجر", "Merchant Portal", ""},
    {"/merchant/returns", "MerchantReturnsScreen", standard, shellFrame, "مرتجعاتي", "My Returns", ""},
    {"/merchant/returns/r9", "MerchantReturnDetailScreen", standard, shellFrame, "تفاصيل المرتجع",
     "Return Details", R"(returnId: "r9")"},
    {"/merchant/invoices", "MerchantInvoiceListScreen", standard, shellFrame, "فواتيري ومستحقاتي",
     "Invoices & Payouts", "stateFilter: none; merchantView: true; embedded: false"},
    {"/merchant/invoices/inv-3", "MerchantInvoiceDetailScreen", standard, bareFrame, {}, {},
     R"(invoiceId: "inv-3"; merchantView: true)"},
    {"/merchant/ecommerce", "EcommerceIntegrationsScreen", standard, shellFrame, "متاجر إلكترونية",
     "E-Commerce Stores", ""},
    {"/merchant/fulfillment/products", "MerchantInventoryScreen", standard, shellFrame, "منتجاتي ومخزوني",
     "Fulfillment Inventory", ""},
    {"/merchant/fulfillment/inbound", "MerchantInboundScreen", standard, shellFrame, "توريد بضاعة للمخزن",
     "Inbound Stock", ""},
    {"/merchant/fulfillment/orders", "MerchantFulfillmentOrdersScreen", standard, shellFrame,
     "طلبات التخزين والتغليف", "Fulfillment Orders", ""},
    {"/create-shipment", "CreateShipmentScreen", standard, shellFrame, "إنشاء شحنة", "Create Shipment", ""},
    {"/warehouse", "WarehouseDashboardScreen", instant, shellFrame, "المخزن", "Warehouse",
     "initialTab: 0; initialBucket: none"},
    {"/warehouse?bucket=", "WarehouseDashboardScreen", instant, shellFrame, "المخزن", "Warehouse",
     "initialTab: 1; initialBucket: none"},
    {"/warehouse?bucket=returns", "WarehouseDashboardScreen", instant, shellFrame, "المخزن", "Warehouse",
     R"(initialTab: 1; initialBucket: "returnsAwaitingMerchant")"},
    {"/warehouse?bucket=anything", "WarehouseDashboardScreen", instant, shellFrame, "المخزن", "Warehouse",
     "initialTab: 1; initialBucket: none"},
    {"/warehouse?view=queues", "WarehouseDashboardScreen", instant, shellFrame, "المخزن", "Warehouse",
     "initialTab: 1; initialBucket: none"},
    {"/warehouse?view=list", "WarehouseDashboardScreen", instant, shellFrame, "المخزن", "Warehouse",
     "initialTab: 0; initialBucket: none"},
    {"/warehouse/runsheets/create?hub_id=12", "RunsheetCreationScreen", standard, bareFrame, {}, {}, "hubId: 12"},
    {"/warehouse/runsheets/create?hub_id=x", "RunsheetCreationScreen", standard, bareFrame, {}, {}, "hubId: none"},
    {"/warehouse/runsheets/create", "RunsheetCreationScreen", standard, bareFrame, {}, {}, "hubId: none"},
    {"/warehouse/runsheets/55", "RunsheetDetailsScreen", standard, bareFrame, {}, {}, "runsheetId: 55"},
    {"/warehouse/runsheets/abc", "RunsheetDetailsScreen", standard, bareFrame, {}, {}, "runsheetId: 0"},
    {"/warehouse/courier-returns", "CourierReturnsReceivingScreen", standard, bareFrame, {}, {}, ""},
    {"/warehouse/hubs", "HubListScreen", standard, bareFrame, {}, {}, ""},
    {"/warehouse/couriers", "CourierManagementScreen", standard, bareFrame, {}, {}, ""},
    {"/warehouse/settlement", "CashSettlementScreen", standard, bareFrame, {}, {}, ""},
    {"/admin/dispatch", "DispatchWorkspaceScreen", instant, shellFrame, "مكتب التشغيل والتوزيع",
     "Operations & Dispatch Desk", "startQuery: none; runsheetsOnly: false"},
    {"/admin/dispatch?view=runsheets", "DispatchWorkspaceScreen", instant, shellFrame, "مكتب التشغيل والتوزيع",
     "Operations & Dispatch Desk", "startQuery: none; runsheetsOnly: true"},
    {"/admin/dispatch?view=runsheets&q=cairo", "DispatchWorkspaceScreen", instant, shellFrame,
     "مكتب التشغيل والتوزيع", "Operations & Dispatch Desk",
     "startQuery: tarvo::ShipmentQuery; runsheetsOnly: false"},
    {"/admin/operations-flow", "OperationsFlowScreen", instant, shellFrame, "سير العمليات والتدفقات المالية",
     "Operations & Cash Flow", ""},
    {"/admin/dispatch-targets", "DispatchTargetsScreen", instant, shellFrame, "الفروع والشركات الخارجية",
     "Branches & External Partners", ""},
    {"/admin/complaints", "ComplaintManagementScreen", instant, shellFrame, "التذاكر والشكاوى",
     "Support & Claims", ""},
    {"/admin/complaints/t-8", "ComplaintDetailScreen", instant, shellFrame, "تفاصيل التذكرة", "Ticket Details",
     R"(ticketId: "t-8")"},
    {"/admin/users", "AdminUserManagementScreen", instant, shellFrame, "إدارة المستخدمين", "User Management", ""},
    {"/admin/branches", "BranchManagementScreen", instant, shellFrame, "إدارة الفروع", "Branch Administration",
     ""},
    {"/admin/staff-scope", "StaffScopeTriageScreen", instant, shellFrame, "تصنيف نطاق التشغيل",
     "Staff Scope Assignment", ""},
    {"/admin/sales-commissions", "SalesCommissionScreen", standard, shellFrame, "عمولات المبيعات",
     "Sales Commissions", ""},
    {"/platform/companies", "CompanyManagementScreen", standard, shellFrame, "شركات الشحن", "Carrier Companies",
     ""},
    {"/platform/company-detail?id=c1", "PlatformCompanyDetailScreen", standard, shellFrame, "تفاصيل الشركة",
     "Company Details", R"(companyId: "c1")"},
    {"/platform/company-detail?id=", "MissingCompanyIdMessage", standard, shellFrame, "تفاصيل الشركة",
     "Company Details", ""},
    {"/platform/company-detail", "MissingCompanyIdMessage", standard, shellFrame, "تفاصيل الشركة",
     "Company Details", ""},
    {"/platform/versions", "AppVersionsManagementScreen", standard, shellFrame, "إدارة التحديثات",
     "App Releases & Versions", ""},
    {"/admin/reports", "AdminReportsScreen", instant, shellFrame, "تقارير التشغيل", "Operational Reports", ""},
    {"/admin/reports/accounting", "AccountingReportsScreen", instant, shellFrame, "تقارير محاسبية",
     "Accounting Reports", ""},
    {"/admin/reports/hr", "AdminHrReportScreen", instant, shellFrame, "تقارير الموارد البشرية", "HR Reports", ""},
    {"/admin/reports/inventory", "AdminInventoryReportScreen", instant, shellFrame, "تقارير المخزون",
     "Inventory Reports", ""},
    {"/admin/hr", "AdminEmployeeListScreen", standard, shellFrame, "إدارة الموظفين", "Human Resources", ""},
    {"/admin/hr/attendance", "AdminAttendanceDashboard", standard, shellFrame, "حضور وانصراف",
     "Attendance & Shifts", ""},
    {"/admin/hr/payroll", "AdminPayrollScreen", standard, shellFrame, "كشوف المرتبات", "Payroll", ""},
    {"/admin/fulfillment/inventory", "AdminInventoryScreen", standard, shellFrame, "مخزون المستودع",
     "Fulfillment Inventory", ""},
    {"/admin/fulfillment/inbound", "AdminInboundReceivingScreen", standard, shellFrame, "استلام المنتجات",
     "Inbound Receiving", ""},
    {"/admin/fulfillment/picking-packing", "AdminPickingPackingScreen", standard, shellFrame, "التجميع والتغليف",
     "Picking & Packing", ""},
    {"/admin/kpi", "ExecutiveKpiScreen", standard, shellFrame, "مؤشرات الإدارة العليا", "Executive KPIs", ""},
    {"/admin/notifications", "AdminNotificationsScreen", standard, shellFrame, "الإشعارات", "Notifications", ""},
    {"/admin/demo-leads", "DemoLeadsScreen", standard, shellFrame, "طلبات العروض التجارية",
     "Enterprise Demo Leads", ""},
    {"/follow-up", "FollowupScreen", standard, shellFrame, "متابعة الفروع", "Branch Follow-Up", ""},
    {"/admin/returns", "ReturnsManagementScreen", standard, shellFrame, "إدارة المرتجعات", "Returns Management",
     ""},
    {"/admin/customer-service-center", "CustomerServiceCenterScreen", instant, shellFrame, "مركز خدمة العملاء",
     "Customer Service Center", ""},
    {"/admin/advanced-operations", "AdvancedOperationsScreen", instant, shellFrame, "التشغيل المتقدم",
     "Advanced Operations", ""},
    {"/admin/ledger", "AccountingLedgerScreen", standard, shellFrame, "المحاسبة المتقدمة", "General Ledger", ""},
    {"/admin/audit-security", "AuditSecurityScreen", standard, shellFrame, "الأمان وسجل التعديلات",
     "Security & Audit Log", ""},
    {"/setup", "CompanySetupScreen", standard, bareFrame, {}, {}, ""},
    {"/admin/company-site?company_id=9&tab=requests", "CompanySiteSettingsScreen", standard, shellFrame,
     "موقع الشركة", "Company Site", R"(companyId: "9"; requestsTab: true)"},
    {"/admin/company-site?tab=Requests", "CompanySiteSettingsScreen", standard, shellFrame, "موقع الشركة",
     "Company Site", "companyId: none; requestsTab: false"},
    {"/admin/whatsapp-settings", "WhatsAppSettingsScreen", standard, shellFrame, "إعدادات واتساب",
     "WhatsApp Settings", ""},
    {"/admin/whatsapp-template-editor?company_id=4&status=delivered&label=Delivered",
     "WhatsAppTemplateEditorScreen", standard, shellFrame, "قالب واتساب: Delivered",
     "WhatsApp Template: Delivered", R"(companyId: "4"; status: "delivered"; label: "Delivered")"},
    {"/admin/whatsapp-template-editor?status=returned", "WhatsAppTemplateEditorScreen", standard, shellFrame,
     "قالب واتساب: returned", "WhatsApp Template: returned", R"(companyId: none; status: "returned"; label: "returned")"},
    {"/admin/whatsapp-template-editor", "WhatsAppTemplateEditorScreen", standard, shellFrame, "قالب واتساب: ",
     "WhatsApp Template: ", R"(companyId: none; status: ""; label: "")"},
    {"/admin/awb-settings", "AwbSettingsScreen", instant, shellFrame, "البوالص والطباعة", "Waybill & Print Setup",
     ""},
    {"/admin/awb-visual-editor", "AwbVisualEditorScreen", standard, shellFrame, "المحرر المرئي للبوليصة",
     "Waybill Visual Designer", ""},
    {"/admin/integrations", "IntegrationsSettingsScreen", instant, shellFrame, "التكاملات والـ API",
     "API & Integrations", ""},
    {"/admin/delivery-policy", "DeliveryPolicyScreen", instant, shellFrame, "سياسات حماية التسليم (OTP & NDR)",
     "Delivery Anti-Fraud Policy", ""},
    {"/integrations/documentation", "DeveloperDocumentationScreen", instant, shellFrame,
     "توثيق المطورين والـ API", "Developer API Documentation", "section: none; embedded: true"},
    {"/admin/integrations/documentation", "DeveloperDocumentationScreen", instant, shellFrame,
     "توثيق المطورين والـ API", "Developer API Documentation", "section: none; embedded: true"},
    {"/admin/runsheet-visual-editor", "RunsheetVisualEditorScreen", standard, shellFrame, "تصميم شيت المندوب",
     "Runsheet Layout Designer", ""},
    {"/admin/courier-map", "CourierLiveMapScreen", standard, shellFrame, "خريطة المناديب الحية",
     "Live Courier Map", ""},
    {"/admin/inquiry", "ShipmentInquiryScreen", standard, shellFrame, "استعلام عن شحنة", "Shipment Inquiry", ""},
    {"/admin/sacks", "SacksScreen", standard, shellFrame, "الشكاير", "Sacks", ""},
    {"/carriers", "CarriersScreen", standard, shellFrame, "شركات الشحن", "Carriers", ""},
    {"/carriers/handover?carrier=bosta&pick=1", "CarrierHandoverScreen", standard, shellFrame,
     "سلم أوردرات لشركة شحن", "Hand orders to a carrier", R"(carrier: "bosta"; pick: true)"},
    {"/carriers/handover?pick=yes", "CarrierHandoverScreen", standard, shellFrame, "سلم أوردرات لشركة شحن",
     "Hand orders to a carrier", "carrier: none; pick: false"},
    {"/carriers/statement?carrier=aramex", "CarrierStatementScreen", standard, shellFrame, "ارفع شيت شركة الشحن",
     "Upload the carrier sheet", R"(carrier: "aramex")"},
    {"/carriers/returns", "CarrierReturnsScreen", standard, shellFrame, "استلام المرتجعات", "Receive returns", ""},
    {"/admin/merchant-pricing", "MerchantPricingScreen", standard, shellFrame, "تسعير التجار", "Merchant Pricing",
     ""},
    {"/admin/merchant-awb-numbering", "MerchantAwbNumberingScreen", standard, shellFrame, "ترقيم بوالص التجار",
     "Merchant AWB Numbering", ""},
    {"/admin/inter-company", "InterCompanyScreen", standard, shellFrame, "ربط شركات الشحن",
     "Carrier Network Exchange", ""},
    {"/bulk-upload", "BulkUploadScreen", standard, shellFrame, "رفع شحنات من Excel", "Bulk Import", ""},
    {"/courier", "CourierDashboardScreen", standard, shellFrame, "توصيلاتي", "My Deliveries", ""},
    {"/courier/sacks", "CourierSacksScreen", standard, bareFrame, {}, {}, ""},
    {"/wallet", "WalletScreen", standard, shellFrame, "محفظتي", "My Wallet", "initialTab: \"wallet\""},
    {"/wallet?tab=Invoices", "WalletScreen", standard, shellFrame, "محفظتي", "My Wallet", "initialTab: \"invoices\""},
    {"/admin-accounting", "AdminAccountingScreen", standard, shellFrame, "الحسابات", "Accounting", ""},
    {"/admin/merchant-settlement", "MerchantSettlementScreen", standard, shellFrame, "تسوية حسابات التجار",
     "Merchant Settlements", ""},
    {"/finance", "FinanceHomeScreen", instant, shellFrame, "المالية والتسويات", "Finance & Settlements", ""},
    {"/finance/custody", "CourierCustodyScreen", instant, shellFrame, "عهدة المناديب", "Courier Cash Custody", ""},
    {"/finance/settlements?state=open", "RunsheetSettlementScreen", instant, shellFrame, "تسويات شيتات التوزيع",
     "Runsheet Settlements", R"(stateFilter: "open")"},
    {"/finance/settlements/31", "RunsheetSettlementDetailScreen", instant, shellFrame, "تفاصيل التسوية",
     "Settlement Details", "runsheetId: 31"},
    {"/finance/settlements/x31", "RunsheetSettlementDetailScreen", instant, shellFrame, "تفاصيل التسوية",
     "Settlement Details", "runsheetId: 0"},
    {"/finance/transactions?type=cod&courier=5&merchant=6&shipment=S-1", "FinanceTransactionsScreen", instant,
     shellFrame, "الحركات المالية", "Financial Transactions",
     R"(type: "cod"; courier: "5"; merchant: "6"; shipment: "S-1")"},
    {"/finance/transactions", "FinanceTransactionsScreen", instant, shellFrame, "الحركات المالية",
     "Financial Transactions", "type: none; courier: none; merchant: none; shipment: none"},
    {"/finance/invoices?state=paid", "MerchantInvoiceListScreen", instant, shellFrame, "فواتير التجار",
     "Merchant Invoices", R"(stateFilter: "paid"; merchantView: false; embedded: false)"},
    {"/finance/invoices/inv-7", "MerchantInvoiceDetailScreen", instant, bareFrame, {}, {},
     R"(invoiceId: "inv-7"; merchantView: false)"},
    {"/feedback?sort=top&status=open", "FeedbackBoardScreen", instant, shellFrame, "الاقتراحات والتصويت",
     "Feature Requests & Voting", R"(query: {sort: "top", status: "open"})"},
    {"/feedback/new", "CreateSuggestionScreen", instant, shellFrame, "إضافة اقتراح جديد",
     "Submit Feature Request", ""},
    {"/feedback/suggestions/s-2", "SuggestionDetailScreen", instant, shellFrame, "تفاصيل الاقتراح",
     "Request Details", R"(suggestionId: "s-2")"},
    {"/feedback/bug-report", "BugReportScreen", instant, shellFrame, "الإبلاغ عن مشكلة تقنية",
     "Report Technical Issue", ""},
    {"/feedback/roadmap", "RoadmapScreen", instant, shellFrame, "خارطة التطوير", "Product Roadmap", ""},
    {"/feedback/changelog", "ChangelogScreen", instant, shellFrame, "سجل التحديثات والإصدارات", "Release Notes",
     ""},
    {"/admin/feedback", "AdminFeedbackScreen", instant, shellFrame, "إدارة الاقتراحات والبلاغات",
     "Feedback & Issue Triage", ""},
};

TEST_F(AppRoutesTest, EveryLocationOpensItsScreenWithFrameTitleKindAndArguments) {
    // The rows run one after another on the same router, so each page is opened on top of the
    // state the row before left behind. The trace names the location, as a failure would otherwise
    // not tell which row it came from.
    for (const RouteCase& expected : routeCases) {
        SCOPED_TRACE(expected.location.toStdString());
        const auto request = open(expected.location);
        // Stops the test at the first row that opens nothing, because the checks after it
        // dereference the request.
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->screen->name(), expected.screen);
        // open() returned only after a new kind was recorded, so the last one belongs to this
        // location.
        EXPECT_EQ(kinds.back(), expected.kind);
        EXPECT_EQ(request->frame, expected.frame);
        // Checked in both directions: a missing title fails, and so does a title on a page that
        // should have none, as with the bare pages in the table.
        ASSERT_EQ(request->title.has_value(), !expected.titleEn.isEmpty());
        if (request->title) {
            // Both languages are compared, including titles made from the location. The template
            // editor uses the label, or else the status: "?status=returned" gives "WhatsApp
            // Template: returned", and with neither the title ends after the colon.
            EXPECT_EQ(titleOf(*request).ar, expected.titleAr);
            EXPECT_EQ(titleOf(*request).en, expected.titleEn);
        }
        // Texts appear in quotes, numbers and flags bare, and absent values as none. A branch tab
        // or a shipment query shows up as its type name alone, so a row proves that one was passed
        // but not what it holds; two tests further down look inside.
        EXPECT_EQ(request->arguments().join("; "), expected.arguments);
        EXPECT_EQ(router.currentLocation(), expected.location);  // no route redirected
    }
}

// The sample locations above open every page of the table.
TEST_F(AppRoutesTest, TheSampleLocationsCoverEveryPage) {
    // Collects matched patterns, not locations, so "/branches/7/shipments" and
    // "/branches/abc/overview" count as the same page.
    QSet<QString> reached;
    for (const RouteCase& row : routeCases) {
        // A row that opens nothing ends the test here, since the router's state would then not
        // stand for a page that was reached.
        ASSERT_TRUE(open(row.location).has_value()) << row.location.toStdString();
        reached.insert(router.currentState().routePath);
    }
    // The table is built a second time just to list its patterns. A page added to the routes
    // without a row in the sample table fails here, which keeps the exact checks above complete.
    for (const QString& page : pagePatterns(appRoutes([](const ScreenRequest&) { return new QWidget; })))
        EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

// Both locations also fit the pattern with an id beside them. Were the order of the routes
// reversed, "/shipments/deleted" would open the details of a shipment called "deleted", and
// "/warehouse/runsheets/create" the details of runsheet 0, as "create" is no number.
TEST_F(AppRoutesTest, FixedSegmentsStandBeforeTheIdSegmentsBesideThem) {
    const struct {
        QString location;
        QString screen;
    } cases[] = {
        {"/shipments/deleted", "DeletedShipmentsScreen"},
        {"/warehouse/runsheets/create", "RunsheetCreationScreen"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.location.toStdString());
        const auto request = open(row.location);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->screen->name(), row.screen);
    }
}

// A single open() covers the redirect as well: the request it returns is the one made for the
// target page. For a branch the id is carried over and the overview tab added, so "/branches/7"
// ends on "/branches/7/overview", with or without a slash at the end.
TEST_F(AppRoutesTest, RouteLevelRedirectsEndOnTheirTarget) {
    const struct {
        QString location;
        QString target;
        QString screen;
    } cases[] = {
        {"/docs", "/developers", "DeveloperDocumentationScreen"},
        {"/integrations", "/admin/integrations", "IntegrationsSettingsScreen"},
        {"/branches/7", "/branches/7/overview", "BranchWorkspaceShell"},
        {"/branches/7/", "/branches/7/overview", "BranchWorkspaceShell"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.location.toStdString());
        const auto request = open(row.location);
        ASSERT_TRUE(request.has_value());
        // The location is checked besides the screen, because a route that opened the same screen
        // under its own path would pass the check of the name.
        EXPECT_EQ(router.currentLocation(), row.target);
        EXPECT_EQ(request->screen->name(), row.screen);
    }
}

// In the sample table a tab is visible only as a type name. This test parses the recorded route
// state again and compares the value: the segment "12" becomes the number 12 and "runsheets" the
// tab of that name.
TEST_F(AppRoutesTest, AKnownBranchTabIsHandedOverAsTheTab) {
    const auto request = open("/branches/12/runsheets");
    ASSERT_TRUE(request.has_value());
    const BranchWorkspaceArguments arguments = branchWorkspaceArguments(request->state);
    EXPECT_EQ(arguments.branchId, 12);
    EXPECT_EQ(arguments.tab, BranchWorkspaceTab::runsheets);
}

// The list of statuses is split at commas. "delivered" is kept, " bogus" is unknown and dropped,
// the second "delivered" is a duplicate and dropped, and "returned" is kept, which leaves two
// statuses in the order of the link. "att=2" sets the minimum of attempts, "un=1" the unassigned
// filter, and the search " cairo " loses its outer spaces.
TEST_F(AppRoutesTest, ShipmentListLinksCarryTheirFilter) {
    const auto request = open("/shipments?s=delivered,%20bogus,delivered,returned&att=2&un=1&q=%20cairo%20");
    ASSERT_TRUE(request.has_value());
    // Without a filter the list page gets no query at all, so its presence is asserted before the
    // next line dereferences it.
    ASSERT_TRUE(shipmentListArguments(request->state).initialQuery.has_value());
    const ShipmentQuery query = *shipmentListArguments(request->state).initialQuery;
    EXPECT_EQ(query.statuses, (QList<ShipmentStatus>{ShipmentStatus::delivered, ShipmentStatus::returned}));
    EXPECT_EQ(query.minAttempts, 2);
    EXPECT_TRUE(query.unassignedOnly);
    EXPECT_EQ(query.search, "cairo");
}

// A text passed along with the navigation wins over the id in the query, so "from-extra" replaces
// "from-query". The number 17 is not a text, so the query counts. An empty text still wins and
// leaves no id, which opens the message about the missing id, as does a number without any id in
// the query.
TEST_F(AppRoutesTest, CompanyDetailPrefersATextCarriedWithTheNavigation) {
    const struct {
        QString location;
        // Handed to the router beside the location, so it does not show in the address.
        QVariant extra;
        QString screen;
        QString arguments;
    } cases[] = {
        {"/platform/company-detail?id=from-query", QVariant("from-extra"), "PlatformCompanyDetailScreen",
         R"(companyId: "from-extra")"},
        {"/platform/company-detail?id=from-query", QVariant(17), "PlatformCompanyDetailScreen",
         R"(companyId: "from-query")"},
        {"/platform/company-detail?id=from-query", QVariant(""), "MissingCompanyIdMessage", ""},
        {"/platform/company-detail", QVariant(17), "MissingCompanyIdMessage", ""},
    };
    for (const auto& row : cases) {
        // Three of the rows share one location, so the trace needs the extra value to tell them
        // apart.
        SCOPED_TRACE(row.location.toStdString() + " extra " + row.extra.toString().toStdString());
        const auto request = open(row.location, row.extra);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->screen->name(), row.screen);
        EXPECT_EQ(request->arguments().join("; "), row.arguments);
        // Frame and title hold for all four rows: the message about a missing id is shown inside
        // the shell under the same title as the details.
        EXPECT_EQ(request->frame, PageFrame::Shell);
        EXPECT_EQ(titleOf(*request).en, "Company Details");
    }
}

// Most of these come close to a known path. "/branches/7/overview/more" and "/shipments/1/2" have
// one segment too many, and "/warehouse/runsheets" lacks the id that would open a runsheet; a
// partial match must not open a page.
TEST_F(AppRoutesTest, UnknownLocationsFindNoRoute) {
    for (const QString location : {"/branches/7/overview/more", "/nowhere", "/warehouse/runsheets", "/shipments/1/2"}) {
        SCOPED_TRACE(location.toStdString());
        EXPECT_FALSE(open(location).has_value());
        // open() also returns nothing when its wait runs out, so the error state is what proves
        // that the router refused the location.
        ASSERT_TRUE(router.currentState().error.has_value());
        // The kind tells an unknown location apart from other failures of the router.
        EXPECT_EQ(router.currentState().error->kind, RouterErrorKind::NotFound);
    }
}

}  // namespace
