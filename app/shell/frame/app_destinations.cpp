/*
 * Builds the table of places a user can jump to, and answers which rows a role sees, which of them
 * match a search and in what order the palette lists them. Rows take paths, and often titles and
 * icons, from the feature pages. A palette query goes through searchAppDestinations, which narrows
 * destinationsForRole by text; paletteResults then splits the matches in two and puts the rows of
 * quickLookupActions between them. Query and row text are both folded by normalizeAppSearch before
 * they are compared, so a change to the folding must reach both sides.
 */
#include "shell/frame/app_destinations.h"

#include "core/router/app_page.h"
#include "core/router/mvp_scope.h"
#include "core/router/page_routes.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/awb_settings/presentation/awb_settings_pages.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/company_site/presentation/company_site_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/courier_tracking/presentation/courier_tracking_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/developer_portal/presentation/developer_portal_pages.h"
#include "features/ecommerce/presentation/ecommerce_pages.h"
#include "features/feedback/presentation/feedback_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/fulfillment/presentation/fulfillment_pages.h"
#include "features/hr/presentation/hr_pages.h"
#include "features/labs/presentation/labs_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/platform/presentation/platform_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

#include <QtCore/QRegularExpression>
#include <algorithm>

namespace tarvo {

namespace {

using PaletteRole = UserRole;

// Role lists are exact: no role inherits from another, so a platform owner or an admin sees a row
// when its list names them, and merchant-only rows stay hidden from both. This list also decides
// in quickLookupActions who gets the staff lookups, so a change here reaches further than the
// table.
const QList<UserRole> paletteFiveStaff{PaletteRole::platformOwner, PaletteRole::admin, PaletteRole::operation, PaletteRole::hubManager, PaletteRole::customerService};
const QList<UserRole> paletteStaffAndMerchant{PaletteRole::platformOwner, PaletteRole::admin, PaletteRole::operation, PaletteRole::hubManager, PaletteRole::customerService, PaletteRole::merchant};
const QList<UserRole> paletteFourStaff{PaletteRole::platformOwner, PaletteRole::admin, PaletteRole::operation, PaletteRole::hubManager};
// paletteFourStaff without the hub manager, who therefore does not see rows such as zones,
// merchant pricing, print templates and reports.
const QList<UserRole> paletteThreeStaff{PaletteRole::platformOwner, PaletteRole::admin, PaletteRole::operation};
// Unlike paletteStaffAndMerchant, it leaves out the hub manager and customer service: those two
// are offered the shipments row, but not the rows that create or import shipments.
const QList<UserRole> paletteStaffOrMerchant{PaletteRole::platformOwner, PaletteRole::admin, PaletteRole::operation, PaletteRole::merchant};
const QList<UserRole> paletteOwnerAdmin{PaletteRole::platformOwner, PaletteRole::admin};
// Apart from paletteEveryRole, this is the list that names the finance role. It brings that role
// the merchant settlements and the ledger, while the accounting row uses paletteOwnerAdmin and
// stays hidden from it.
const QList<UserRole> paletteFinanceRoles{PaletteRole::platformOwner, PaletteRole::admin, PaletteRole::finance};
const QList<UserRole> paletteOwnerOnly{PaletteRole::platformOwner};
const QList<UserRole> paletteMerchantOnly{PaletteRole::merchant};
// Couriers and employees are named in no other list, so the rows marked with it are all they can
// see: suggestions, screen size, bug report, roadmap and changelog. The roles are written out by
// hand, so a new UserRole sees nothing until it is added to the lists.
const QList<UserRole> paletteEveryRole{PaletteRole::platformOwner, PaletteRole::merchant,        PaletteRole::courier, PaletteRole::admin,   PaletteRole::operation,
                               PaletteRole::hubManager,    PaletteRole::customerService, PaletteRole::finance, PaletteRole::employee};

// Written in the order of the table: page, section, label, roles, icon, description, keywords.
AppDestination destinationRow(const AppPage& page, const TitlePair& section, const TitlePair& label,
                              const QList<UserRole>& roles, const QString& icon, const TitlePair& description,
                              QStringList keywords) {
    // The page's own title and menu label stay searchable even where the row is labelled
    // differently. Empty and repeated texts are dropped: a menu label equal to the title in both
    // languages leaves two names instead of four. The row's own label may be repeated here, which
    // does no harm, since the names are just tested for a match.
    QStringList otherNames;
    for (const TitlePair& name : {page.title(), page.menuLabel()})
        for (const QString& text : {name.ar, name.en})
            if (!text.isEmpty() && !otherNames.contains(text)) otherNames << text;
    // The values fill the fields by position: label, description and section in Arabic, the same
    // three in English, then route, icon, roles, keywords and other names. Two swapped texts would
    // still compile, so a change in the order of the fields has to be made here, in the screen
    // size row and in quickLookupActions together.
    return {label.ar,   description.ar, section.ar, label.en,           description.en,
            section.en, page.path,      icon,       roles,    std::move(keywords), std::move(otherNames)};
}

// The order of the rows is the order users see: the role filter and the search keep it, and
// paletteResults keeps it inside each of its two groups. A row may carry a label of its own in
// place of the page's title; searches still find it by the title through otherNames.
QList<AppDestination> buildDestinationTable() {
    // Sections shared by several rows; one used by a single row, such as Reports or Platform, is
    // written in that row. Rows of a section are not always neighbours: the delivery policy
    // belongs to Settings but follows the Administration rows, so grouping by section must not
    // rely on adjacent rows.
    const TitlePair home{u"الرئيسية"_s, u"Home"_s};
    const TitlePair ship{u"الشحنات"_s, u"Shipments"_s};
    const TitlePair cs{u"خدمة العملاء"_s, u"Customer Service"_s};
    const TitlePair ops{u"التشغيل"_s, u"Operations"_s};
    const TitlePair set{u"الإعدادات"_s, u"Settings"_s};
    const TitlePair fin{u"المالية"_s, u"Finance"_s};
    const TitlePair adm{u"الإدارة"_s, u"Administration"_s};
    const TitlePair ful{u"التخزين والتغليف"_s, u"Fulfillment"_s};
    const TitlePair fb{u"الاقتراحات والتطوير"_s, u"Product Feedback"_s};
    // The screen size row is written out in full because it has no AppPage for destinationRow to
    // read. Its route is displayScaleDestination in place of a page path, its otherNames stay
    // empty, and it passes through isVisibleFor like the others.
    return {
        destinationRow(
            dashboardPage, home, {u"لوحة التحكم"_s, u"Operations Dashboard"_s}, paletteFiveStaff, dashboardPage.icon,
            {u"ملخص اليوم، التنبيهات ومؤشرات التشغيل"_s, u"Daily summary, operational alerts, and live KPIs"_s},
            {u"الرئيسية"_s, u"اليوم"_s, u"ملخص"_s, u"تنبيهات"_s, u"dashboard"_s, u"home"_s, u"kpi"_s}),
        destinationRow(branchDirectoryPage, {u"الفروع والفريق"_s, u"Branches & Team"_s}, branchDirectoryPage.title(),
                       paletteFourStaff, u"storefront_rounded"_s,
                       {u"دليل الفروع ومساحات العمل التشغيلية"_s, u"Branch directory and hub operational workspaces"_s},
                       {u"فروع"_s, u"فرع"_s, u"branches"_s, u"branch"_s, u"hub"_s, u"مستودع"_s, u"مقر"_s}),
        destinationRow(shipmentsPage, ship, {u"إدارة الشحنات"_s, u"Shipments Management"_s}, paletteStaffAndMerchant,
                       u"inventory_2_rounded"_s,
                       {u"بحث، تصفية وتحديث الشحنات"_s, u"Search, filter, update, and print waybills"_s},
                       {u"بوليصة"_s, u"تتبع"_s, u"awb"_s, u"شحنة"_s, u"shipments"_s, u"waybill"_s, u"tracking"_s}),
        destinationRow(
            createShipmentPage, ship, createShipmentPage.title(), paletteStaffOrMerchant, createShipmentPage.icon,
            {u"تسجيل شحنة جديدة وبيانات المستلم"_s, u"Register a new waybill and consignee details"_s},
            {u"جديدة"_s, u"إضافة"_s, u"عميل"_s, u"بوليصة"_s, u"new"_s, u"create"_s, u"shipment"_s, u"awb"_s}),
        destinationRow(bulkUploadPage, ship, {u"رفع شحنات بالجملة"_s, u"Bulk Shipment Import"_s},
                       paletteStaffOrMerchant, bulkUploadPage.icon,
                       {u"استيراد ملف الشحنات ومراجعة أخطائه"_s,
                        u"Import Excel/CSV manifests and validate rows before creation"_s},
                       {u"excel"_s, u"csv"_s, u"اكسل"_s, u"ملف"_s, u"استيراد"_s, u"جملة"_s, u"bulk"_s, u"import"_s}),
        destinationRow(
            shipmentInquiryPage, cs, {u"استعلام سريع عن شحنة"_s, u"Quick Shipment Inquiry"_s}, paletteFiveStaff,
            shipmentInquiryPage.icon,
            {u"فتح سجل شحنة باستخدام رقم البوليصة"_s, u"Look up any shipment record by AWB, phone, or consignee"_s},
            {u"تتبع"_s, u"عميل"_s, u"awb"_s, u"بوليصة"_s, u"inquiry"_s, u"lookup"_s, u"search"_s}),
        destinationRow(customerServiceCenterPage, cs, customerServiceCenterPage.title(), paletteFiveStaff,
                       customerServiceCenterPage.icon,
                       {u"طلبات العملاء ومحاولات التسليم والمتابعة"_s,
                        u"Consignee requests, delivery exceptions, and follow-up queues"_s},
                       {u"شكوى"_s, u"تأجيل"_s, u"عنوان"_s, u"محاولة"_s, u"عميل"_s, u"support"_s, u"cs"_s, u"queue"_s}),
        destinationRow(
            complaintsPage, cs, {u"الشكاوى"_s, u"Support Tickets & Claims"_s}, paletteFiveStaff,
            u"report_problem_rounded"_s,
            {u"مراجعة الشكاوى والرد عليها"_s, u"Review, assign, and resolve customer and merchant tickets"_s},
            {u"شكوى"_s, u"عميل"_s, u"مشكلة"_s, u"complaints"_s, u"tickets"_s, u"claims"_s}),
        destinationRow(
            operationsFlowPage, ops, {u"سير العمليات"_s, u"Operations Pipeline"_s}, paletteFourStaff,
            operationsFlowPage.icon,
            {u"رؤية مرحلة كل شحنة وما يحتاج تدخلا"_s, u"End-to-end shipment lifecycle and bottleneck monitoring"_s},
            {u"دورة"_s, u"مراحل"_s, u"متوقف"_s, u"workflow"_s, u"pipeline"_s, u"flow"_s}),
        destinationRow(
            warehousePage, ops, {u"الاستلام والمخزن"_s, u"Hub Receiving & Warehouse"_s}, paletteFourStaff,
            warehousePage.icon,
            {u"استلام الشحنات من التجار وتجهيزها للتوزيع"_s, u"First-mile intake, barcode scanning, and hub sorting"_s},
            {u"مخزن"_s, u"استلام"_s, u"تاجر"_s, u"باركود"_s, u"warehouse"_s, u"hub"_s, u"scan"_s}),
        destinationRow(
            dispatchPage, ops, {u"تعيين المناديب"_s, u"Courier Dispatch"_s}, paletteFourStaff, dispatchPage.icon,
            {u"إنشاء شيتات التوزيع وتسليم عهدة المندوب"_s, u"Build delivery runsheets and assign couriers"_s},
            {u"مندوب"_s, u"شيت"_s, u"توزيع"_s, u"runsheet"_s, u"dispatch"_s, u"courier"_s}),
        destinationRow(
            courierMapPage, ops, {u"خريطة المناديب"_s, u"Live Courier Map"_s}, paletteFiveStaff, courierMapPage.icon,
            {u"متابعة مواقع المناديب وحالة الحركة"_s, u"Real-time GPS fleet positions and route telemetry"_s},
            {u"موقع"_s, u"مندوب"_s, u"خريطة"_s, u"gps"_s, u"map"_s, u"live"_s, u"fleet"_s}),
        destinationRow(
            returnsManagementPage, ops, returnsManagementPage.title(), paletteFiveStaff, returnsManagementPage.icon,
            {u"استلام وتتبع وتسليم مرتجعات التجار"_s, u"Reverse logistics intake, inspection, and merchant handover"_s},
            {u"مرتجع"_s, u"راجع"_s, u"رفض"_s, u"تاجر"_s, u"returns"_s, u"rto"_s}),
        destinationRow(
            cashSettlementPage, ops, {u"تقفيل عهدة المندوب"_s, u"Courier Cash Handover"_s}, paletteFourStaff,
            cashSettlementPage.icon,
            {u"مراجعة التحصيل والمرتجعات وإغلاق الشيت"_s,
             u"Reconcile COD cash collections, returns, and close runsheets"_s},
            {u"تقفيل"_s, u"عهدة"_s, u"مندوب"_s, u"كاش"_s, u"تحصيل"_s, u"settlement"_s, u"custody"_s, u"cod"_s}),
        destinationRow(
            zonesPage, set, zonesPage.title(), paletteThreeStaff, zonesPage.icon,
            {u"إدارة مناطق التغطية وقواعد التسعير"_s, u"Configure service regions, cities, and base delivery rates"_s},
            {u"سعر"_s, u"محافظة"_s, u"منطقة"_s, u"تغطية"_s, u"zones"_s, u"rates"_s, u"pricing"_s, u"cities"_s}),
        destinationRow(merchantPricingPage, set, {u"تسعير التجار"_s, u"Merchant Custom Pricing"_s}, paletteThreeStaff,
                       merchantPricingPage.icon,
                       {u"قواعد أسعار خاصة لكل تاجر"_s, u"Merchant-specific rate cards and SLA fee overrides"_s},
                       {u"سعر"_s, u"تاجر"_s, u"خصم"_s, u"merchant"_s, u"pricing"_s, u"tariff"_s}),
        destinationRow(
            companySitePage, set, companySitePage.title(), paletteOwnerAdmin, companySitePage.icon,
            {u"صفحة شركتك العامة وطلبات انضمام التجار"_s, u"Your public company page and merchant join requests"_s},
            {u"موقع"_s, u"صفحة"_s, u"دومين"_s, u"شعار"_s, u"انضمام"_s, u"site"_s, u"domain"_s, u"logo"_s}),
        destinationRow(
            awbSettingsPage, set, {u"البوالص والطباعة"_s, u"Waybills & Print Templates"_s}, paletteThreeStaff,
            awbSettingsPage.icon,
            {u"قالب البوليصة وإعدادات الطباعة"_s, u"Customize AWB thermal/A4 layouts and barcode preferences"_s},
            {u"طباعة"_s, u"بوليصة"_s, u"awb"_s, u"قالب"_s, u"print"_s, u"label"_s, u"waybill"_s}),
        destinationRow(
            whatsAppSettingsPage, set, {u"واتساب"_s, u"WhatsApp Automation"_s}, paletteThreeStaff,
            whatsAppSettingsPage.icon,
            {u"ربط واتساب وإعداد الرسائل الآلية"_s, u"Connect WhatsApp gateway and automated status notifications"_s},
            {u"رسائل"_s, u"عميل"_s, u"تنبيه"_s, u"whatsapp"_s, u"messages"_s}),
        destinationRow(
            integrationsSettingsPage, set, integrationsSettingsPage.menuLabel(), paletteThreeStaff,
            integrationsSettingsPage.icon,
            {u"مفاتيح الربط والويبهوك وسجل الاستدعاءات"_s, u"API keys, webhook endpoints, and delivery logs"_s},
            {u"api"_s, u"webhook"_s, u"تكامل"_s, u"مفتاح"_s, u"ربط"_s, u"partner"_s, u"integrations"_s}),
        destinationRow(integrationsDocumentationPage, set,
                       {u"توثيق المطورين (Documentation)"_s, u"Developer API Documentation"_s}, paletteThreeStaff,
                       u"menu_book_rounded"_s,
                       {u"دليل تكامل Partner API ومواصفة OpenAPI ومجموعة Postman"_s,
                        u"Partner REST API reference, OpenAPI spec, and Postman collection"_s},
                       {u"api"_s, u"docs"_s, u"documentation"_s, u"openapi"_s, u"postman"_s, u"swagger"_s, u"webhook"_s,
                        u"دليل"_s, u"توثيق"_s}),
        destinationRow(
            adminNotificationsPage, set, adminNotificationsPage.menuLabel(), paletteFiveStaff,
            u"notifications_rounded"_s,
            {u"متابعة الإرسال وتحرير قوالب الرسائل"_s, u"Monitor notification logs and edit message templates"_s},
            {u"رسالة"_s, u"قالب"_s, u"فشل"_s, u"إرسال"_s, u"notifications"_s, u"templates"_s}),
        destinationRow(
            adminAccountingPage, fin, {u"الحسابات"_s, u"Treasury & Accounting"_s}, paletteOwnerAdmin,
            u"account_balance_wallet_rounded"_s,
            {u"حركة النقدية والتحصيلات والمصروفات"_s, u"Cash flow, COD collections, and operational expenses"_s},
            {u"فلوس"_s, u"نقدية"_s, u"كاش"_s, u"تحصيل"_s, u"مصروف"_s, u"accounting"_s, u"finance"_s, u"cash"_s}),
        destinationRow(merchantSettlementPage, fin, {u"تسويات التجار"_s, u"Merchant Settlements"_s},
                       paletteFinanceRoles, merchantSettlementPage.icon,
                       {u"مراجعة مستحقات وفواتير التجار"_s, u"Review merchant COD payouts, deductions, and invoices"_s},
                       {u"فاتورة"_s, u"تاجر"_s, u"مستحقات"_s, u"صرف"_s, u"settlement"_s, u"payout"_s, u"invoice"_s}),
        destinationRow(ledgerPage, fin, ledgerPage.menuLabel(), paletteFinanceRoles, ledgerPage.icon,
                       {u"سجل القيود والحركات المالية"_s, u"Double-entry journal records and financial audit trail"_s},
                       {u"قيد"_s, u"حركة"_s, u"ledger"_s, u"journal"_s, u"entries"_s}),
        destinationRow(
            adminReportsPage, {u"التقارير"_s, u"Reports"_s}, {u"التقارير"_s, u"Operational Analytics & Reports"_s},
            paletteThreeStaff, adminReportsPage.icon,
            {u"تقارير التشغيل والأداء اليومية"_s, u"SLA performance, courier productivity, and exportable reports"_s},
            {u"تقرير"_s, u"أداء"_s, u"تصدير"_s, u"طباعة"_s, u"reports"_s, u"analytics"_s, u"export"_s}),
        destinationRow(
            adminEmployeesPage, adm, adminEmployeesPage.title(), paletteOwnerAdmin, u"badge_rounded"_s,
            {u"بيانات الموظفين والأدوار والطلبات"_s, u"Staff directory, attendance, payroll, and leave requests"_s},
            {u"موظف"_s, u"hr"_s, u"إجازة"_s, u"سلفة"_s, u"employees"_s, u"payroll"_s, u"staff"_s}),
        destinationRow(adminUsersPage, adm, {u"المستخدمون والصلاحيات"_s, u"Users & Access Control"_s},
                       paletteOwnerAdmin, u"manage_accounts_rounded"_s,
                       {u"إنشاء الحسابات وتحديد الوصول"_s, u"Manage staff/merchant accounts and RBAC permissions"_s},
                       {u"مستخدم"_s, u"دور"_s, u"صلاحية"_s, u"حساب"_s, u"users"_s, u"roles"_s, u"permissions"_s}),
        destinationRow(auditSecurityPage, adm, {u"الأمان وسجل النشاط"_s, u"Security & Audit Log"_s}, paletteOwnerAdmin,
                       auditSecurityPage.icon,
                       {u"مراجعة العمليات الحساسة وسجل التدقيق"_s,
                        u"Inspect sensitive actions and immutable system audit events"_s},
                       {u"أمان"_s, u"سجل"_s, u"تدقيق"_s, u"حذف"_s, u"تعديل"_s, u"audit"_s, u"security"_s, u"logs"_s}),
        destinationRow(
            deliveryPolicyPage, set, {u"سياسات حماية التسليم (OTP و NDR)"_s, u"Delivery Anti-Fraud Policy"_s},
            paletteOwnerAdmin, deliveryPolicyPage.icon,
            {u"ضبط كود OTP وإلزام الاتصال قبل الفشل وموقع GPS وتأكيد العملاء NDR"_s,
             u"Configure OTP COD threshold, call-before-fail, GPS proof, and WhatsApp NDR verification"_s},
            {u"otp"_s, u"ndr"_s, u"gps"_s, u"حماية"_s, u"تلاعب"_s, u"تسليم"_s, u"policy"_s, u"anti-fraud"_s}),
        destinationRow(companiesPage, {u"المنصة"_s, u"Platform"_s}, {u"شركات الشحن"_s, u"Tenant Carrier Companies"_s},
                       paletteOwnerOnly, companiesPage.icon,
                       {u"إدارة الشركات على المنصة"_s, u"Provision and manage multi-tenant carrier workspaces"_s},
                       {u"شركة"_s, u"منصة"_s, u"عميل"_s, u"tenants"_s, u"companies"_s, u"carriers"_s}),
        destinationRow(merchantPortalPage, home, merchantPortalPage.title(), paletteMerchantOnly,
                       merchantPortalPage.icon,
                       {u"ملخص شحنات ومستحقات التاجر"_s, u"Overview of shipments, COD balances, and returns"_s},
                       {u"الرئيسية"_s, u"تاجر"_s, u"ملخص"_s, u"merchant"_s, u"portal"_s, u"home"_s}),
        destinationRow(
            walletPage, fin, {u"المحفظة"_s, u"COD Wallet & Balance"_s}, paletteMerchantOnly, walletPage.icon,
            {u"الرصيد والحركات ومستحقات التاجر"_s, u"Available balance, transactions, and settlement history"_s},
            {u"رصيد"_s, u"فلوس"_s, u"مستحقات"_s, u"wallet"_s, u"balance"_s, u"cod"_s}),
        destinationRow(
            ecommercePage, {u"المتاجر"_s, u"E-Commerce"_s}, {u"ربط المتجر"_s, u"E-Commerce Store Integrations"_s},
            paletteMerchantOnly, u"store_rounded"_s,
            {u"تكامل Shopify وWooCommerce وEasyOrders ومزامنة الطلبات"_s,
             u"Connect Shopify, WooCommerce, EasyOrders, and sync orders"_s},
            {u"متجر"_s, u"shopify"_s, u"woocommerce"_s, u"easyorders"_s, u"طلبات"_s, u"ecommerce"_s, u"store"_s}),
        destinationRow(
            merchantInventoryPage, ful, {u"منتجاتي ومخزوني"_s, u"Fulfillment Inventory & SKUs"_s}, paletteMerchantOnly,
            merchantInventoryPage.icon,
            {u"الكتالوج والكمية المتاحة والمحجوزة"_s, u"Product catalog, available stock, and reserved quantities"_s},
            {u"منتج"_s, u"مخزون"_s, u"sku"_s, u"كمية"_s, u"inventory"_s, u"products"_s}),
        destinationRow(merchantInboundPage, ful, {u"توريد بضاعة للمخزن"_s, u"Inbound Stock Shipments"_s},
                       paletteMerchantOnly, merchantInboundPage.icon,
                       {u"إنشاء ومتابعة طلبات التوريد"_s,
                        u"Schedule and track inbound inventory deliveries to fulfillment hubs"_s},
                       {u"توريد"_s, u"استلام"_s, u"بضاعة"_s, u"inbound"_s, u"asn"_s}),
        destinationRow(merchantFulfillmentOrdersPage, ful, {u"طلبات التجهيز والتغليف"_s, u"Pick & Pack Orders"_s},
                       paletteMerchantOnly, merchantFulfillmentOrdersPage.icon,
                       {u"إنشاء طلب تجهيز من المخزون"_s, u"Create fulfillment orders directly from stored inventory"_s},
                       {u"تجهيز"_s, u"تغليف"_s, u"طلب"_s, u"fulfillment"_s, u"pick"_s, u"pack"_s}),
        destinationRow(feedbackBoardPage, fb, {u"جميع الاقتراحات والتصويت"_s, u"Feature Requests & Voting"_s},
                       paletteEveryRole, feedbackBoardPage.icon,
                       {u"تصفح مقترحات التطوير والتصويت عليها ومتابعتها"_s,
                        u"Browse product enhancement ideas and vote on priorities"_s},
                       {u"اقتراح"_s, u"تصويت"_s, u"ميزة"_s, u"تطوير"_s, u"feedback"_s, u"vote"_s}),
        destinationRow(createSuggestionPage, fb, createSuggestionPage.title(), paletteEveryRole,
                       createSuggestionPage.icon,
                       {u"اقترح ميزة جديدة أو تحسينا تشغيليا"_s, u"Propose a new capability or workflow improvement"_s},
                       {u"اقتراح"_s, u"جديد"_s, u"فكرة"_s, u"تحسين"_s, u"feature"_s, u"request"_s}),
        // Opens the scale dialog instead of a page.
        {u"حجم الشاشة"_s,
         u"كبر أو صغر السيستم كله على قد شاشتك"_s,
         set.ar,
         u"Screen size"_s,
         u"Make the whole system bigger or smaller to fit your screen"_s,
         set.en,
         displayScaleDestination,
         u"format_size_rounded"_s,
         paletteEveryRole,
         {u"حجم"_s, u"تكبير"_s, u"تصغير"_s, u"زوم"_s, u"مقاس"_s, u"الخط"_s, u"zoom"_s, u"size"_s, u"scale"_s}},
        destinationRow(labsPage, set, labsPage.title(), paletteFiveStaff, labsPage.icon,
                       {u"جرب الحاجات الجديدة قبل ما تنزل للكل"_s, u"Try new things before they reach everyone"_s},
                       {u"مختبر"_s, u"تجريبي"_s, u"جديد"_s, u"بيتا"_s, u"lab"_s, u"beta"_s}),
        destinationRow(bugReportPage, fb, bugReportPage.title(), paletteEveryRole, bugReportPage.icon,
                       {u"إرسال بلاغ خاص لفريق الدعم والتطوير مع خطوات التكرار"_s,
                        u"Submit a diagnostic bug report to engineering support"_s},
                       {u"مشكلة"_s, u"خطأ"_s, u"بلاغ"_s, u"عطل"_s, u"bug"_s, u"report"_s, u"issue"_s}),
        destinationRow(roadmapPage, fb, {u"خارطة التطوير (Roadmap)"_s, u"Product Roadmap"_s}, paletteEveryRole,
                       roadmapPage.icon,
                       {u"متابعة الميزات المخطط لها وقيد التطوير والمنفذة"_s,
                        u"Track planned, in-progress, and shipped platform capabilities"_s},
                       {u"خارطة"_s, u"تطوير"_s, u"خطط"_s, u"roadmap"_s}),
        destinationRow(changelogPage, fb, {u"سجل التحديثات والإصدارات"_s, u"Release Notes & Changelog"_s},
                       paletteEveryRole, changelogPage.icon,
                       {u"استعراض الإصدارات والميزات الجديدة والتحقق من التحديثات"_s,
                        u"Review platform releases, improvements, and version updates"_s},
                       {u"تحديث"_s, u"إصدار"_s, u"جديد"_s, u"changelog"_s, u"update"_s, u"release"_s}),
        destinationRow(adminFeedbackPage, fb, adminFeedbackPage.title(), paletteOwnerOnly,
                       u"admin_panel_settings_outlined"_s,
                       {u"لوحة مراجعة المقترحات ودمج المكرر ومعالجة بلاغات المشاكل"_s,
                        u"Review feature requests, merge duplicates, and triage bug reports"_s},
                       {u"إدارة"_s, u"اقتراحات"_s, u"بلاغات"_s, u"دمج"_s, u"roadmap"_s, u"changelog"_s, u"triage"_s}),
    };
}

// Joins a row's texts in both languages, so an Arabic query finds a row while the interface is
// English and the other way round. The query is looked for as one run of characters: "board" is
// found inside "Operations Dashboard", and "kpis home" matches across the end of the dashboard's
// English description and the section that follows it. The order of the parts therefore has a
// small effect on what matches.
QString destinationSearchText(const AppDestination& d) {
    QStringList parts{d.labelAr, d.descriptionAr, d.sectionAr, d.labelEn, d.descriptionEn, d.sectionEn};
    parts << d.keywords << d.otherNames;
    return normalizeAppSearch(parts.join(u' '));
}

// One fitting character is enough: a Western, Arabic-Indic or Persian digit, a Latin letter or a
// hyphen. An English word such as "returns" passes as well as a waybill number, and so does Arabic
// text with a digit in it. Arabic letters alone, or an empty text, give false.
bool looksLikeLookupCode(const QString& query) {
    return std::any_of(query.cbegin(), query.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= 0x0660 && u <= 0x0669) || (u >= 0x06F0 && u <= 0x06F9) ||
               (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'-';
    });
}

}  // namespace

