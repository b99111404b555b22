/*
 * Turns the user's role, company and language into the ordered sections of the sidebar.
 * sidebarSections() picks the lists for the role, and the functions it calls write them into one
 * SidebarListBuilder; the staff list reads its conditions from StaffConditions, worked out once
 * beforehand. The order of the calls is the order of the result. entry() fills the section opened
 * last, so section() must come before it.
 */
#include "shell/frame/sidebar_sections.h"

#include "core/router/app_page.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/awb_settings/presentation/awb_settings_pages.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/company_setup/presentation/company_setup_pages.h"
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
#include "features/operations/presentation/operations_pages.h"
#include "features/platform/presentation/platform_pages.h"
#include "features/public_site/presentation/public_site_pages.h"
#include "features/sacks/presentation/sacks_pages.h"
#include "features/seller/presentation/seller_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

namespace tarvo {

namespace {

// The sections as they are written down: each begins with its title (none for plain entries) and takes
// the entries whose condition holds, labelled in the language of the build: a page's menu label and
// icon, or the list's own where it names the page otherwise.
class SidebarListBuilder {
public:
    explicit SidebarListBuilder(bool english) : english_(english) {}

    SidebarListBuilder& section(const QString& en = {}, const QString& ar = {}, bool dividerBefore = false) {
        SidebarSection next;
        // The English text alone decides whether there is a title. The section is added at once,
        // even if none of its entries turns out to be shown, so the lists below give each section
        // at least one unconditional entry.
        if (!en.isEmpty()) next.title = english_ ? en : ar;
        next.dividerBefore = dividerBefore;
        sections_.append(std::move(next));
        return *this;
    }
    SidebarListBuilder& entry(const AppPage& page, bool shown = true) {
        return entry(page, page.menuLabel(), page.icon, shown);
    }
    // The lists write a label pair with the Arabic first, whereas section() takes the English
    // first.
    SidebarListBuilder& entry(const AppPage& page, const TitlePair& label, bool shown = true) {
        return entry(page, label, page.icon, shown);
    }
    // Pass the icon as a QString: a bare literal would convert to bool, choose the overload above
    // and count as "shown".
    SidebarListBuilder& entry(const AppPage& page, const TitlePair& label, const QString& icon, bool shown = true) {
        // last() needs an open section. The path is the page's own, whatever label or icon the
        // list gives it.
        if (shown) sections_.last().entries.append({icon, english_ ? label.en : label.ar, page.path});
        return *this;
    }
    // Moves the list out, so the builder is finished after this call.
    QList<SidebarSection> take() { return std::move(sections_); }

private:
    bool english_;
    QList<SidebarSection> sections_;
};

// Without a role the answer is false for every list, so a user with no profile fails each test
// built on this.
bool sidebarRoleIsOneOf(std::optional<UserRole> role, std::initializer_list<UserRole> roles) {
    return role && std::find(roles.begin(), roles.end(), *role) != roles.end();
}

// The conditions the staff tables are written in.
struct StaffConditions {
    bool owner, admin, operation, hubManager;
    bool ownerOutsideCompany, companyManagement, companyAccounting, companyConfiguration, dailyReport,
        companyAdministration;

