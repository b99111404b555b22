#include "core/router/route_arguments.h"
#include "core/router/route_rows.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

constexpr PageKind instant = PageKind::Instant;
constexpr PageKind standard = PageKind::Standard;

// The company id: a text carried with the navigation wins over the query "id".
ScreenRequest companyDetail(const RouteState& state) {
    const TitlePair title{"تفاصيل الشركة", "Company Details"};
    const QString companyId = state.extra.typeId() == QMetaType::QString ? state.extra.toString()
                                                                         : queryText(state, "id").value_or(QString());
    if (companyId.isEmpty()) return shell(Screen::MissingCompanyIdMessage, title);
    return shell(Screen::PlatformCompanyDetailScreen, title, ScreenArguments().add("companyId", companyId));
}

ScreenRequest whatsAppTemplateEditor(const RouteState& state) {
    const QString status = queryText(state, "status").value_or(QString());
    const QString label = queryText(state, "label").value_or(status);
    return shell(Screen::WhatsAppTemplateEditorScreen, {"قالب واتساب: " + label, "WhatsApp Template: " + label},
                 ScreenArguments()
                     .add("companyId", queryArgument(state, "company_id"))
                     .add("status", status)
                     .add("label", label));
}

ScreenRequest embeddedDocumentation(const RouteState&) {
    return shell(Screen::DeveloperDocumentationScreen, {"توثيق المطورين والـ API", "Developer API Documentation"},
                 ScreenArguments().add("section", QVariant()).add("embedded", true));
}

QVariantMap textMap(const QMap<QString, QString>& map) {
    QVariantMap values;
    for (auto it = map.cbegin(); it != map.cend(); ++it) values.insert(it.key(), it.value());
    return values;
}

}  // namespace

