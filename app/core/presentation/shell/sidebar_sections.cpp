/*
 * Writes out the sidebar as sections of labelled routes for each role. sidebarSections is the
 * entry point: it sends seller-mode staff to a separate list and otherwise runs the tables that
 * fit the role, followed by a tail common to all. Each table appends to one SidebarListBuilder, so
 * the order of the calls is the order of the list. The conditions here come from the profile and
 * the inputs; the MvpScope checks of sidebarEntryVisible are not applied while building.
 */
#include "core/presentation/shell/sidebar_sections.h"

namespace tarvo {

namespace {

// The sections as they are written down: each begins with its title (none for plain entries) and takes
// the entries whose condition holds, labelled in the language of the build.
class SidebarListBuilder {
public:
    explicit SidebarListBuilder(bool english) : english_(english) {}

    // Opens a new section, which receives the following entry() calls until the next section()
    // call. It is appended even if no entry follows, so a group that may end up empty needs its
    // condition around the whole chain, as Finance and Configuration have.
    SidebarListBuilder& section(const QString& en = {}, const QString& ar = {}, bool dividerBefore = false) {
        SidebarSection next;
        // An empty English title marks an untitled section, and the Arabic one is then ignored.
        if (!en.isEmpty()) next.title = english_ ? en : ar;
        next.dividerBefore = dividerBefore;
        sections_.append(std::move(next));
        return *this;
    }
    // Needs an open section, since it adds to the last one in the list. The texts share one type,
    // so swapping the route and the icon would still compile; their order here is route, then
    // icon.
    SidebarListBuilder& entry(const QString& en, const QString& ar, const QString& route, const QString& icon,
                              bool shown = true) {
        // An entry whose condition is false is left out altogether rather than kept as disabled.
        // The braces follow the field order of DrawerEntry, icon, label, route, which differs from
        // the parameter order.
        if (shown) sections_.last().entries.append({icon, english_ ? en : ar, route});
        return *this;
    }
    // Moves the list out, so this has to be the last call on a builder.
    QList<SidebarSection> take() { return std::move(sections_); }

private:
    bool english_;
    QList<SidebarSection> sections_;
};

// A missing role matches no list, which lets callers pass the role of an absent profile without
// testing it first.
bool sidebarRoleIsOneOf(std::optional<UserRole> role, std::initializer_list<UserRole> roles) {
    return role && std::find(roles.begin(), roles.end(), *role) != roles.end();
}

// The conditions the staff tables are written in.
struct StaffConditions {
    // At most one of these four is true, because a profile has one role; with no profile all are
    // false.
    bool owner, admin, operation, hubManager;
    bool ownerOutsideCompany, companyManagement, companyAccounting, companyConfiguration, dailyReport,
        companyAdministration;