// An empty English text falls back to the Arabic one. There is no fallback the other way, so the
// Arabic text is the one a row must have. descriptionFor and sectionFor follow the same rule, each
// for its own field, so a row may show an English label above an Arabic description.
QString AppDestination::labelFor(bool english) const { return english && !labelEn.isEmpty() ? labelEn : labelAr; }

QString AppDestination::descriptionFor(bool english) const {
    return english && !descriptionEn.isEmpty() ? descriptionEn : descriptionAr;
}

QString AppDestination::sectionFor(bool english) const {
    return english && !sectionEn.isEmpty() ? sectionEn : sectionAr;
}

// Without a role nothing is visible, not even the rows marked paletteEveryRole. MvpScope is asked
// with the route alone and can hide a row from a role that is listed. The test runs on each call
// and not while the table is built, so the table holds hidden rows too, and code that reads
// appDestinations() directly has to apply it.
bool AppDestination::isVisibleFor(std::optional<UserRole> role) const {
    // The role is tested first because reading an empty optional is undefined.
    return role && roles.contains(*role) && !MvpScope::excludesLocation(route);
}

const QList<AppDestination>& appDestinations() {
    // Built on the first call and then shared, with the pages' titles copied as they are at that
    // moment. That call has to come after the program's static initialization, since the role
    // lists above are filled during it. C++ makes the building itself happen once even when
    // several threads call together.
    static const QList<AppDestination> table = buildDestinationTable();
    return table;
}