    // Whether an owner has a company splits the conditions: outside one, companyManagement and
    // companyAdministration still hold, but companyAccounting, companyConfiguration and
    // dailyReport do not. Operation staff have companyManagement and companyConfiguration without
    // companyAdministration. For a hub manager, hubManager is the only flag set.
    explicit StaffConditions(const SidebarInputs& in) {
        const std::optional<UserRole> role = in.profile ? std::optional(in.profile->role) : std::nullopt;
        owner = sidebarRoleIsOneOf(role, {UserRole::platformOwner});
        admin = sidebarRoleIsOneOf(role, {UserRole::admin});
        operation = sidebarRoleIsOneOf(role, {UserRole::operation});
        hubManager = sidebarRoleIsOneOf(role, {UserRole::hubManager});
        ownerOutsideCompany = owner && !ownerHasCompanyContext(in.hasCompany, in.profile);
        const bool ownerInside = owner && !ownerOutsideCompany;
        companyManagement = admin || owner || operation;
        companyAccounting = admin || ownerInside;
        companyConfiguration = admin || ownerInside || operation;
        // operation is true only when there is a profile, so the && guards the dereference.
        // Operation staff need the scope "company" here; admins and owners inside a company do
        // not.
        dailyReport = admin || ownerInside || (operation && in.profile->staffScope == u"company"_s);
        companyAdministration = admin || owner;
    }
};

// A hub manager gets eight sections from this, the last being the reports with the inventory
// report alone; the four blocks behind an if fall away.
void addStaffSections(SidebarListBuilder& b, const SidebarInputs& in) {
    const StaffConditions c(in);
    b.section().entry(dashboardPage);
    b.section(u"Shipments"_s, u"الشحنات"_s)
        .entry(shipmentsPage)
        .entry(shipmentInquiryPage)
        .entry(sacksPage, in.lineHaul && !c.owner)
        .entry(deletedShipmentsPage, c.companyAdministration);
    b.section(u"Operations"_s, u"التشغيل"_s)
        .entry(operationsFlowPage)
        .entry(warehousePage)
        .entry(dispatchPage)
        .entry(advancedOperationsPage)
        .entry(courierMapPage)
        .entry(branchFollowUpPage);
    b.section(u"Returns"_s, u"المرتجعات"_s)
        .entry(courierReturnsPage)
        .entry(returnsManagementPage);
    b.section(u"Customer Care"_s, u"خدمة العملاء"_s)
        .entry(customerServiceCenterPage)
        .entry(complaintsPage);
    b.section(u"Fulfillment"_s, u"التخزين والتغليف"_s)
        .entry(adminInventoryPage)
        .entry(adminInboundPage)
        .entry(adminPickingPackingPage);
    b.section(u"Branches & Network"_s, u"الفروع والشبكة"_s)
        .entry(branchDirectoryPage)
        .entry(branchManagementPage, c.companyManagement)
        .entry(dispatchTargetsPage)
        .entry(interCompanyPage, !c.hubManager)
        .entry(staffScopePage, c.companyAdministration);
    // The if skips the title along with the entries, which entry conditions alone would not do.
    // Operation staff and an owner outside a company get the first four entries; the other four
    // need companyAccounting.
    if (c.companyManagement) {
        b.section(u"Finance"_s, u"المالية"_s)
            .entry(financeHomePage)
            .entry(courierCustodyPage)
            .entry(runsheetSettlementsPage)
            .entry(financeInvoicesPage)
            .entry(adminAccountingPage, c.companyAccounting)
            .entry(merchantSettlementPage, c.companyAccounting)
            .entry(ledgerPage, c.companyAccounting)
            .entry(salesCommissionsPage, c.companyAccounting);
    }
    b.section(u"Analytics & Reports"_s, u"التقارير"_s)
        .entry(adminReportsPage, c.dailyReport)
        .entry(accountingReportsPage, c.companyAccounting)
        .entry(inventoryReportPage)
        .entry(hrReportPage, c.companyAdministration)
        .entry(executiveKpiPage, c.companyAdministration);
    // Operation staff get this section without its first two entries; an owner outside a company
    // does not get it at all.
    if (c.companyConfiguration) {
        b.section(u"Configuration"_s, u"الإعدادات"_s)
            .entry(setupPage, c.companyAdministration)
            .entry(companySitePage, c.companyAdministration)
            .entry(zonesPage)
            .entry(merchantPricingPage)
            .entry(merchantAwbNumberingPage)
            .entry(awbSettingsPage)
            .entry(runsheetVisualEditorPage)
            .entry(whatsAppSettingsPage)
            .entry(integrationsSettingsPage)
            .entry(integrationsDocumentationPage)
            .entry(adminNotificationsPage);
    }
    // Owners get both sections even outside a company, where only the delivery policy entry is
    // left out.
    if (c.companyAdministration) {
        b.section(u"Human Resources"_s, u"الموارد البشرية"_s)
            .entry(adminEmployeesPage)
            .entry(adminAttendancePage)
            .entry(adminPayrollPage);
        b.section(u"System Administration"_s, u"إعدادات النظام"_s)
            .entry(adminUsersPage)
            .entry(auditSecurityPage)
            .entry(deliveryPolicyPage, !c.ownerOutsideCompany);
    }
}

// Runs after addStaffSections(), so an owner has both lists. adminFeedbackPage stands here and
// again in the common tail; as the two routes are equally long, activeSidebarTrail() names this
// section.
void addOwnerSections(SidebarListBuilder& b) {
    b.section().entry(demoLeadsPage);
    b.section(u"SaaS Platform"_s, u"إدارة المنصة"_s)
        .entry(companiesPage)
        .entry(appVersionsPage)
        .entry(adminFeedbackPage);
}

// merchantInvoicesPage has no entry here: drawerRouteIsActive() lights the wallet entry for it.
void addMerchantSections(SidebarListBuilder& b) {
    b.section().entry(merchantPortalPage);
    b.section().entry(walletPage);
    b.section(u"My Shipments"_s, u"شحناتي"_s)
        .entry(shipmentsPage, {u"متابعة الشحنات"_s, u"Track & Manage Shipments"_s})
        .entry(createShipmentPage)
        .entry(bulkUploadPage)
        .entry(merchantReturnsPage);
    b.section(u"Fulfillment & Storage"_s, u"التخزين والتغليف"_s)
        .entry(merchantInventoryPage)
        .entry(merchantInboundPage)
        .entry(merchantFulfillmentOrdersPage);
    b.section(u"Account & Billing"_s, u"الحساب"_s)
        .entry(ecommercePage)
        .entry(complaintPortalPage);
}

void addCustomerServiceSections(SidebarListBuilder& b) {
    b.section().entry(dashboardPage);
    b.section().entry(shipmentsPage);
    b.section(u"Support Workspace"_s, u"أدوات الدعم"_s)
        .entry(returnsManagementPage, {u"المرتجعات"_s, u"Returns"_s})
        .entry(customerServiceCenterPage)
        .entry(complaintsPage);
}

// Ledger, merchant settlement and both report entries stand here unconditionally, though the staff
// list ties each of them to a flag of StaffConditions, which plays no part in this list.
void addFinanceSections(SidebarListBuilder& b) {
    b.section().entry(financeHomePage);
    b.section(u"Accounting & Settlements"_s, u"الحسابات والتسويات"_s)
        .entry(courierCustodyPage, {u"عهد المناديب"_s, u"Courier Custody"_s})
        .entry(runsheetSettlementsPage)
        .entry(financeInvoicesPage)
        .entry(ledgerPage, {u"القيود والمصروفات والإغلاق"_s, u"Journal, Expenses & Closing"_s})
        .entry(merchantSettlementPage, {u"ديون التجار"_s, u"Merchant Balances"_s});
    b.section(u"Reports"_s, u"التقارير"_s)
        .entry(accountingReportsPage)
        .entry(adminReportsPage);
}

// The flag swaps entries: an owner gets adminFeedbackPage, everyone else createSuggestionPage and
// bugReportPage. The first section thus has four entries for an owner and five for others.
void addCommonTail(SidebarListBuilder& b, bool owner) {
    b.section(u"Product & Feedback"_s, u"الاقتراحات والتطوير"_s, true)
        .entry(adminFeedbackPage, owner)
        .entry(feedbackBoardPage)
        .entry(createSuggestionPage, !owner)
        .entry(bugReportPage, !owner)
        .entry(roadmapPage)
        .entry(changelogPage);
    b.section().entry(appsPage);
    b.section().entry(trainingPage);
}

}  // namespace

bool ownerHasCompanyContext(bool hasCompany, const std::optional<UserProfile>& profile) {
    return hasCompany || (profile && profile->companyId && !profile->companyId->isEmpty());
}

// Complete in itself: no common tail follows, so the feedback and training entries are written out
// at its end. An admin gets four entries more than other roles: deleted orders, store setup, store
// page and users.
QList<SidebarSection> sellerSidebarSections(std::optional<UserRole> role, bool english) {
    const bool admin = sidebarRoleIsOneOf(role, {UserRole::admin});
    SidebarListBuilder b(english);
    b.section().entry(dashboardPage);
    b.section(u"Orders"_s, u"الأوردرات"_s)
        .entry(shipmentsPage, {u"كل الأوردرات"_s, u"All orders"_s}, u"inventory_2"_s)
        .entry(createShipmentPage, {u"أوردر جديد"_s, u"New order"_s})
        .entry(bulkUploadPage, {u"رفع أوردرات من إكسيل"_s, u"Upload orders from Excel"_s})
        .entry(shipmentInquiryPage, {u"استعلام عن أوردر"_s, u"Find an order"_s})
        .entry(deletedShipmentsPage, {u"الأوردرات المحذوفة"_s, u"Deleted orders"_s}, admin);
    b.section(u"Carriers"_s, u"شركات الشحن"_s)
        .entry(carriersPage)
        .entry(carrierHandoverPage)
        .entry(carrierStatementPage)
        .entry(carrierReturnsPage);
    b.section(u"Settings"_s, u"الإعدادات"_s)
        .entry(setupPage, {u"إعداد متجرك"_s, u"Store setup"_s}, admin)
        .entry(companySitePage, {u"صفحة متجرك"_s, u"Store page"_s}, admin)
        .entry(awbSettingsPage, {u"البوالص والطباعة"_s, u"Waybills & printing"_s})
        .entry(whatsAppSettingsPage, {u"ربط واتساب"_s, u"WhatsApp"_s})
        .entry(adminUsersPage, admin);
    b.section(u"Feedback & support"_s, u"الاقتراحات والدعم"_s, true)
        .entry(bugReportPage)
        .entry(createSuggestionPage);
    b.section().entry(trainingPage);
    return b.take();
}

QList<SidebarSection> sidebarSections(const SidebarInputs& inputs) {
    const std::optional<UserRole> role = inputs.profile ? std::optional(inputs.profile->role) : std::nullopt;
    // The early return leaves out the staff sections and the common tail. A platform owner is not
    // among these roles and goes on to the staff list even with sellerMode set.
    if (inputs.sellerMode && sidebarRoleIsOneOf(role, {UserRole::admin, UserRole::operation, UserRole::hubManager}))
        return sellerSidebarSections(role, inputs.english);
    SidebarListBuilder b(inputs.english);
    // From here the role tests exclude one another, except that a platform owner passes this one
    // and the next. A merchant gets five sections and the three of the tail, eight in all.
    if (sidebarRoleIsOneOf(role, {UserRole::platformOwner, UserRole::admin, UserRole::operation, UserRole::hubManager}))
        addStaffSections(b, inputs);
    if (sidebarRoleIsOneOf(role, {UserRole::platformOwner})) addOwnerSections(b);
    if (sidebarRoleIsOneOf(role, {UserRole::merchant})) addMerchantSections(b);
    if (sidebarRoleIsOneOf(role, {UserRole::customerService})) addCustomerServiceSections(b);
    if (sidebarRoleIsOneOf(role, {UserRole::finance})) addFinanceSections(b);
    addCommonTail(b, sidebarRoleIsOneOf(role, {UserRole::platformOwner}));
    return b.take();
}

}  // namespace tarvo
