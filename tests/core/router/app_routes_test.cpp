/*
 * Sends locations through the real router over appRoutes and checks the screen request that each
 * one produces. The page builder records every request and hands back an empty widget, so no real
 * screen is created. The helper open() navigates, waits until the router reports a page, and
 * returns the recorded request, or nothing when no route was found. One large table serves two
 * tests, for the details of each location and for the coverage of all screens, while the smaller
 * tests look at redirects, typed arguments, carried data and unknown locations.
 */
#include "core/router/app_routes.h"
#include "core/router/screen_request.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/routing/app_router.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <optional>

using namespace tarvo;

namespace {

// Short names for the columns that repeat in each row of the route table.
constexpr PageKind instant = PageKind::Instant;
constexpr PageKind standard = PageKind::Standard;
constexpr PageFrame shellFrame = PageFrame::Shell;
constexpr PageFrame bareFrame = PageFrame::Bare;

// Drives the real router over the route table; every page records the request it was built for.
class AppRoutesTest : public ::testing::Test {
protected:
    // The route table gets a builder that refers to this fixture, so each request the router
    // resolves ends up in the vector below, in order of building.
    AppRoutesTest()
        : router(RouterConfig{.routes = appRoutes([this](const ScreenRequest& request) {
              requests.push_back(request);
              // The router needs some page to show, and the request alone is what gets checked, so
              // a plain widget will do. It has no parent here and is handed to the router.
              return new QWidget;
          })}) {
        // The connection has no context object and lasts as long as the router. Each signal adds
        // one entry, so the length of kinds tells how many page changes were announced, and its
        // last entry belongs to the page now shown.
        QObject::connect(&router, &AppRouter::currentChanged, [this](PageKind kind) { kinds.push_back(kind); });
    }

    // Navigates and waits for the page; the request it was built for.
    std::optional<ScreenRequest> open(const QString& location, const QVariant& extra = {}) {
        // Both counts are taken before navigating, because the vectors keep growing over the whole
        // test. A request or page from an earlier location would otherwise be mistaken for the
        // answer to this one.
        const size_t shown = kinds.size();
        const size_t built = requests.size();
        router.go(location, extra);
        // Waits for an announced page and not for a built one, since a location without a route
        // adds no usable request but still has to end the wait. Running out of time gives the same
        // empty result.
        if (!waitUntil([&] { return kinds.size() > shown; })) return std::nullopt;
        // A page can be announced without a screen having been built, as for an unknown location.
        // Then the last request still belongs to an earlier location and must not be returned.
        if (requests.size() == built || router.currentState().error) return std::nullopt;
        // After a redirect this is the request for the target, as that page is the one built. The
        // caller gets a copy, so later navigation cannot change it.
        return requests.back();
    }