// Folds spellings that are often mixed in typing, so that they compare equal: "الإدارة" and
// "الادارة" both become "الاداره", and "AWB" becomes "awb". The result is meant for comparing and
// not for display, as it changes the spelling of correct words.
QString normalizeAppSearch(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        // Vowel marks are dropped without leaving a blank, so a vowelled word and a plain one end
        // up the same. The range also covers a madda or hamza stored as a separate mark (0x0653 to
        // 0x0655), so an alef followed by such a mark ends as the bare alef, like the
        // single-character forms handled on the next line.
        if ((u >= 0x064B && u <= 0x065F) || u == 0x0670) continue;
        if (u == u'أ' || u == u'إ' || u == u'آ') folded += u'ا';
        else if (u == u'ى') folded += u'ي';
        else if (u == u'ة') folded += u'ه';
        else folded += c;
    }
    // Static, so the pattern is compiled once. Tabs, line breaks and repeated spaces become one
    // space, which lets a phrase match however it was spaced. A query of blanks alone ends up
    // empty, and searchAppDestinations takes that as no filter.
    static const QRegularExpression blanks(u"\\s+"_s);
    return folded.replace(blanks, u" "_s).trimmed();
}

// Returns copies in table order, so a caller may remove or reorder rows without touching the
// shared table. With no role the list is empty.
QList<AppDestination> destinationsForRole(std::optional<UserRole> role) {
    QList<AppDestination> shown;
    for (const AppDestination& d : appDestinations())
        if (d.isVisibleFor(role)) shown.append(d);
    return shown;
}