    explicit StaffConditions(const SidebarInputs& in) {
        const std::optional<UserRole> role = in.profile ? std::optional(in.profile->role) : std::nullopt;
        owner = sidebarRoleIsOneOf(role, {UserRole::platformOwner});
        admin = sidebarRoleIsOneOf(role, {UserRole::admin});
        operation = sidebarRoleIsOneOf(role, {UserRole::operation});
        hubManager = sidebarRoleIsOneOf(role, {UserRole::hubManager});
        // Splits owners in two. An owner with hasCompany false and an empty companyId is outside:
        // companyManagement and companyAdministration still hold, while companyAccounting,
        // companyConfiguration and dailyReport do not.
        ownerOutsideCompany = owner && !ownerHasCompanyContext(in.hasCompany, in.profile);
        const bool ownerInside = owner && !ownerOutsideCompany;
        // Of the four staff roles this leaves out only the hub manager.
        companyManagement = admin || owner || operation;
        companyAccounting = admin || ownerInside;
        companyConfiguration = admin || ownerInside || operation;
        // Reading in.profile here is valid because operation can be true only when a profile
        // exists. Operation staff with any scope other than "company" do not get the daily report.
        dailyReport = admin || ownerInside || (operation && in.profile->staffScope == u"company"_s);
        companyAdministration = admin || owner;
    }
};

// The shared table for owners, admins, operation staff and hub managers. Entries without a
// condition reach all four roles; the rest are narrowed by StaffConditions, either one by one or
// by an if around a whole section.
void addStaffSections(SidebarListBuilder& b, const SidebarInputs& in) {
    const StaffConditions c(in);
    b.section().entry(u"Overview"_s, u"الرئيسية"_s, u"/dashboard"_s, u"dashboard"_s);
    // Sacks needs the line-haul input and is withheld from owners even when it is on. Archived
    // shipments are for admins and owners.
    b.section(u"Shipments"_s, u"الشحنات"_s)
        .entry(u"Manage Shipments"_s, u"إدارة الشحنات"_s, u"/shipments"_s, u"local_shipping"_s)
        .entry(u"Shipment Inquiry"_s, u"استعلام عن شحنة"_s, u"/admin/inquiry"_s, u"search"_s)
        .entry(u"Sacks"_s, u"الشكاير"_s, u"/admin/sacks"_s, u"inventory_2"_s, in.lineHaul && !c.owner)
        .entry(u"Archived Shipments"_s, u"محذوفات الشحنات"_s, u"/shipments/deleted"_s, u"delete_sweep"_s,
               c.companyAdministration);
    b.section(u"Operations"_s, u"التشغيل"_s)
        .entry(u"Operations Flow"_s, u"سير العمليات"_s, u"/admin/operations-flow"_s, u"account_tree"_s)
        .entry(u"Warehouse"_s, u"المخزن"_s, u"/warehouse"_s, u"warehouse"_s)
        .entry(u"Dispatch Desk"_s, u"مكتب التوزيع"_s, u"/admin/dispatch"_s, u"delivery_dining"_s)
        .entry(u"Advanced operations"_s, u"التشغيل المتقدم"_s, u"/admin/advanced-operations"_s, u"route"_s)
        .entry(u"Live Fleet Map"_s, u"خريطة المناديب الحية"_s, u"/admin/courier-map"_s, u"radar"_s)
        .entry(u"Branch Follow-up"_s, u"متابعة الفروع"_s, u"/follow-up"_s, u"pending_actions"_s);
    b.section(u"Returns"_s, u"المرتجعات"_s)
        .entry(u"Courier Return Intake"_s, u"استلام مرتجعات مندوب"_s, u"/warehouse/courier-returns"_s,
               u"assignment_returned"_s)
        .entry(u"Returns Management"_s, u"إدارة المرتجعات"_s, u"/admin/returns"_s, u"assignment_return"_s);
    b.section(u"Customer Care"_s, u"خدمة العملاء"_s)
        .entry(u"Customer Support Center"_s, u"مركز خدمة العملاء"_s, u"/admin/customer-service-center"_s,
               u"support_agent"_s)
        .entry(u"Claims & Tickets"_s, u"إدارة الشكاوى"_s, u"/admin/complaints"_s, u"forum"_s);
    b.section(u"Fulfillment"_s, u"التخزين والتغليف"_s)
        .entry(u"Fulfillment Inventory"_s, u"مخزون العملاء"_s, u"/admin/fulfillment/inventory"_s, u"inventory_2"_s)
        .entry(u"Inbound Receiving"_s, u"استلام توريدات"_s, u"/admin/fulfillment/inbound"_s, u"move_to_inbox"_s)
        .entry(u"Pick & Pack"_s, u"التجميع والتغليف"_s, u"/admin/fulfillment/picking-packing"_s, u"inventory"_s);
    // A hub manager sees just Branch Workspace and Dispatch Destinations here. Operation staff
    // also get Manage Branches and the carrier exchange, and admins and owners get all five
    // entries.
    b.section(u"Branches & Network"_s, u"الفروع والشبكة"_s)
        .entry(u"Branch Workspace"_s, u"الفروع"_s, u"/branches"_s, u"apartment"_s)
        .entry(u"Manage Branches"_s, u"إدارة الفروع"_s, u"/admin/branches"_s, u"store"_s, c.companyManagement)
        .entry(u"Dispatch Destinations"_s, u"الفروع والشركات الخارجية"_s, u"/admin/dispatch-targets"_s, u"alt_route"_s)
        .entry(u"Carrier Network Exchange"_s, u"ربط شركات الشحن"_s, u"/admin/inter-company"_s, u"swap_horiz"_s,
               !c.hubManager)
        .entry(u"Staff Branch Scope"_s, u"تصنيف نطاق التشغيل"_s, u"/admin/staff-scope"_s, u"tune"_s,
               c.companyAdministration);
    // The condition surrounds the section so that a hub manager does not get a bare "Finance"
    // title. Inside it, operation staff and owners outside a company get the first four entries;
    // admins and owners with a company get all eight.
    if (c.companyManagement) {
        b.section(u"Finance"_s, u"المالية"_s)
            .entry(u"Finance & Settlements"_s, u"المالية والتسويات"_s, u"/finance"_s, u"account_balance"_s)
            .entry(u"Courier Custody"_s, u"عهدة المناديب"_s, u"/finance/custody"_s, u"payments"_s)
            .entry(u"Runsheet Settlements"_s, u"تقفيلات الشيتات"_s, u"/finance/settlements"_s, u"fact_check"_s)
            .entry(u"Merchant Invoices"_s, u"فواتير التجار"_s, u"/finance/invoices"_s, u"receipt_long"_s)
            .entry(u"Accounting"_s, u"الحسابات"_s, u"/admin-accounting"_s, u"monetization_on"_s, c.companyAccounting)
            .entry(u"Merchant Settlements"_s, u"تقفيلات حسابات التجار"_s, u"/admin/merchant-settlement"_s,
                   u"handshake"_s, c.companyAccounting)
            .entry(u"General Ledger"_s, u"دفتر الحسابات"_s, u"/admin/ledger"_s, u"menu_book"_s, c.companyAccounting)
            .entry(u"Sales Commissions"_s, u"عمولات المبيعات"_s, u"/admin/sales-commissions"_s, u"percent"_s,
                   c.companyAccounting);
    }
    // Needs no condition of its own because the Fulfillment Report is unconditional, so the
    // section has at least one entry. For a hub manager it is the only one; operation staff with
    // the "company" scope see it together with the daily report.
    b.section(u"Analytics & Reports"_s, u"التقارير"_s)
        .entry(u"Daily Operations Report"_s, u"تقرير التشغيل اليومي"_s, u"/admin/reports"_s, u"analytics"_s,
               c.dailyReport)
        .entry(u"Accounting Statements"_s, u"تقارير محاسبية للطباعة"_s, u"/admin/reports/accounting"_s,
               u"summarize"_s, c.companyAccounting)
        .entry(u"Fulfillment Report"_s, u"تقرير المخزون والتخزين"_s, u"/admin/reports/inventory"_s, u"inventory"_s)
        .entry(u"HR & Payroll Report"_s, u"تقرير الموظفين والرواتب"_s, u"/admin/reports/hr"_s, u"badge"_s,
               c.companyAdministration)
        .entry(u"Executive KPIs"_s, u"مؤشرات الإدارة العليا"_s, u"/admin/kpi"_s, u"query_stats"_s,
               c.companyAdministration);
    // Owners outside a company lose the whole section, although companyAdministration is true for
    // them. Operation staff get nine of the eleven entries, without Company setup and Company
    // Site.
    if (c.companyConfiguration) {
        b.section(u"Configuration"_s, u"الإعدادات"_s)
            .entry(u"Company setup"_s, u"إعداد شركتك"_s, u"/setup"_s, u"auto_awesome"_s, c.companyAdministration)
            .entry(u"Company Site"_s, u"موقع الشركة"_s, u"/admin/company-site"_s, u"language"_s,
                   c.companyAdministration)
            .entry(u"Regions & Shipping Rates"_s, u"أسعار الشحن والمناطق"_s, u"/zones"_s, u"map"_s)
            .entry(u"Merchant Rate Cards"_s, u"تسعير التجار"_s, u"/admin/merchant-pricing"_s, u"price_change"_s)
            .entry(u"Merchant Waybill Ranges"_s, u"ترقيم بوالص التجار"_s, u"/admin/merchant-awb-numbering"_s, u"tag"_s)
            .entry(u"Waybills & Print Setup"_s, u"البوالص والطباعة"_s, u"/admin/awb-settings"_s, u"print"_s)
            .entry(u"Runsheet Layout Editor"_s, u"تصميم شيت المندوب"_s, u"/admin/runsheet-visual-editor"_s,
                   u"table_chart"_s)
            .entry(u"WhatsApp Messaging"_s, u"ربط واتساب"_s, u"/admin/whatsapp-settings"_s, u"chat"_s)
            .entry(u"API & Webhooks"_s, u"التكاملات والـ API"_s, u"/admin/integrations"_s,
                   u"integration_instructions"_s)
            .entry(u"Developer Documentation"_s, u"توثيق المطورين"_s, u"/integrations/documentation"_s,
                   u"integration_instructions"_s)
            .entry(u"Notifications & Templates"_s, u"الإشعارات والقوالب"_s, u"/admin/notifications"_s, u"message"_s);
    }
    // Admins and owners get both of the following sections, whether or not the owner has a
    // company.
    if (c.companyAdministration) {
        b.section(u"Human Resources"_s, u"الموارد البشرية"_s)
            .entry(u"Staff Directory"_s, u"إدارة الموظفين"_s, u"/admin/hr"_s, u"people_alt"_s)
            .entry(u"Attendance & Shifts"_s, u"حضور وانصراف"_s, u"/admin/hr/attendance"_s, u"fingerprint"_s)
            .entry(u"Payroll"_s, u"كشوف المرتبات"_s, u"/admin/hr/payroll"_s, u"payments"_s);
        // Only the delivery policy depends on the company: an owner outside one sees the first two
        // entries.
        b.section(u"System Administration"_s, u"إعدادات النظام"_s)
            .entry(u"User Management"_s, u"إدارة المستخدمين"_s, u"/admin/users"_s, u"people"_s)
            .entry(u"Security & Audit Logs"_s, u"الأمان والسجلات"_s, u"/admin/audit-security"_s, u"security"_s)
            .entry(u"Delivery Anti-Fraud Policy"_s, u"سياسات حماية التسليم (OTP/NDR)"_s, u"/admin/delivery-policy"_s,
                   u"verified_user"_s, !c.ownerOutsideCompany);
    }
}

// Added after the staff table rather than in place of it, so an owner's list holds both. Nothing
// here depends on a company context.
void addOwnerSections(SidebarListBuilder& b) {
    b.section().entry(u"Demo Inquiries"_s, u"طلبات الديمو"_s, u"/admin/demo-leads"_s, u"person_search"_s);
    b.section(u"SaaS Platform"_s, u"إدارة المنصة"_s)
        .entry(u"Carrier Tenants"_s, u"شركات الشحن"_s, u"/platform/companies"_s, u"apartment"_s)
        .entry(u"App Releases"_s, u"إدارة التحديثات"_s, u"/platform/versions"_s, u"system_update_alt"_s)
        .entry(u"Feedback Moderation"_s, u"إدارة الاقتراحات والبلاغات"_s, u"/admin/feedback"_s, u"rate_review"_s);
}

// The merchant table has no conditions: each merchant gets the same entries. The portal and the
// wallet stand in untitled sections of their own, so they appear as plain entries above the titled
// groups.
void addMerchantSections(SidebarListBuilder& b) {
    b.section().entry(u"My Portal"_s, u"بوابتي"_s, u"/merchant-portal"_s, u"storefront"_s);
    b.section().entry(u"My Money"_s, u"فلوسي"_s, u"/wallet"_s, u"account_balance_wallet"_s);
    b.section(u"My Shipments"_s, u"شحناتي"_s)
        .entry(u"Track & Manage Shipments"_s, u"متابعة الشحنات"_s, u"/shipments"_s, u"local_shipping"_s)
        .entry(u"Create Shipment"_s, u"شحنة جديدة"_s, u"/create-shipment"_s, u"add_box"_s)
        .entry(u"Bulk Excel Import"_s, u"رفع شحنات Excel"_s, u"/bulk-upload"_s, u"upload_file"_s)
        .entry(u"My Returns"_s, u"مرتجعاتي"_s, u"/merchant/returns"_s, u"assignment_return"_s);
    b.section(u"Fulfillment & Storage"_s, u"التخزين والتغليف"_s)
        .entry(u"Products & Inventory"_s, u"منتجاتي ومخزوني"_s, u"/merchant/fulfillment/products"_s, u"inventory_2"_s)
        .entry(u"Inbound Stock Shipment"_s, u"توريد بضاعة للمخزن"_s, u"/merchant/fulfillment/inbound"_s,
               u"move_to_inbox"_s)
        .entry(u"Fulfillment Orders"_s, u"طلبات التجهيز والتغليف"_s, u"/merchant/fulfillment/orders"_s, u"inventory"_s);
    b.section(u"Account & Billing"_s, u"الحساب"_s)
        .entry(u"E-Commerce Integrations"_s, u"ربط المتاجر"_s, u"/merchant/ecommerce"_s, u"shopping_bag"_s)
        .entry(u"Submit Support Ticket"_s, u"تقديم شكوى"_s, u"/complaint"_s, u"support_agent"_s);
}

// Customer service shares several routes with the staff table, but the entries are written out
// again here. A changed label or route has to be changed in both places.
void addCustomerServiceSections(SidebarListBuilder& b) {
    b.section().entry(u"Overview"_s, u"الرئيسية"_s, u"/dashboard"_s, u"dashboard"_s);
    b.section().entry(u"Manage Shipments"_s, u"إدارة الشحنات"_s, u"/shipments"_s, u"local_shipping"_s);
    b.section(u"Support Workspace"_s, u"أدوات الدعم"_s)
        .entry(u"Returns"_s, u"المرتجعات"_s, u"/admin/returns"_s, u"assignment_return"_s)
        .entry(u"Customer Support Center"_s, u"مركز خدمة العملاء"_s, u"/admin/customer-service-center"_s,
               u"support_agent"_s)
        .entry(u"Claims & Tickets"_s, u"إدارة الشكاوى"_s, u"/admin/complaints"_s, u"forum"_s);
}

// Finance staff reach some of the staff routes under other names: "/admin/ledger" is "Journal,
// Expenses & Closing" here and "General Ledger" in the staff table, and
// "/admin/merchant-settlement" is "Merchant Balances" instead of "Merchant Settlements".
void addFinanceSections(SidebarListBuilder& b) {
    b.section().entry(u"Finance & Settlements"_s, u"المالية والتسويات"_s, u"/finance"_s, u"account_balance"_s);
    b.section(u"Accounting & Settlements"_s, u"الحسابات والتسويات"_s)
        .entry(u"Courier Custody"_s, u"عهد المناديب"_s, u"/finance/custody"_s, u"payments"_s)
        .entry(u"Runsheet Settlements"_s, u"تقفيلات الشيتات"_s, u"/finance/settlements"_s, u"fact_check"_s)
        .entry(u"Merchant Invoices"_s, u"فواتير التجار"_s, u"/finance/invoices"_s, u"receipt_long"_s)
        .entry(u"Journal, Expenses & Closing"_s, u"القيود والمصروفات والإغلاق"_s, u"/admin/ledger"_s, u"menu_book"_s)
        .entry(u"Merchant Balances"_s, u"ديون التجار"_s, u"/admin/merchant-settlement"_s, u"handshake"_s);
    // Both reports are unconditional for this role, while the staff table ties them to
    // companyAccounting and dailyReport.
    b.section(u"Reports"_s, u"التقارير"_s)
        .entry(u"Accounting Statements"_s, u"تقارير محاسبية للطباعة"_s, u"/admin/reports/accounting"_s,
               u"summarize"_s)
        .entry(u"Daily Operations Report"_s, u"تقرير التشغيل اليومي"_s, u"/admin/reports"_s, u"analytics"_s);
}

// Closes each list that is not a seller list. An owner gets moderation in place of the two
// submission forms, which makes four feedback entries; everyone else gets five. It needs no
// profile, so it also serves as the whole sidebar for roles without a table.
void addCommonTail(SidebarListBuilder& b, bool owner) {
    // The third argument asks for a divider before this section, setting the tail apart from the
    // role's own entries.
    b.section(u"Product & Feedback"_s, u"الاقتراحات والتطوير"_s, true)
        .entry(u"Feedback Moderation"_s, u"إدارة الاقتراحات والبلاغات"_s, u"/admin/feedback"_s, u"rate_review"_s,
               owner)
        .entry(u"Feature Requests"_s, u"جميع الاقتراحات والتصويت"_s, u"/feedback"_s, u"lightbulb_outline"_s)
        .entry(u"Submit Feature Request"_s, u"إضافة اقتراح جديد"_s, u"/feedback/new"_s, u"add_comment"_s, !owner)
        .entry(u"Report an Issue"_s, u"الإبلاغ عن مشكلة"_s, u"/feedback/bug-report"_s, u"bug_report"_s, !owner)
        .entry(u"Product Roadmap"_s, u"خارطة التطوير"_s, u"/feedback/roadmap"_s, u"map"_s)
        .entry(u"Release Notes"_s, u"سجل التحديثات"_s, u"/feedback/changelog"_s, u"new_releases"_s);
    b.section().entry(u"Mobile & Desktop Apps"_s, u"التطبيقات"_s, u"/apps"_s, u"install_mobile"_s);
    b.section().entry(u"Training & Guides"_s, u"دليل التشغيل والتدريب"_s, u"/training"_s, u"ondemand_video"_s);
}

}  // namespace

// True when either source names a company; a companyId that is present but empty counts as none.
// The role is not checked here, so callers test for an owner themselves. The bottom bar asks the
// same question for its Reports item, which keeps the two menus in agreement.
bool ownerHasCompanyContext(bool hasCompany, const std::optional<UserProfile>& profile) {
    return hasCompany || (profile && profile->companyId && !profile->companyId->isEmpty());
}

// The list for a store that sells its own goods. It reuses staff routes under shop wording, such
// as "All orders" for "/shipments", and adds the carrier pages. Of the role it only asks whether
// it is admin, so any other value, or none, gives the reduced list; choosing who may see it is
// left to the caller.
QList<SidebarSection> sellerSidebarSections(std::optional<UserRole> role, bool english) {
    const bool admin = sidebarRoleIsOneOf(role, {UserRole::admin});
    SidebarListBuilder b(english);
    b.section().entry(u"Overview"_s, u"الرئيسية"_s, u"/dashboard"_s, u"dashboard"_s);
    // Deleted orders is for admins; other roles see the first four entries.
    b.section(u"Orders"_s, u"الأوردرات"_s)
        .entry(u"All orders"_s, u"كل الأوردرات"_s, u"/shipments"_s, u"inventory_2"_s)
        .entry(u"New order"_s, u"أوردر جديد"_s, u"/create-shipment"_s, u"add_box"_s)
        .entry(u"Upload orders from Excel"_s, u"رفع أوردرات من إكسيل"_s, u"/bulk-upload"_s, u"upload_file"_s)
        .entry(u"Find an order"_s, u"استعلام عن أوردر"_s, u"/admin/inquiry"_s, u"search"_s)
        .entry(u"Deleted orders"_s, u"الأوردرات المحذوفة"_s, u"/shipments/deleted"_s, u"delete_sweep"_s, admin);
    b.section(u"Carriers"_s, u"شركات الشحن"_s)
        .entry(u"Carriers and your money"_s, u"شركات الشحن وفلوسك"_s, u"/carriers"_s, u"local_shipping"_s)
        .entry(u"Hand orders to a carrier"_s, u"سلم أوردرات لشركة شحن"_s, u"/carriers/handover"_s,
               u"qr_code_scanner"_s)
        .entry(u"Upload the carrier sheet"_s, u"ارفع شيت شركة الشحن"_s, u"/carriers/statement"_s, u"table_view"_s)
        .entry(u"Receive returns"_s, u"استلام المرتجعات"_s, u"/carriers/returns"_s, u"assignment_return"_s);
    // Without the admin role two entries remain: waybills and WhatsApp.
    b.section(u"Settings"_s, u"الإعدادات"_s)
        .entry(u"Store setup"_s, u"إعداد متجرك"_s, u"/setup"_s, u"auto_awesome"_s, admin)
        .entry(u"Store page"_s, u"صفحة متجرك"_s, u"/admin/company-site"_s, u"language"_s, admin)
        .entry(u"Waybills & printing"_s, u"البوالص والطباعة"_s, u"/admin/awb-settings"_s, u"print"_s)
        .entry(u"WhatsApp"_s, u"ربط واتساب"_s, u"/admin/whatsapp-settings"_s, u"chat"_s)
        .entry(u"User Management"_s, u"إدارة المستخدمين"_s, u"/admin/users"_s, u"people"_s, admin);
    // This list brings its own short ending, since sidebarSections returns it without calling
    // addCommonTail.
    b.section(u"Feedback & support"_s, u"الاقتراحات والدعم"_s, true)
        .entry(u"Report an Issue"_s, u"الإبلاغ عن مشكلة"_s, u"/feedback/bug-report"_s, u"bug_report"_s)
        .entry(u"Submit Feature Request"_s, u"إضافة اقتراح جديد"_s, u"/feedback/new"_s, u"add_comment"_s);
    b.section().entry(u"Training & Guides"_s, u"دليل التشغيل والتدريب"_s, u"/training"_s, u"ondemand_video"_s);
    return b.take();
}

// The order of the calls below is the order on screen. Seller mode is settled first and returns at
// once, so its list is never mixed with the role tables. With no profile, or a role without a
// table such as employee, only the common tail is produced: three sections.
QList<SidebarSection> sidebarSections(const SidebarInputs& inputs) {
    const std::optional<UserRole> role = inputs.profile ? std::optional(inputs.profile->role) : std::nullopt;
    // Owners, merchants, customer service and finance keep their usual list even when sellerMode
    // is set.
    if (inputs.sellerMode && sidebarRoleIsOneOf(role, {UserRole::admin, UserRole::operation, UserRole::hubManager}))
        return sellerSidebarSections(role, inputs.english);
    SidebarListBuilder b(inputs.english);
    // These tests are not exclusive: an owner passes this one and the next, and gets the platform
    // sections after the staff ones. The other roles match one table at most.
    if (sidebarRoleIsOneOf(role, {UserRole::platformOwner, UserRole::admin, UserRole::operation, UserRole::hubManager}))
        addStaffSections(b, inputs);
    if (sidebarRoleIsOneOf(role, {UserRole::platformOwner})) addOwnerSections(b);
    if (sidebarRoleIsOneOf(role, {UserRole::merchant})) addMerchantSections(b);
    if (sidebarRoleIsOneOf(role, {UserRole::customerService})) addCustomerServiceSections(b);
    if (sidebarRoleIsOneOf(role, {UserRole::finance})) addFinanceSections(b);
    // Called for each role, and last, so the feedback, apps and training entries end the list.
    addCommonTail(b, sidebarRoleIsOneOf(role, {UserRole::platformOwner}));
    return b.take();
}

}  // namespace tarvo
