/*
 * Builds the routes of the administration, platform, finance, carrier, courier and feedback pages.
 * Each page row joins a path, one of the two values instant and standard, and a screen request,
 * which is either shell with a title or bare without one. Most requests are fixed when the list is
 * built; two rows instead name a function from the top of the file that picks the request from the
 * route state. Rows may carry child rows, and the caller's RouteRows object turns them all into
 * routes.
 */
#include "core/router/pending_screens.h"
#include "core/router/route_arguments.h"
#include "core/router/route_rows.h"
#include "core/router/route_titles.h"
#include "features/awb_settings/presentation/awb_settings_screens.h"
#include "features/company_setup/presentation/company_setup_screens.h"
#include "features/platform/presentation/platform_screens.h"
#include "features/shipment/presentation/shipment_screens.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// Without a company id the shell shows the message instead of the company's page.
ScreenRequest companyDetail(const RouteState& state) {
    // Built before the check so that the message and the real page carry the same title, and the
    // heading does not depend on whether an id was given.
    const TitlePair title{u"تفاصيل الشركة"_s, u"Company Details"_s};
    // Only the presence of the id is decided here. It is read through platformCompanyId and not
    // picked out of the state by hand, so this check follows that function's idea of where the id
    // comes from.
    if (platformCompanyId(state).isEmpty()) return shell(missingCompanyIdMessage, title);
    // The id itself is not handed on in this call; the request names just the screen and its
    // title.
    return shell(platformCompanyDetailScreen, title);
}

// The title contains a label taken from the route, so it cannot be fixed when the list is built,
// and the row uses chosenPage. For a label "Delivered" the English title reads "WhatsApp Template:
// Delivered"; an empty label would leave the text ending after the colon and space.
ScreenRequest whatsAppTemplateEditor(const RouteState& state) {
    // Read once, so the Arabic and English titles cannot end in different labels.
    const QString label = whatsAppTemplateLabel(state);
    // A title pair takes the Arabic text first and the English second. Both are plain strings, so
    // swapping them would compile and show each language's text in place of the other; the rows
    // below keep the same order.
    return shell(whatsAppTemplateEditorScreen, {u"قالب واتساب: "_s + label, u"WhatsApp Template: "_s + label});
}

// One request serves two rows, "/integrations/documentation" and
// "/admin/integrations/documentation", so a change of screen or title reaches both. The paths
// still differ in access: the second begins with "/admin" and falls under the rule that sends
// merchants away, while the first does not match that rule.
const ScreenRequest embeddedDocumentation =
    shell(developerDocumentationScreen, {u"توثيق المطورين والـ API"_s, u"Developer API Documentation"_s});

}  // namespace