// Starts from the rows the role may see, so a search cannot bring up a hidden one. An empty query
// returns all of them.
QList<AppDestination> searchAppDestinations(std::optional<UserRole> role, const QString& query) {
    const QString wanted = normalizeAppSearch(query);
    QList<AppDestination> found = destinationsForRole(role);
    if (wanted.isEmpty()) return found;
    // Removing what does not match, in place, keeps the table order; there is no ranking here. The
    // search text is put together again for each row on each call, so no index has to be kept in
    // step with the table.
    found.removeIf([&wanted](const AppDestination& d) { return !destinationSearchText(d).contains(wanted); });
    return found;
}

// Makes rows from what was typed; they are not part of the table and do not pass through
// isVisibleFor, so the role tests here decide who gets them. The staff of paletteFiveStaff get two
// rows, a merchant gets one, and the other roles get none.
QList<AppDestination> quickLookupActions(std::optional<UserRole> role, const QString& query) {
    // Cuts the outer blanks but keeps case and spelling, because this text goes into the route and
    // the label as the user typed it; the folded form would alter it.
    const QString trimmed = query.trimmed();
    // At least three characters are needed: "12" gives nothing, while "123" and "a-1" go on. A
    // name in Arabic letters alone stops at looksLikeLookupCode. The role test here is also what
    // allows *role to be read below.
    if (!role || trimmed.size() <= 2 || !looksLikeLookupCode(trimmed)) return {};
    const QString filtered = shipmentSearchRoute(trimmed);
    const QString section = u"بحث فوري"_s, sectionEn = u"Instant Lookup"_s;
    // The first row carries the query in its route; the second opens the inquiry page by its plain
    // path. Keywords and other names stay empty because paletteResults adds these rows after the
    // search, so no query is matched against them.
    if (paletteFiveStaff.contains(*role)) {
        return {
            {u"بحث سريع في الشحنات: "_s + trimmed, u"فتح جدول الشحنات مفلترا بالبوليصة أو الهاتف أو الاسم"_s, section,
             u"Quick shipment search: "_s + trimmed, u"Open shipments filtered by waybill, phone number, or consignee"_s,
             sectionEn, filtered, u"manage_search_rounded"_s, paletteFiveStaff, {}},
            {u"الاستعلام الموحد للشحنات والعملاء"_s, u"فتح مركز الاستعلام السريع للبحث التفصيلي"_s, section,
             u"Unified Shipment & Consignee Inquiry"_s, u"Open the dedicated inquiry workspace for deep lookup"_s,
             sectionEn, shipmentInquiryPage.path, u"travel_explore_rounded"_s, paletteFiveStaff, {}},
        };
    }
    // A merchant gets the same filtered route as the staff, with a text about the merchant's own
    // shipments. There is no inquiry row, in keeping with the table, where that page is marked
    // paletteFiveStaff.
    if (*role == UserRole::merchant) {
        return {{u"بحث في شحناتك: "_s + trimmed, u"فلترة شحنات متجرك برقم البوليصة أو رقم العميل"_s, section,
                 u"Search your shipments: "_s + trimmed, u"Filter your store shipments by AWB or consignee phone"_s,
                 sectionEn, filtered, u"manage_search_rounded"_s, paletteMerchantOnly, {}}};
    }
    // Reached by finance, couriers and employees, to whom the table does not offer the shipments
    // row either.
    return {};
}