    std::vector<ScreenRequest> requests;
    std::vector<PageKind> kinds;
    // Declared last, so that both vectors exist before the router is given callbacks that fill
    // them, and are still there while it is being destroyed.
    AppRouter router;
};

// One location and all that should come of it. The fields follow the order of the columns in the
// table, which is filled by position, so a field inserted in the middle shifts the values after
// it.
struct RouteCase {
    // May carry a query and a fragment. The current location is later compared with the whole
    // text, so neither may be dropped on the way.
    QString location;
    // Several locations can lead to one screen, such as "/privacy" and "/terms", which differ only
    // in the document argument. The reverse holds too: "/platform/company-detail" opens the detail
    // screen with an id and a message screen when the id is missing or empty.
    Screen screen;
    // Belongs to the route and not to the screen: the merchant invoice list is standard under
    // "/merchant/invoices" but instant under "/finance/invoices".
    PageKind kind;
    // Also a matter of the route: the developer documentation is bare at "/developers" and sits in
    // the shell at "/admin/integrations/documentation", where its embedded argument is true as
    // well. In the table, rows with the shell frame have a title and bare ones have none.
    PageFrame frame;
    // The Arabic literals are plain char text, which QString decodes as UTF-8, so the file has to
    // stay in that encoding.
    QString titleAr;  // empty: no title
    // This field decides whether a title is expected at all. The template editor without
    // parameters still has one: its label is empty, but "WhatsApp Template: " is not. With a
    // status and no label, the status stands in, so "returned" appears both in the title and as
    // the label.
    QString titleEn;
    // Texts appear in quotes, numbers and booleans plain, and an absent value as none. For a
    // branch tab or a shipment query only the type name appears, so their contents need the
    // separate tests further down. The order of the arguments counts, because the joined text is
    // compared as a whole.
    QString arguments;  // ScreenArguments::describe(), joined by "; "
};

// Neighbouring rows pin down how parameters are read. Only submitted=1 means true, while
// submitted=true does not. A bad number gives none for a branch or hub id but 0 for a runsheet id.
// An empty "bucket=" is enough to turn on the queues view. On the dispatch desk a search beats
// view=runsheets, so the two together leave openOnRunsheets false. For the documentation,
// ?section=auth wins over #webhooks, and "tab=Requests" fails because of its capital letter.
const RouteCase routeCases[] = {
    {"/", Screen::LandingPage, standard, bareFrame, {}, {}, ""},
    {"/tracking?awb=AWB-1", Screen::TrackingScreen, standard, bareFrame, {}, {}, R"(awb: "AWB-1"; embedded: false)"},
    {"/tracking", Screen::TrackingScreen, standard, bareFrame, {}, {}, "awb: none; embedded: false"},
    {"/complaint", Screen::ComplaintPortalScreen, standard, bareFrame, {}, {}, ""},
    {"/login", Screen::LoginScreen, standard, bareFrame, {}, {}, ""},
    {"/privacy", Screen::LegalScreen, standard, bareFrame, {}, {}, R"(document: "privacy")"},
    {"/terms", Screen::LegalScreen, standard, bareFrame, {}, {}, R"(document: "terms")"},
    {"/account-deletion", Screen::AccountDeletionScreen, standard, bareFrame, {}, {}, ""},
    {"/reset-password", Screen::ResetPasswordScreen, standard, bareFrame, {}, {}, ""},
    {"/mobile/reset-password/merchant", Screen::ResetPasswordScreen, standard, bareFrame, {}, {}, ""},
    {"/courier-only", Screen::CourierAccessDeniedScreen, standard, bareFrame, {}, {}, ""},
    {"/courier-approval?submitted=1", Screen::CourierApprovalScreen, standard, bareFrame, {}, {}, "submitted: true"},
    {"/courier-approval?submitted=true", Screen::CourierApprovalScreen, standard, bareFrame, {}, {}, "submitted: false"},
    {"/register", Screen::RegisterScreen, standard, bareFrame, {}, {}, ""},
    {"/start-company", Screen::LaravelCompanyRegistrationScreen, standard, bareFrame, {}, {}, ""},
    {"/app-access-denied", Screen::VariantAccessDeniedScreen, standard, bareFrame, {}, {}, ""},
    {"/customer", Screen::CustomerPortalScreen, standard, bareFrame, {}, {}, ""},
    {"/employee", Screen::EmployeeHomeScreen, standard, bareFrame, {}, {}, ""},
    {"/developers", Screen::DeveloperDocumentationScreen, instant, bareFrame, {}, {}, "section: none; embedded: false"},
    {"/developers#webhooks", Screen::DeveloperDocumentationScreen, instant, bareFrame, {}, {},
     R"(section: "webhooks"; embedded: false)"},
    {"/developers?section=auth#webhooks", Screen::DeveloperDocumentationScreen, instant, bareFrame, {}, {},
     R"(section: "auth"; embedded: false)"},
    {"/developers/orders", Screen::DeveloperDocumentationScreen, instant, bareFrame, {}, {},
     R"(section: "orders"; embedded: false)"},
    {"/apps", Screen::AppsDistributionScreen, instant, bareFrame, {}, {}, "flag: false"},
    {"/training", Screen::TrainingLibraryScreen, instant, bareFrame, {}, {}, ""},
    {"/dashboard", Screen::LabAwareDashboard, instant, shellFrame, "نظرة عامة", "Overview", ""},
    {"/labs", Screen::LabsScreen, instant, shellFrame, "مختبر ترفو", "Tarvo Lab", ""},
    {"/zones", Screen::ZoneManagementScreen, standard, shellFrame, "أسعار الشحن والمناطق", "Shipping Zones & Tariffs", ""},
    {"/branches", Screen::BranchDirectoryScreen, instant, shellFrame, "الفروع", "Branches & Hubs", ""},
    {"/branches/7/shipments", Screen::BranchWorkspaceShell, instant, shellFrame, "مساحة عمل الفرع",
     "Branch Workspace", "branchId: 7; tab: tarvo::BranchWorkspaceTab"},
    {"/branches/abc/overview", Screen::BranchWorkspaceShell, instant, shellFrame, "مساحة عمل الفرع",
     "Branch Workspace", "branchId: none; tab: tarvo::BranchWorkspaceTab"},
    {"/branches/7/nothing", Screen::BranchTabNotFoundScreen, instant, shellFrame, "التبويب غير صالح", "Invalid Tab",
     R"(branchId: 7; tab: "nothing")"},
    {"/shipments", Screen::ShipmentManagementScreen, instant, shellFrame, "الشحنات", "Shipments", "initialQuery: none"},
    {"/shipments?q=cairo", Screen::ShipmentManagementScreen, instant, shellFrame, "الشحنات", "Shipments",
     "initialQuery: tarvo::ShipmentQuery"},
    {"/shipments/deleted", Screen::DeletedShipmentsScreen, instant, shellFrame, "محذوفات الشحنات",
     "Archived Shipments", ""},
    {"/shipments/S-42", Screen::ShipmentDetailsScreen, instant, bareFrame, {}, {}, R"(shipmentId: "S-42")"},
    {"/merchant-portal", Screen::MerchantPortalScreen, instant, shellFrame, "بوابة التاجر", "Merchant Portal", ""},
    {"/merchant/returns", Screen::MerchantReturnsScreen, standard, shellFrame, "مرتجعاتي", "My Returns", ""},
    {"/merchant/returns/r9", Screen::MerchantReturnDetailScreen, standard, shellFrame, "تفاصيل المرتجع",
     "Return Details", R"(returnId: "r9")"},
    {"/merchant/invoices", Screen::MerchantInvoiceListScreen, standard, shellFrame, "فواتيري ومستحقاتي",
     "Invoices & Payouts", "stateFilter: none; merchantView: true; embedded: false"},
    {"/merchant/invoices/inv-3", Screen::MerchantInvoiceDetailScreen, standard, bareFrame, {}, {},
     R"(invoiceId: "inv-3"; merchantView: true)"},
    {"/merchant/ecommerce", Screen::EcommerceIntegrationsScreen, standard, shellFrame, "متاجر إلكترونية",
     "E-Commerce Stores", ""},
    {"/merchant/fulfillment/products", Screen::MerchantInventoryScreen, standard, shellFrame, "منتجاتي ومخزوني",
     "Fulfillment Inventory", ""},
    {"/merchant/fulfillment/inbound", Screen::MerchantInboundScreen, standard, shellFrame, "توريد بضاعة للمخزن",
     "Inbound Stock", ""},
    {"/merchant/fulfillment/orders", Screen::MerchantFulfillmentOrdersScreen, standard, shellFrame,
     "طلبات التخزين والتغليف", "Fulfillment Orders", ""},
    {"/create-shipment", Screen::CreateShipmentScreen, standard, shellFrame, "إنشاء شحنة", "Create Shipment", ""},
    {"/warehouse", Screen::WarehouseDashboardScreen, instant, shellFrame, "المخزن", "Warehouse", "queuesView: false"},
    {"/warehouse?bucket=", Screen::WarehouseDashboardScreen, instant, shellFrame, "المخزن", "Warehouse",
     "queuesView: true"},
    {"/warehouse?view=queues", Screen::WarehouseDashboardScreen, instant, shellFrame, "المخزن", "Warehouse",
     "queuesView: true"},
    {"/warehouse?view=list", Screen::WarehouseDashboardScreen, instant, shellFrame, "المخزن", "Warehouse",
     "queuesView: false"},
    {"/warehouse/runsheets/create?hub_id=12", Screen::RunsheetCreationScreen, standard, bareFrame, {}, {}, "hubId: 12"},
    {"/warehouse/runsheets/create?hub_id=x", Screen::RunsheetCreationScreen, standard, bareFrame, {}, {}, "hubId: none"},
    {"/warehouse/runsheets/create", Screen::RunsheetCreationScreen, standard, bareFrame, {}, {}, "hubId: none"},
    {"/warehouse/runsheets/55", Screen::RunsheetDetailsScreen, standard, bareFrame, {}, {}, "runsheetId: 55"},
    {"/warehouse/runsheets/abc", Screen::RunsheetDetailsScreen, standard, bareFrame, {}, {}, "runsheetId: 0"},
    {"/warehouse/courier-returns", Screen::CourierReturnsReceivingScreen, standard, bareFrame, {}, {}, ""},
    {"/warehouse/hubs", Screen::HubListScreen, standard, bareFrame, {}, {}, ""},
    {"/warehouse/couriers", Screen::CourierManagementScreen, standard, bareFrame, {}, {}, ""},
    {"/warehouse/settlement", Screen::CashSettlementScreen, standard, bareFrame, {}, {}, ""},
    {"/admin/dispatch", Screen::DispatchWorkspaceScreen, instant, shellFrame, "مكتب التشغيل والتوزيع",
     "Operations & Dispatch Desk", "initialQuery: none; openOnRunsheets: false"},
    {"/admin/dispatch?view=runsheets", Screen::DispatchWorkspaceScreen, instant, shellFrame, "مكتب التشغيل والتوزيع",
     "Operations & Dispatch Desk", "initialQuery: none; openOnRunsheets: true"},
    {"/admin/dispatch?view=runsheets&q=cairo", Screen::DispatchWorkspaceScreen, instant, shellFrame,
     "مكتب التشغيل والتوزيع", "Operations & Dispatch Desk",
     "initialQuery: tarvo::ShipmentQuery; openOnRunsheets: false"},
    {"/admin/operations-flow", Screen::OperationsFlowScreen, instant, shellFrame, "سير العمليات والتدفقات المالية",
     "Operations & Cash Flow", ""},
    {"/admin/dispatch-targets", Screen::DispatchTargetsScreen, instant, shellFrame, "الفروع والشركات الخارجية",
     "Branches & External Partners", ""},
    {"/admin/complaints", Screen::ComplaintManagementScreen, instant, shellFrame, "التذاكر والشكاوى",
     "Support & Claims", ""},
    {"/admin/complaints/t-8", Screen::ComplaintDetailScreen, instant, shellFrame, "تفاصيل التذكرة", "Ticket Details",
     R"(ticketId: "t-8")"},
    {"/admin/users", Screen::AdminUserManagementScreen, instant, shellFrame, "إدارة المستخدمين", "User Management", ""},
    {"/admin/branches", Screen::BranchManagementScreen, instant, shellFrame, "إدارة الفروع", "Branch Administration",
     ""},
    {"/admin/staff-scope", Screen::StaffScopeTriageScreen, instant, shellFrame, "تصنيف نطاق التشغيل",
     "Staff Scope Assignment", ""},
    {"/admin/sales-commissions", Screen::SalesCommissionScreen, standard, shellFrame, "عمولات المبيعات",
     "Sales Commissions", ""},
    {"/platform/companies", Screen::CompanyManagementScreen, standard, shellFrame, "شركات الشحن", "Carrier Companies",
     ""},
    {"/platform/company-detail?id=c1", Screen::PlatformCompanyDetailScreen, standard, shellFrame, "تفاصيل الشركة",
     "Company Details", R"(companyId: "c1")"},
    {"/platform/company-detail?id=", Screen::MissingCompanyIdMessage, standard, shellFrame, "تفاصيل الشركة",
     "Company Details", ""},
    {"/platform/company-detail", Screen::MissingCompanyIdMessage, standard, shellFrame, "تفاصيل الشركة",
     "Company Details", ""},
    {"/platform/versions", Screen::AppVersionsManagementScreen, standard, shellFrame, "إدارة التحديثات",
     "App Releases & Versions", ""},
    {"/admin/reports", Screen::AdminReportsScreen, instant, shellFrame, "تقارير التشغيل", "Operational Reports", ""},
    {"/admin/reports/accounting", Screen::AccountingReportsScreen, instant, shellFrame, "تقارير محاسبية",
     "Accounting Reports", ""},
    {"/admin/reports/hr", Screen::AdminHrReportScreen, instant, shellFrame, "تقارير الموارد البشرية", "HR Reports", ""},
    {"/admin/reports/inventory", Screen::AdminInventoryReportScreen, instant, shellFrame, "تقارير المخزون",
     "Inventory Reports", ""},
    {"/admin/hr", Screen::AdminEmployeeListScreen, standard, shellFrame, "إدارة الموظفين", "Human Resources", ""},
    {"/admin/hr/attendance", Screen::AdminAttendanceDashboard, standard, shellFrame, "حضور وانصراف",
     "Attendance & Shifts", ""},
    {"/admin/hr/payroll", Screen::AdminPayrollScreen, standard, shellFrame, "كشوف المرتبات", "Payroll", ""},
    {"/admin/fulfillment/inventory", Screen::AdminInventoryScreen, standard, shellFrame, "مخزون المستودع",
     "Fulfillment Inventory", ""},
    {"/admin/fulfillment/inbound", Screen::AdminInboundReceivingScreen, standard, shellFrame, "استلام المنتجات",
     "Inbound Receiving", ""},
    {"/admin/fulfillment/picking-packing", Screen::AdminPickingPackingScreen, standard, shellFrame, "التجميع والتغليف",
     "Picking & Packing", ""},
    {"/admin/kpi", Screen::ExecutiveKpiScreen, standard, shellFrame, "مؤشرات الإدارة العليا", "Executive KPIs", ""},
    {"/admin/notifications", Screen::AdminNotificationsScreen, standard, shellFrame, "الإشعارات", "Notifications", ""},
    {"/admin/demo-leads", Screen::DemoLeadsScreen, standard, shellFrame, "طلبات العروض التجارية",
     "Enterprise Demo Leads", ""},
    {"/follow-up", Screen::FollowupScreen, standard, shellFrame, "متابعة الفروع", "Branch Follow-Up", ""},
    {"/admin/returns", Screen::ReturnsManagementScreen, standard, shellFrame, "إدارة المرتجعات", "Returns Management",
     ""},
    {"/admin/customer-service-center", Screen::CustomerServiceCenterScreen, instant, shellFrame, "مركز خدمة العملاء",
     "Customer Service Center", ""},
    {"/admin/advanced-operations", Screen::AdvancedOperationsScreen, instant, shellFrame, "التشغيل المتقدم",
     "Advanced Operations", ""},
    {"/admin/ledger", Screen::AccountingLedgerScreen, standard, shellFrame, "المحاسبة المتقدمة", "General Ledger", ""},
    {"/admin/audit-security", Screen::AuditSecurityScreen, standard, shellFrame, "الأمان وسجل التعديلات",
     "Security & Audit Log", ""},
    {"/setup", Screen::CompanySetupScreen, standard, bareFrame, {}, {}, ""},
    {"/admin/company-site?company_id=9&tab=requests", Screen::CompanySiteSettingsScreen, standard, shellFrame,
     "موقع الشركة", "Company Site", R"(companyId: "9"; requestsTab: true)"},
    {"/admin/company-site?tab=Requests", Screen::CompanySiteSettingsScreen, standard, shellFrame, "موقع الشركة",
     "Company Site", "companyId: none; requestsTab: false"},
    {"/admin/whatsapp-settings", Screen::WhatsAppSettingsScreen, standard, shellFrame, "إعدادات واتساب",
     "WhatsApp Settings", ""},
    {"/admin/whatsapp-template-editor?company_id=4&status=delivered&label=Delivered",
     Screen::WhatsAppTemplateEditorScreen, standard, shellFrame, "قالب واتساب: Delivered",
     "WhatsApp Template: Delivered", R"(companyId: "4"; status: "delivered"; label: "Delivered")"},
    {"/admin/whatsapp-template-editor?status=returned", Screen::WhatsAppTemplateEditorScreen, standard, shellFrame,
     "قالب واتساب: returned", "WhatsApp Template: returned", R"(companyId: none; status: "returned"; label: "returned")"},
    {"/admin/whatsapp-template-editor", Screen::WhatsAppTemplateEditorScreen, standard, shellFrame, "قالب واتساب: ",
     "WhatsApp Template: ", R"(companyId: none; status: ""; label: "")"},
    {"/admin/awb-settings", Screen::AwbSettingsScreen, instant, shellFrame, "البوالص والطباعة", "Waybill & Print Setup",
     ""},
    {"/admin/awb-visual-editor", Screen::AwbVisualEditorScreen, standard, shellFrame, "المحرر المرئي للبوليصة",
     "Waybill Visual Designer", ""},
    {"/admin/integrations", Screen::IntegrationsSettingsScreen, instant, shellFrame, "التكاملات والـ API",
     "API & Integrations", ""},
    {"/admin/delivery-policy", Screen::DeliveryPolicyScreen, instant, shellFrame, "سياسات حماية التسليم (OTP & NDR)",
     "Delivery Anti-Fraud Policy", ""},
    {"/integrations/documentation", Screen::DeveloperDocumentationScreen, instant, shellFrame,
     "توثيق المطورين والـ API", "Developer API Documentation", "section: none; embedded: true"},
    {"/admin/integrations/documentation", Screen::DeveloperDocumentationScreen, instant, shellFrame,
     "توثيق المطورين والـ API", "Developer API Documentation", "section: none; embedded: true"},
    {"/admin/runsheet-visual-editor", Screen::RunsheetVisualEditorScreen, standard, shellFrame, "تصميم شيت المندوب",
     "Runsheet Layout Designer", ""},
    {"/admin/courier-map", Screen::CourierLiveMapScreen, standard, shellFrame, "خريطة المناديب الحية",
     "Live Courier Map", ""},
    {"/admin/inquiry", Screen::ShipmentInquiryScreen, standard, shellFrame, "استعلام عن شحنة", "Shipment Inquiry", ""},
    {"/admin/sacks", Screen::SacksScreen, standard, shellFrame, "الشكاير", "Sacks", ""},
    {"/carriers", Screen::CarriersScreen, standard, shellFrame, "شركات الشحن", "Carriers", ""},
    {"/carriers/handover?carrier=bosta&pick=1", Screen::CarrierHandoverScreen, standard, shellFrame,
     "سلم أوردرات لشركة شحن", "Hand orders to a carrier", R"(carrier: "bosta"; pick: true)"},
    {"/carriers/handover?pick=yes", Screen::CarrierHandoverScreen, standard, shellFrame, "سلم أوردرات لشركة شحن",
     "Hand orders to a carrier", "carrier: none; pick: false"},
    {"/carriers/statement?carrier=aramex", Screen::CarrierStatementScreen, standard, shellFrame, "ارفع شيت شركة الشحن",
     "Upload the carrier sheet", R"(carrier: "aramex")"},
    {"/carriers/returns", Screen::CarrierReturnsScreen, standard, shellFrame, "استلام المرتجعات", "Receive returns", ""},
    {"/admin/merchant-pricing", Screen::MerchantPricingScreen, standard, shellFrame, "تسعير التجار", "Merchant Pricing",
     ""},
    {"/admin/merchant-awb-numbering", Screen::MerchantAwbNumberingScreen, standard, shellFrame, "ترقيم بوالص التجار",
     "Merchant AWB Numbering", ""},
    {"/admin/inter-company", Screen::InterCompanyScreen, standard, shellFrame, "ربط شركات الشحن",
     "Carrier Network Exchange", ""},
    {"/bulk-upload", Screen::BulkUploadScreen, standard, shellFrame, "رفع شحنات من Excel", "Bulk Import", ""},
    {"/courier", Screen::CourierDashboardScreen, standard, shellFrame, "توصيلاتي", "My Deliveries", ""},
    {"/courier/sacks", Screen::CourierSacksScreen, standard, bareFrame, {}, {}, ""},
    {"/wallet", Screen::WalletScreen, standard, shellFrame, "محفظتي", "My Wallet", ""},
    {"/admin-accounting", Screen::AdminAccountingScreen, standard, shellFrame, "الحسابات", "Accounting", ""},
    {"/admin/merchant-settlement", Screen::MerchantSettlementScreen, standard, shellFrame, "تسوية حسابات التجار",
     "Merchant Settlements", ""},
    {"/finance", Screen::FinanceHomeScreen, instant, shellFrame, "المالية والتسويات", "Finance & Settlements", ""},
    {"/finance/custody", Screen::CourierCustodyScreen, instant, shellFrame, "عهدة المناديب", "Courier Cash Custody", ""},
    {"/finance/settlements?state=open", Screen::RunsheetSettlementScreen, instant, shellFrame, "تسويات شيتات التوزيع",
     "Runsheet Settlements", R"(stateFilter: "open")"},
    {"/finance/settlements/31", Screen::RunsheetSettlementDetailScreen, instant, shellFrame, "تفاصيل التسوية",
     "Settlement Details", "runsheetId: 31"},
    {"/finance/settlements/x31", Screen::RunsheetSettlementDetailScreen, instant, shellFrame, "تفاصيل التسوية",
     "Settlement Details", "runsheetId: 0"},
    {"/finance/transactions?type=cod&courier=5&merchant=6&shipment=S-1", Screen::FinanceTransactionsScreen, instant,
     shellFrame, "الحركات المالية", "Financial Transactions",
     R"(type: "cod"; courier: "5"; merchant: "6"; shipment: "S-1")"},
    {"/finance/transactions", Screen::FinanceTransactionsScreen, instant, shellFrame, "الحركات المالية",
     "Financial Transactions", "type: none; courier: none; merchant: none; shipment: none"},
    {"/finance/invoices?state=paid", Screen::MerchantInvoiceListScreen, instant, shellFrame, "فواتير التجار",
     "Merchant Invoices", R"(stateFilter: "paid"; merchantView: false; embedded: false)"},
    {"/finance/invoices/inv-7", Screen::MerchantInvoiceDetailScreen, instant, bareFrame, {}, {},
     R"(invoiceId: "inv-7"; merchantView: false)"},
    {"/feedback?sort=top&status=open", Screen::FeedbackBoardScreen, instant, shellFrame, "الاقتراحات والتصويت",
     "Feature Requests & Voting", R"(query: {sort: "top", status: "open"})"},
    {"/feedback/new", Screen::CreateSuggestionScreen, instant, shellFrame, "إضافة اقتراح جديد",
     "Submit Feature Request", ""},
    {"/feedback/suggestions/s-2", Screen::SuggestionDetailScreen, instant, shellFrame, "تفاصيل الاقتراح",
     "Request Details", R"(suggestionId: "s-2")"},
    {"/feedback/bug-report", Screen::BugReportScreen, instant, shellFrame, "الإبلاغ عن مشكلة تقنية",
     "Report Technical Issue", ""},
    {"/feedback/roadmap", Screen::RoadmapScreen, instant, shellFrame, "خارطة التطوير", "Product Roadmap", ""},
    {"/feedback/changelog", Screen::ChangelogScreen, instant, shellFrame, "سجل التحديثات والإصدارات", "Release Notes",
     ""},
    {"/admin/feedback", Screen::AdminFeedbackScreen, instant, shellFrame, "إدارة الاقتراحات والبلاغات",
     "Feedback & Issue Triage", ""},
};

TEST_F(AppRoutesTest, EveryLocationOpensItsScreenWithFrameTitleKindAndArguments) {
    // All rows run on one router, so each location is reached from the one before it. Two
    // neighbouring rows may open the same screen and still have to produce a new request each, as
    // the warehouse rows do.
    for (const RouteCase& expected : routeCases) {
        SCOPED_TRACE(expected.location.toStdString());
        const auto request = open(expected.location);
        // Ends the whole test at the first location that opens nothing, because the checks after
        // it look inside the request.
        ASSERT_TRUE(request.has_value());
        // Compared by name, so a failure prints readable screens instead of bare enum values.
        EXPECT_EQ(screenName(request->screen), screenName(expected.screen));
        EXPECT_EQ(kinds.back(), expected.kind);
        EXPECT_EQ(request->frame, expected.frame);
        // Checked before the texts: a missing title where one is expected stops here, and an
        // unexpected one on a bare page is caught too.
        ASSERT_EQ(request->title.has_value(), !expected.titleEn.isEmpty());
        if (request->title) {
            EXPECT_EQ(request->title->ar, expected.titleAr);
            EXPECT_EQ(request->title->en, expected.titleEn);
        }
        EXPECT_EQ(request->arguments.describe().join("; "), expected.arguments);
        // A route that redirected could still open the right screen, so the location itself has to
        // be unchanged, query and fragment included.
        EXPECT_EQ(router.currentLocation(), expected.location);  // no route redirected
    }
}

// The sample locations above open every screen the table knows.
TEST_F(AppRoutesTest, TheSampleLocationsCoverEveryScreen) {
    QSet<QString> reached;
    // Goes by the expected screens of the table and does not navigate. That these locations really
    // open them is left to the test above, and the set absorbs screens that occur in several rows.
    for (const RouteCase& row : routeCases) reached.insert(screenName(row.screen));
// Turns one name from the screen list into a check. The name is made into text, so it has to match
// what screenName returns, and it is printed when no row has that screen.
#define TARVO_EXPECT_REACHED(name) EXPECT_TRUE(reached.contains(#name)) << #name;
    // Expands to one check for each entry in the list, so a screen added there without a row in
    // routeCases makes this test fail.
    TARVO_SCREENS(TARVO_EXPECT_REACHED)
#undef TARVO_EXPECT_REACHED
}

TEST_F(AppRoutesTest, FixedSegmentsStandBeforeTheIdSegmentsBesideThem) {
    // Both locations would also fit the route that takes an id in the same place. If that one were
    // tried first, "/shipments/deleted" would open the details of a shipment called "deleted", and
    // "/warehouse/runsheets/create" a runsheet with the id 0, as any text that is not a number
    // gives there.
    const struct {
        QString location;
        Screen screen;
    } cases[] = {
        {"/shipments/deleted", Screen::DeletedShipmentsScreen},
        {"/warehouse/runsheets/create", Screen::RunsheetCreationScreen},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.location.toStdString());
        const auto request = open(row.location);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(screenName(request->screen), screenName(row.screen));
    }
}