std::vector<Route> administrationAndFinanceRoutes(const RouteRows& rows) {
    using enum Screen;
    return {
        rows.fixedPage("/admin/users", instant,
                       shell(AdminUserManagementScreen, {"إدارة المستخدمين", "User Management"})),
        rows.fixedPage("/admin/branches", instant,
                       shell(BranchManagementScreen, {"إدارة الفروع", "Branch Administration"})),
        rows.fixedPage("/admin/staff-scope", instant,
                       shell(StaffScopeTriageScreen, {"تصنيف نطاق التشغيل", "Staff Scope Assignment"})),
        rows.fixedPage("/admin/sales-commissions", standard,
                       shell(SalesCommissionScreen, {"عمولات المبيعات", "Sales Commissions"})),
        rows.fixedPage("/platform/companies", standard,
                       shell(CompanyManagementScreen, {"شركات الشحن", "Carrier Companies"})),
        rows.parsedPage("/platform/company-detail", standard, companyDetail),
        rows.fixedPage("/platform/versions", standard,
                       shell(AppVersionsManagementScreen, {"إدارة التحديثات", "App Releases & Versions"})),
        rows.fixedPage("/admin/reports", instant, shell(AdminReportsScreen, {"تقارير التشغيل", "Operational Reports"})),
        rows.fixedPage("/admin/reports/accounting", instant,
                       shell(AccountingReportsScreen, {"تقارير محاسبية", "Accounting Reports"})),
        rows.fixedPage("/admin/reports/hr", instant,
                       shell(AdminHrReportScreen, {"تقارير الموارد البشرية", "HR Reports"})),
        rows.fixedPage("/admin/reports/inventory", instant,
                       shell(AdminInventoryReportScreen, {"تقارير المخزون", "Inventory Reports"})),
        rows.fixedPage("/admin/hr", standard, shell(AdminEmployeeListScreen, {"إدارة الموظفين", "Human Resources"})),
        rows.fixedPage("/admin/hr/attendance", standard,
                       shell(AdminAttendanceDashboard, {"حضور وانصراف", "Attendance & Shifts"})),
        rows.fixedPage("/admin/hr/payroll", standard, shell(AdminPayrollScreen, {"كشوف المرتبات", "Payroll"})),
        rows.fixedPage("/admin/fulfillment/inventory", standard,
                       shell(AdminInventoryScreen, {"مخزون المستودع", "Fulfillment Inventory"})),
        rows.fixedPage("/admin/fulfillment/inbound", standard,
                       shell(AdminInboundReceivingScreen, {"استلام المنتجات", "Inbound Receiving"})),
        rows.fixedPage("/admin/fulfillment/picking-packing", standard,
                       shell(AdminPickingPackingScreen, {"التجميع والتغليف", "Picking & Packing"})),
        rows.fixedPage("/admin/kpi", standard, shell(ExecutiveKpiScreen, {"مؤشرات الإدارة العليا", "Executive KPIs"})),
        rows.fixedPage("/admin/notifications", standard, shell(AdminNotificationsScreen, {"الإشعارات", "Notifications"})),
        rows.fixedPage("/admin/demo-leads", standard,
                       shell(DemoLeadsScreen, {"طلبات العروض التجارية", "Enterprise Demo Leads"})),
        rows.fixedPage("/follow-up", standard, shell(FollowupScreen, {"متابعة الفروع", "Branch Follow-Up"})),
        rows.fixedPage("/admin/returns", standard,
                       shell(ReturnsManagementScreen, {"إدارة المرتجعات", "Returns Management"})),
        rows.fixedPage("/admin/customer-service-center", instant,
                       shell(CustomerServiceCenterScreen, {"مركز خدمة العملاء", "Customer Service Center"})),
        rows.fixedPage("/admin/advanced-operations", instant,
                       shell(AdvancedOperationsScreen, {"التشغيل المتقدم", "Advanced Operations"})),
        rows.fixedPage("/admin/ledger", standard, shell(AccountingLedgerScreen, {"المحاسبة المتقدمة", "General Ledger"})),
        rows.fixedPage("/admin/audit-security", standard,
                       shell(AuditSecurityScreen, {"الأمان وسجل التعديلات", "Security & Audit Log"})),
        rows.fixedPage("/setup", standard, bare(CompanySetupScreen)),
        rows.parsedPage("/admin/company-site", standard,
                        [](const RouteState& s) {
                            return shell(CompanySiteSettingsScreen, {"موقع الشركة", "Company Site"},
                                         ScreenArguments()
                                             .add("companyId", queryArgument(s, "company_id"))
                                             .add("requestsTab", queryFlag(s, "tab", "requests")));
                        }),
        rows.fixedPage("/admin/whatsapp-settings", standard,
                       shell(WhatsAppSettingsScreen, {"إعدادات واتساب", "WhatsApp Settings"})),
        rows.parsedPage("/admin/whatsapp-template-editor", standard, whatsAppTemplateEditor),
        rows.fixedPage("/admin/awb-settings", instant,
                       shell(AwbSettingsScreen, {"البوالص والطباعة", "Waybill & Print Setup"})),
        rows.fixedPage("/admin/awb-visual-editor", standard,
                       shell(AwbVisualEditorScreen, {"المحرر المرئي للبوليصة", "Waybill Visual Designer"})),
        rows.fixedPage("/admin/integrations", instant,
                       shell(IntegrationsSettingsScreen, {"التكاملات والـ API", "API & Integrations"})),
        rows.fixedPage("/admin/delivery-policy", instant,
                       shell(DeliveryPolicyScreen, {"سياسات حماية التسليم (OTP & NDR)", "Delivery Anti-Fraud Policy"})),
        rows.parsedPage("/integrations/documentation", instant, embeddedDocumentation),
        rows.parsedPage("/admin/integrations/documentation", instant, embeddedDocumentation),
        RouteRows::redirect("/integrations", "/admin/integrations"),
        rows.fixedPage("/admin/runsheet-visual-editor", standard,
                       shell(RunsheetVisualEditorScreen, {"تصميم شيت المندوب", "Runsheet Layout Designer"})),
        rows.fixedPage("/admin/courier-map", standard,
                       shell(CourierLiveMapScreen, {"خريطة المناديب الحية", "Live Courier Map"})),
        rows.fixedPage("/admin/inquiry", standard, shell(ShipmentInquiryScreen, {"استعلام عن شحنة", "Shipment Inquiry"})),
        rows.fixedPage("/admin/sacks", standard, shell(SacksScreen, {"الشكاير", "Sacks"})),
        rows.fixedPage("/carriers", standard, shell(CarriersScreen, {"شركات الشحن", "Carriers"}),
                       {rows.parsedPage("handover", standard,
                                        [](const RouteState& s) {
                                            return shell(CarrierHandoverScreen,
                                                         {"سلم أوردرات لشركة شحن", "Hand orders to a carrier"},
                                                         ScreenArguments()
                                                             .add("carrier", queryArgument(s, "carrier"))
                                                             .add("pick", queryFlag(s, "pick", "1")));
                                        }),
                        rows.parsedPage("statement", standard,
                                        [](const RouteState& s) {
                                            return shell(CarrierStatementScreen,
                                                         {"ارفع شيت شركة الشحن", "Upload the carrier sheet"},
                                                         ScreenArguments().add("carrier", queryArgument(s, "carrier")));
                                        }),
                        rows.fixedPage("returns", standard,
                                       shell(CarrierReturnsScreen, {"استلام المرتجعات", "Receive returns"}))}),
        rows.fixedPage("/admin/merchant-pricing", standard,
                       shell(MerchantPricingScreen, {"تسعير التجار", "Merchant Pricing"})),
        rows.fixedPage("/admin/merchant-awb-numbering", standard,
                       shell(MerchantAwbNumberingScreen, {"ترقيم بوالص التجار", "Merchant AWB Numbering"})),
        rows.fixedPage("/admin/inter-company", standard,
                       shell(InterCompanyScreen, {"ربط شركات الشحن", "Carrier Network Exchange"})),
        rows.fixedPage("/bulk-upload", standard, shell(BulkUploadScreen, {"رفع شحنات من Excel", "Bulk Import"})),
        rows.fixedPage("/courier", standard, shell(CourierDashboardScreen, {"توصيلاتي", "My Deliveries"}),
                       {rows.fixedPage("sacks", standard, bare(CourierSacksScreen))}),
        rows.fixedPage("/wallet", standard, shell(WalletScreen, {"محفظتي", "My Wallet"})),
        rows.fixedPage("/admin-accounting", standard, shell(AdminAccountingScreen, {"الحسابات", "Accounting"})),
        rows.fixedPage("/admin/merchant-settlement", standard,
                       shell(MerchantSettlementScreen, {"تسوية حسابات التجار", "Merchant Settlements"})),
        rows.fixedPage(
            "/finance", instant, shell(FinanceHomeScreen, {"المالية والتسويات", "Finance & Settlements"}),
            {rows.fixedPage("custody", instant, shell(CourierCustodyScreen, {"عهدة المناديب", "Courier Cash Custody"})),
             rows.parsedPage(
                 "settlements", instant,
                 [](const RouteState& s) {
                     return shell(RunsheetSettlementScreen, {"تسويات شيتات التوزيع", "Runsheet Settlements"},
                                  ScreenArguments().add("stateFilter", queryArgument(s, "state")));
                 },
                 {rows.parsedPage(":id", instant,
                                  [](const RouteState& s) {
                                      return shell(RunsheetSettlementDetailScreen, {"تفاصيل التسوية", "Settlement Details"},
                                                   ScreenArguments().add("runsheetId", decimalOr(pathText(s, "id"), 0)));
                                  })}),
             rows.parsedPage("transactions", instant,
                             [](const RouteState& s) {
                                 return shell(FinanceTransactionsScreen, {"الحركات المالية", "Financial Transactions"},
                                              ScreenArguments()
                                                  .add("type", queryArgument(s, "type"))
                                                  .add("courier", queryArgument(s, "courier"))
                                                  .add("merchant", queryArgument(s, "merchant"))
                                                  .add("shipment", queryArgument(s, "shipment")));
                             }),
             rows.parsedPage(
                 "invoices", instant,
                 [](const RouteState& s) {
                     return shell(MerchantInvoiceListScreen, {"فواتير التجار", "Merchant Invoices"},
                                  ScreenArguments()
                                      .add("stateFilter", queryArgument(s, "state"))
                                      .add("merchantView", false)
                                      .add("embedded", false));
                 },
                 {rows.parsedPage(":id", instant, [](const RouteState& s) {
                     return bare(MerchantInvoiceDetailScreen,
                                 ScreenArguments().add("invoiceId", pathText(s, "id")).add("merchantView", false));
                 })})}),
        rows.parsedPage(
            "/feedback", instant,
            [](const RouteState& s) {
                return shell(FeedbackBoardScreen, {"الاقتراحات والتصويت", "Feature Requests & Voting"},
                             ScreenArguments().add("query", textMap(queryMap(s))));
            },
            {rows.fixedPage("new", instant, shell(CreateSuggestionScreen, {"إضافة اقتراح جديد", "Submit Feature Request"})),
             rows.parsedPage("suggestions/:id", instant,
                             [](const RouteState& s) {
                                 return shell(SuggestionDetailScreen, {"تفاصيل الاقتراح", "Request Details"},
                                              ScreenArguments().add("suggestionId", pathText(s, "id")));
                             }),
             rows.fixedPage("bug-report", instant,
                            shell(BugReportScreen, {"الإبلاغ عن مشكلة تقنية", "Report Technical Issue"})),
             rows.fixedPage("roadmap", instant, shell(RoadmapScreen, {"خارطة التطوير", "Product Roadmap"})),
             rows.fixedPage("changelog", instant,
                            shell(ChangelogScreen, {"سجل التحديثات والإصدارات", "Release Notes"}))}),
        rows.fixedPage("/admin/feedback", instant,
                       shell(AdminFeedbackScreen, {"إدارة الاقتراحات والبلاغات", "Feedback & Issue Triage"})),
    };
}

}  // namespace tarvo