// Lists rows with a name that starts with the query, then the quick lookups, then rows that
// matched elsewhere in their text. For a merchant typing "cod", with neither row hidden by
// MvpScope, the wallet comes first through its label "COD Wallet & Balance", then the shipment
// search, and the merchant portal, which mentions COD in its description, comes after it.
QList<AppDestination> paletteResults(std::optional<UserRole> role, const QString& query) {
    const QString wanted = normalizeAppSearch(query);
    QList<AppDestination> named;
    QList<AppDestination> others;
    for (const AppDestination& d : searchAppDestinations(role, query)) {
        // Names are the row's two labels and the page's own titles. A match in keywords,
        // description or section keeps a row in the results but leaves it in the later group.
        QStringList names = d.otherNames;
        names << d.labelAr << d.labelEn;
        // The start of the whole name counts, not the start of each word: "courier" lifts the row
        // labelled "Courier Dispatch", while "dispatch" lifts it just when another of its names
        // begins so. Every text starts with an empty one, so without the first test an empty query
        // would put each row among the named ones.
        const bool byName = !wanted.isEmpty() && std::any_of(names.cbegin(), names.cend(), [&wanted](const QString& name) {
            return normalizeAppSearch(name).startsWith(wanted);
        });
        (byName ? named : others).append(d);
    }
    // Neither group is sorted, so both keep the table order. An empty query gives no named rows
    // and no lookups, which leaves the role's full list. A number that no row contains, such as
    // "12345678", leaves the lookups alone, or nothing for a role that has none.
    return named + quickLookupActions(role, query) + others;
}

}  // namespace tarvo