TEST_F(AppRoutesTest, RouteLevelRedirectsEndOnTheirTarget) {
    // The branch link without a tab goes to the overview, with or without a trailing slash, and
    // the id 7 is kept in the target. The other two are fixed aliases.
    const struct {
        QString location;
        QString target;
        Screen screen;
    } cases[] = {
        {"/docs", "/developers", Screen::DeveloperDocumentationScreen},
        {"/integrations", "/admin/integrations", Screen::IntegrationsSettingsScreen},
        {"/branches/7", "/branches/7/overview", Screen::BranchWorkspaceShell},
        {"/branches/7/", "/branches/7/overview", Screen::BranchWorkspaceShell},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.location.toStdString());
        const auto request = open(row.location);
        ASSERT_TRUE(request.has_value());
        // The location must be the target and not the one asked for, so that the address shown and
        // the page agree after the redirect.
        EXPECT_EQ(router.currentLocation(), row.target);
        EXPECT_EQ(screenName(request->screen), screenName(row.screen));
    }
}

TEST_F(AppRoutesTest, AKnownBranchTabIsHandedOverAsTheTab) {
    // In the route table this tab shows up only as a type name, which would look the same for the
    // wrong tab. Here the id and the tab value are taken out and compared themselves.
    const auto request = open("/branches/12/runsheets");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->arguments.value("branchId"), QVariant(12));
    // The segment "runsheets" has been turned into the enum by the route; had the argument stayed
    // a text, value() would not give the expected tab.
    EXPECT_EQ(request->arguments.value("tab").value<BranchWorkspaceTab>(), BranchWorkspaceTab::runsheets);
}