// Rows hold no access rules; those come from the page declarations and are matched by path.
// Changing a path here can therefore move a page out of its rule: "/admin/ledger" falls under the
// merchant rule of "/admin", but "/ledger" would not. "/admin-accounting" is matched as well,
// because that rule tests how the location begins and not whole path segments. When a path
// changes, check the declarations and the redirect that name it too.
std::vector<Route> administrationAndFinanceRoutes(const RouteRows& rows) {
    // Top-level paths start with a slash, while child paths are relative and continue their
    // parent's: "/finance", "settlements" and ":id" make "/finance/settlements/:id", so
    // "/finance/settlements/42" opens the settlement detail with 42 as its id. A child may span
    // two segments, as "suggestions/:id" does under "/feedback". The "/admin/reports/..." and
    // "/admin/hr/..." rows are siblings with full paths, not children, so moving one under a
    // parent means shortening its path. "/integrations" has no screen and only leads to
    // "/admin/integrations"; its documentation page is a row of its own.
    return {
        rows.page(u"/admin/users"_s, instant,
                  shell(adminUserManagementScreen, {u"إدارة المستخدمين"_s, u"User Management"_s})),
        rows.page(u"/admin/branches"_s, instant,
                  shell(branchManagementScreen, {u"إدارة الفروع"_s, u"Branch Administration"_s})),
        rows.page(u"/admin/staff-scope"_s, instant,
                  shell(staffScopeTriageScreen, {u"تصنيف نطاق التشغيل"_s, u"Staff Scope Assignment"_s})),
        rows.page(u"/admin/sales-commissions"_s, standard,
                  shell(salesCommissionScreen, {u"عمولات المبيعات"_s, u"Sales Commissions"_s})),
        rows.page(u"/platform/companies"_s, standard,
                  shell(companyManagementScreen, {u"شركات الشحن"_s, u"Carrier Companies"_s})),
        rows.chosenPage(u"/platform/company-detail"_s, standard, companyDetail),
        rows.page(u"/platform/versions"_s, standard,
                  shell(appVersionsManagementScreen, {u"إدارة التحديثات"_s, u"App Releases & Versions"_s})),
        rows.page(u"/admin/reports"_s, instant,
                  shell(adminReportsScreen, {u"تقارير التشغيل"_s, u"Operational Reports"_s})),
        rows.page(u"/admin/reports/accounting"_s, instant,
                  shell(accountingReportsScreen, {u"تقارير محاسبية"_s, u"Accounting Reports"_s})),
        rows.page(u"/admin/reports/hr"_s, instant,
                  shell(adminHrReportScreen, {u"تقارير الموارد البشرية"_s, u"HR Reports"_s})),
        rows.page(u"/admin/reports/inventory"_s, instant,
                  shell(adminInventoryReportScreen, {u"تقارير المخزون"_s, u"Inventory Reports"_s})),
        rows.page(u"/admin/hr"_s, standard,
                  shell(adminEmployeeListScreen, {u"إدارة الموظفين"_s, u"Human Resources"_s})),
        rows.page(u"/admin/hr/attendance"_s, standard,
                  shell(adminAttendanceDashboard, {u"حضور وانصراف"_s, u"Attendance & Shifts"_s})),
        rows.page(u"/admin/hr/payroll"_s, standard, shell(adminPayrollScreen, {u"كشوف المرتبات"_s, u"Payroll"_s})),
        rows.page(u"/admin/fulfillment/inventory"_s, standard,
                  shell(adminInventoryScreen, {u"مخزون المستودع"_s, u"Fulfillment Inventory"_s})),
        rows.page(u"/admin/fulfillment/inbound"_s, standard,
                  shell(adminInboundReceivingScreen, {u"استلام المنتجات"_s, u"Inbound Receiving"_s})),
        rows.page(u"/admin/fulfillment/picking-packing"_s, standard,
                  shell(adminPickingPackingScreen, {u"التجميع والتغليف"_s, u"Picking & Packing"_s})),
        rows.page(u"/admin/kpi"_s, standard,
                  shell(executiveKpiScreen, {u"مؤشرات الإدارة العليا"_s, u"Executive KPIs"_s})),
        rows.page(u"/admin/notifications"_s, standard,
                  shell(adminNotificationsScreen, {u"الإشعارات"_s, u"Notifications"_s})),
        rows.page(u"/admin/demo-leads"_s, standard,
                  shell(demoLeadsScreen, {u"طلبات العروض التجارية"_s, u"Enterprise Demo Leads"_s})),
        rows.page(u"/follow-up"_s, standard, shell(followupScreen, {u"متابعة الفروع"_s, u"Branch Follow-Up"_s})),
        rows.page(u"/admin/returns"_s, standard,
                  shell(returnsManagementScreen, {u"إدارة المرتجعات"_s, u"Returns Management"_s})),
        rows.page(u"/admin/customer-service-center"_s, instant,
                  shell(customerServiceCenterScreen, {u"مركز خدمة العملاء"_s, u"Customer Service Center"_s})),
        rows.page(u"/admin/advanced-operations"_s, instant,
                  shell(advancedOperationsScreen, {u"التشغيل المتقدم"_s, u"Advanced Operations"_s})),
        rows.page(u"/admin/ledger"_s, standard,
                  shell(accountingLedgerScreen, {u"المحاسبة المتقدمة"_s, u"General Ledger"_s})),
        rows.page(u"/admin/audit-security"_s, standard,
                  shell(auditSecurityScreen, {u"الأمان وسجل التعديلات"_s, u"Security & Audit Log"_s})),
        rows.page(u"/setup"_s, standard, bare(companySetupScreen)),
        rows.page(u"/admin/company-site"_s, standard,
                  shell(companySiteSettingsScreen, {u"موقع الشركة"_s, u"Company Site"_s})),
        rows.page(u"/admin/whatsapp-settings"_s, standard,
                  shell(whatsAppSettingsScreen, {u"إعدادات واتساب"_s, u"WhatsApp Settings"_s})),
        rows.chosenPage(u"/admin/whatsapp-template-editor"_s, standard, whatsAppTemplateEditor),
        rows.page(u"/admin/awb-settings"_s, instant,
                  shell(awbSettingsScreen, {u"البوالص والطباعة"_s, u"Waybill & Print Setup"_s})),
        rows.page(u"/admin/awb-visual-editor"_s, standard,
                  shell(awbVisualEditorScreen, {u"المحرر المرئي للبوليصة"_s, u"Waybill Visual Designer"_s})),
        rows.page(u"/admin/integrations"_s, instant,
                  shell(integrationsSettingsScreen, {u"التكاملات والـ API"_s, u"API & Integrations"_s})),
        rows.page(
            u"/admin/delivery-policy"_s, instant,
            shell(deliveryPolicyScreen, {u"سياسات حماية التسليم (OTP & NDR)"_s, u"Delivery Anti-Fraud Policy"_s})),
        rows.page(u"/integrations/documentation"_s, instant, embeddedDocumentation),
        rows.page(u"/admin/integrations/documentation"_s, instant, embeddedDocumentation),
        RouteRows::redirect(u"/integrations"_s, u"/admin/integrations"_s),
        rows.page(u"/admin/runsheet-visual-editor"_s, standard,
                  shell(runsheetVisualEditorScreen, {u"تصميم شيت المندوب"_s, u"Runsheet Layout Designer"_s})),
        rows.page(u"/admin/courier-map"_s, standard,
                  shell(courierLiveMapScreen, {u"خريطة المناديب الحية"_s, u"Live Courier Map"_s})),
        rows.page(u"/admin/inquiry"_s, standard,
                  shell(shipmentInquiryScreen, {u"استعلام عن شحنة"_s, u"Shipment Inquiry"_s})),
        rows.page(u"/admin/sacks"_s, standard, shell(sacksScreen, {u"الشكاير"_s, u"Sacks"_s})),
        rows.page(u"/carriers"_s, standard, shell(carriersScreen, {u"شركات الشحن"_s, u"Carriers"_s}),
                  {rows.page(u"handover"_s, standard,
                             shell(carrierHandoverScreen, {u"سلم أوردرات لشركة شحن"_s, u"Hand orders to a carrier"_s})),
                   rows.page(u"statement"_s, standard,
                             shell(carrierStatementScreen, {u"ارفع شيت شركة الشحن"_s, u"Upload the carrier sheet"_s})),
                   rows.page(u"returns"_s, standard,
                             shell(carrierReturnsScreen, {u"استلام المرتجعات"_s, u"Receive returns"_s}))}),
        rows.page(u"/admin/merchant-pricing"_s, standard,
                  shell(merchantPricingScreen, {u"تسعير التجار"_s, u"Merchant Pricing"_s})),
        rows.page(u"/admin/merchant-awb-numbering"_s, standard,
                  shell(merchantAwbNumberingScreen, {u"ترقيم بوالص التجار"_s, u"Merchant AWB Numbering"_s})),
        rows.page(u"/admin/inter-company"_s, standard,
                  shell(interCompanyScreen, {u"ربط شركات الشحن"_s, u"Carrier Network Exchange"_s})),
        rows.page(u"/bulk-upload"_s, standard, shell(bulkUploadScreen, {u"رفع شحنات من Excel"_s, u"Bulk Import"_s})),
        rows.page(u"/courier"_s, standard, shell(courierDashboardScreen, {u"توصيلاتي"_s, u"My Deliveries"_s}),
                  {rows.page(u"sacks"_s, standard, bare(courierSacksScreen))}),
        rows.page(u"/wallet"_s, standard, shell(walletScreen, walletTitleProvider)),
        rows.page(u"/admin-accounting"_s, standard, shell(adminAccountingScreen, {u"الحسابات"_s, u"Accounting"_s})),
        rows.page(u"/admin/merchant-settlement"_s, standard,
                  shell(merchantSettlementScreen, {u"تسوية حسابات التجار"_s, u"Merchant Settlements"_s})),
        rows.page("/finance", instant, shell(financeHomeScreen, {u"المالية والتسويات"_s, u"Finance & Settlements"_s}),
                  {rows.page(u"custody"_s, instant,
                             shell(courierCustodyScreen, {u"عهدة المناديب"_s, u"Courier Cash Custody"_s})),
                   rows.page(u"settlements"_s, instant,
                             shell(runsheetSettlementScreen, {u"تسويات شيتات التوزيع"_s, u"Runsheet Settlements"_s}),
                             {rows.page(u":id"_s, instant,
                                        shell(runsheetSettlementDetailScreen,
                                              {u"تفاصيل التسوية"_s, u"Settlement Details"_s}))}),
                   rows.page(u"transactions"_s, instant,
                             shell(financeTransactionsScreen, {u"الحركات المالية"_s, u"Financial Transactions"_s})),
                   rows.page(u"invoices"_s, instant,
                             shell(merchantInvoiceListScreen, {u"فواتير التجار"_s, u"Merchant Invoices"_s}),
                             {rows.page(u":id"_s, instant, bare(merchantInvoiceDetailScreen))})}),
        rows.page(u"/feedback"_s, instant,
                  shell(feedbackBoardScreen, {u"الاقتراحات والتصويت"_s, u"Feature Requests & Voting"_s}),
                  {rows.page(u"new"_s, instant,
                             shell(createSuggestionScreen, {u"إضافة اقتراح جديد"_s, u"Submit Feature Request"_s})),
                   rows.page(u"suggestions/:id"_s, instant,
                             shell(suggestionDetailScreen, {u"تفاصيل الاقتراح"_s, u"Request Details"_s})),
                   rows.page(u"bug-report"_s, instant,
                             shell(bugReportScreen, {u"الإبلاغ عن مشكلة تقنية"_s, u"Report Technical Issue"_s})),
                   rows.page(u"roadmap"_s, instant, shell(roadmapScreen, {u"خارطة التطوير"_s, u"Product Roadmap"_s})),
                   rows.page(u"changelog"_s, instant,
                             shell(changelogScreen, {u"سجل التحديثات والإصدارات"_s, u"Release Notes"_s}))}),
        rows.page(u"/admin/feedback"_s, instant,
                  shell(adminFeedbackScreen, {u"إدارة الاقتراحات والبلاغات"_s, u"Feedback & Issue Triage"_s})),
    };
}

}  // namespace tarvo
