/*
 * Defines the admin area's routes as constant AppPage records, each joining a path to the screen
 * it opens, its titles and its access rules. Most records open a fixed screen through `shell` or
 * `bare`; the template editor instead chooses its request from the route, and one old-style path
 * only redirects. The screens come from admin_screens.cpp, so a new page needs a registration
 * there, a record here and a declaration in the header. The designated initializers have to follow
 * the order in which AppPage declares its members.
 */
#include "features/admin/presentation/admin_pages.h"

#include "core/router/app_page.h"
#include "features/admin/presentation/admin_screens.h"
#include "core/router/route_arguments.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// Defined ahead of the pages because their initializers copy it, and objects in one source file
// are initialized from top to bottom.
const QList<UserRole> supportAndHubManagers{UserRole::customerService, UserRole::hubManager};

// Builds the request from the route because the title contains the template's label: a label of
// "Delivered" gives the English title "WhatsApp Template: Delivered". A fixed `opens` could not
// hold such a title.
ScreenRequest whatsAppTemplateEditor(const RouteState& state) {
    const QString label = whatsAppTemplateLabel(state);
    return shell(whatsAppTemplateEditorScreen, {u"قالب واتساب: "_s + label, u"WhatsApp Template: "_s + label});
}

}  // namespace

// Opened through `bare`, which takes no titles, unlike the `shell` pages below.
const AppPage courierManagementPage{.path = u"/warehouse/couriers"_s, .opens = bare(courierManagementScreen)};

const AppPage adminUsersPage{
    .path = u"/admin/users"_s,
    .kind = instant,
    .opens = shell(adminUserManagementScreen, {u"إدارة المستخدمين"_s, u"User Management"_s}),
    .icon = u"people"_s,
    .access = {.sentAway = supportAndHubManagers},
};

const AppPage salesCommissionsPage{
    .path = u"/admin/sales-commissions"_s,
    .opens = shell(salesCommissionScreen, {u"عمولات المبيعات"_s, u"Sales Commissions"_s}),
    .icon = u"percent"_s,
    .access = {.hiddenByEdition = true, .sentAway = supportAndHubManagers},
};

// Uses its own `keptFrom` list, which also names the operation role, instead of the shared
// `sentAway` list. The menu pair is separate from the screen's title pair: in English the menu
// reads "Merchant Rate Cards" and the title "Merchant Pricing", so a rename may need both.
const AppPage merchantPricingPage{
    .path = u"/admin/merchant-pricing"_s,
    .opens = shell(merchantPricingScreen, {u"تسعير التجار"_s, u"Merchant Pricing"_s}),
    .icon = u"price_change"_s,
    .menu = TitlePair{u"تسعير التجار"_s, u"Merchant Rate Cards"_s},
    .access = {.keptFrom = {UserRole::operation, UserRole::hubManager, UserRole::customerService}},
};

const AppPage deliveryPolicyPage{
    .path = u"/admin/delivery-policy"_s,
    .kind = instant,
    .opens = shell(deliveryPolicyScreen, {u"سياسات حماية التسليم (OTP & NDR)"_s, u"Delivery Anti-Fraud Policy"_s}),
    .icon = u"verified_user"_s,
    .menu = TitlePair{u"سياسات حماية التسليم (OTP/NDR)"_s, u"Delivery Anti-Fraud Policy"_s},
};

const AppPage auditSecurityPage{
    .path = u"/admin/audit-security"_s,
    .opens = shell(auditSecurityScreen, {u"الأمان وسجل التعديلات"_s, u"Security & Audit Log"_s}),
    .icon = u"security"_s,
    .menu = TitlePair{u"الأمان والسجلات"_s, u"Security & Audit Logs"_s},
    .access = {.sentAway = supportAndHubManagers},
};

const AppPage adminReportsPage{
    .path = u"/admin/reports"_s,
    .kind = instant,
    .opens = shell(adminReportsScreen, {u"تقارير التشغيل"_s, u"Operational Reports"_s}),
    .icon = u"analytics"_s,
    .menu = TitlePair{u"تقرير التشغيل اليومي"_s, u"Daily Operations Report"_s},
    .access = {.confinedRoles = {UserRole::finance}},
};

// Finance is named in `confinedRoles` here and on adminReportsPage, but not on the HR and
// inventory reports. Changing what finance may reach means keeping these two records in step.
const AppPage accountingReportsPage{
    .path = u"/admin/reports/accounting"_s,
    .kind = instant,
    .opens = shell(accountingReportsScreen, {u"تقارير محاسبية"_s, u"Accounting Reports"_s}),
    .icon = u"summarize"_s,
    .menu = TitlePair{u"تقارير محاسبية للطباعة"_s, u"Accounting Statements"_s},
    .access = {.sentAway = supportAndHubManagers, .confinedRoles = {UserRole::finance}},
};