TEST_F(AppRoutesTest, ShipmentListLinksCarryTheirFilter) {
    // The list in "s" splits into "delivered", " bogus", "delivered" and "returned". The unknown
    // word and the repeated one drop out, leaving delivered and returned in the order of their
    // first appearance. "att" becomes the minimum number of attempts, un=1 asks for unassigned
    // shipments only, and the search text " cairo " loses its outer spaces.
    const auto request = open("/shipments?s=delivered,%20bogus,delivered,returned&att=2&un=1&q=%20cairo%20");
    ASSERT_TRUE(request.has_value());
    // A missing or differently typed argument would give a default query here, and the checks on
    // its fields would then fail.
    const auto query = request->arguments.value("initialQuery").value<ShipmentQuery>();
    EXPECT_EQ(query.statuses, (QList<ShipmentStatus>{ShipmentStatus::delivered, ShipmentStatus::returned}));
    EXPECT_EQ(query.minAttempts, 2);
    EXPECT_TRUE(query.unassignedOnly);
    EXPECT_EQ(query.search, "cairo");
}

TEST_F(AppRoutesTest, CompanyDetailPrefersATextCarriedWithTheNavigation) {
    // A text carried with the navigation wins over the id in the query, and an empty one wins as
    // well: it leads to the missing-id message although the query says from-query. A number such
    // as 17 is not a text, so it is passed over and the query decides; without an id there, the
    // message appears.
    const struct {
        QString location;
        QVariant extra;
        Screen screen;
        QString arguments;
    } cases[] = {
        {"/platform/company-detail?id=from-query", QVariant("from-extra"), Screen::PlatformCompanyDetailScreen,
         R"(companyId: "from-extra")"},
        {"/platform/company-detail?id=from-query", QVariant(17), Screen::PlatformCompanyDetailScreen,
         R"(companyId: "from-query")"},
        {"/platform/company-detail?id=from-query", QVariant(""), Screen::MissingCompanyIdMessage, ""},
        {"/platform/company-detail", QVariant(17), Screen::MissingCompanyIdMessage, ""},
    };
    for (const auto& row : cases) {
        // Three rows share a location, so the carried value is added to the trace to tell them
        // apart.
        SCOPED_TRACE(row.location.toStdString() + " extra " + row.extra.toString().toStdString());
        const auto request = open(row.location, row.extra);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(screenName(request->screen), screenName(row.screen));
        EXPECT_EQ(request->arguments.describe().join("; "), row.arguments);
        // The frame and title are the same for the message as for the detail screen, so a missing
        // id leaves the shell around the page unchanged.
        EXPECT_EQ(request->frame, PageFrame::Shell);
        EXPECT_EQ(request->title->en, "Company Details");
    }
}

TEST_F(AppRoutesTest, UnknownLocationsFindNoRoute) {
    // These miss in different ways. Two have one segment too many behind a known route, "/nowhere"
    // matches nothing, and "/warehouse/runsheets" is only the beginning of longer routes, which
    // does not make it a route itself.
    for (const QString location : {"/branches/7/overview/more", "/nowhere", "/warehouse/runsheets", "/shipments/1/2"}) {
        SCOPED_TRACE(location.toStdString());
        EXPECT_FALSE(open(location).has_value());
        // An empty answer from open() could also mean that no page came in time. The error in the
        // router's state shows that the navigation ended, and its kind shows that it ended for
        // want of a route.
        ASSERT_TRUE(router.currentState().error.has_value());
        EXPECT_EQ(router.currentState().error->kind, RouterErrorKind::NotFound);
    }
}

}  // namespace