const AppPage hrReportPage{
    .path = u"/admin/reports/hr"_s,
    .kind = instant,
    .opens = shell(adminHrReportScreen, {u"تقارير الموارد البشرية"_s, u"HR Reports"_s}),
    .icon = u"badge"_s,
    .menu = TitlePair{u"تقرير الموظفين والرواتب"_s, u"HR & Payroll Report"_s},
    .access = {.hiddenByEdition = true},
};

const AppPage inventoryReportPage{
    .path = u"/admin/reports/inventory"_s,
    .kind = instant,
    .opens = shell(adminInventoryReportScreen, {u"تقارير المخزون"_s, u"Inventory Reports"_s}),
    .icon = u"inventory"_s,
    .menu = TitlePair{u"تقرير المخزون والتخزين"_s, u"Fulfillment Report"_s},
    .access = {.hiddenByEdition = true},
};

const AppPage executiveKpiPage{
    .path = u"/admin/kpi"_s,
    .opens = shell(executiveKpiScreen, {u"مؤشرات الإدارة العليا"_s, u"Executive KPIs"_s}),
    .icon = u"query_stats"_s,
    .access = {.hiddenByEdition = true, .sentAway = supportAndHubManagers},
};

// Names only the hub manager in `sentAway`, so the shared list, which adds customer service, must
// not be substituted without changing who is turned away.
const AppPage adminNotificationsPage{
    .path = u"/admin/notifications"_s,
    .opens = shell(adminNotificationsScreen, {u"الإشعارات"_s, u"Notifications"_s}),
    .icon = u"message"_s,
    .menu = TitlePair{u"الإشعارات والقوالب"_s, u"Notifications & Templates"_s},
    .access = {.hiddenByEdition = true, .sentAway = {UserRole::hubManager}},
};

const AppPage demoLeadsPage{
    .path = u"/admin/demo-leads"_s,
    .opens = shell(demoLeadsScreen, {u"طلبات العروض التجارية"_s, u"Enterprise Demo Leads"_s}),
    .icon = u"person_search"_s,
    .menu = TitlePair{u"طلبات الديمو"_s, u"Demo Inquiries"_s},
};

const AppPage complaintsPage{
    .path = u"/admin/complaints"_s,
    .kind = instant,
    .opens = shell(complaintManagementScreen, {u"التذاكر والشكاوى"_s, u"Support & Claims"_s}),
    .icon = u"forum"_s,
    .menu = TitlePair{u"إدارة الشكاوى"_s, u"Claims & Tickets"_s},
};

// The segment name ":id" is a contract with complaintDetailArguments, which reads the path value
// "id"; for "/admin/complaints/42" the ticket is "42". Renaming the segment here alone would leave
// the screen without its ticket.
const AppPage complaintDetailPage{
    .path = u"/admin/complaints/:id"_s,
    .kind = instant,
    .opens = shell(complaintDetailScreen, {u"تفاصيل التذكرة"_s, u"Ticket Details"_s}),
};

const AppPage whatsAppSettingsPage{
    .path = u"/admin/whatsapp-settings"_s,
    .opens = shell(whatsAppSettingsScreen, {u"إعدادات واتساب"_s, u"WhatsApp Settings"_s}),
    .icon = u"chat"_s,
    .menu = TitlePair{u"ربط واتساب"_s, u"WhatsApp Messaging"_s},
};

// Has `chooses` in place of `opens`, so whatsAppTemplateEditor gets the route state and can build
// the title from it.
const AppPage whatsAppTemplateEditorPage{.path = u"/admin/whatsapp-template-editor"_s,
                                         .chooses = whatsAppTemplateEditor};

const AppPage integrationsSettingsPage{
    .path = u"/admin/integrations"_s,
    .kind = instant,
    .opens = shell(integrationsSettingsScreen, {u"التكاملات والـ API"_s, u"API & Integrations"_s}),
    .icon = u"integration_instructions"_s,
    .menu = TitlePair{u"التكاملات والـ API"_s, u"API & Webhooks"_s},
};

// The target is read from integrationsSettingsPage when the redirect runs, so a change to that
// page's path is followed without an edit here. Only the path is returned; the route state is not
// used, so no query is added to it.
const AppPage integrationsRedirect{
    .path = u"/integrations"_s,
    .redirect = [](const RouteState&) { return std::optional<QString>(integrationsSettingsPage.path); },
    .access = {.sentAway = {UserRole::customerService, UserRole::hubManager, UserRole::merchant}},
};

}  // namespace tarvo
