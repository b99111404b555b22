/*
 * Registers the admin screens, pairing each screen's name with a function that creates its widget.
 * Most need no arguments and use a plain factory. The template editor and the complaint detail
 * also supply a function that reads a typed argument struct from the route and one that describes
 * it as text lines, and their factory receives that struct. The registrations are constants that
 * the page records refer to, so a screen class is named only here and its header stays out of the
 * routing code.
 */
#include "features/admin/presentation/admin_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/admin/presentation/screens/accounting_reports_screen.h"
#include "features/admin/presentation/screens/admin_hr_report_screen.h"
#include "features/admin/presentation/screens/admin_inventory_report_screen.h"
#include "features/admin/presentation/screens/admin_notifications_screen.h"
#include "features/admin/presentation/screens/admin_reports_screen.h"
#include "features/admin/presentation/screens/admin_user_management_screen.h"
#include "features/admin/presentation/screens/audit_security_screen.h"
#include "features/admin/presentation/screens/complaint_detail_screen.h"
#include "features/admin/presentation/screens/complaint_management_screen.h"
#include "features/admin/presentation/screens/courier_management_screen.h"
#include "features/admin/presentation/screens/delivery_policy_screen.h"
#include "features/admin/presentation/screens/demo_leads_screen.h"
#include "features/admin/presentation/screens/executive_kpi_screen.h"
#include "features/admin/presentation/screens/integrations_settings_screen.h"
#include "features/admin/presentation/screens/merchant_pricing_screen.h"
#include "features/admin/presentation/screens/sales_commission_screen.h"
#include "features/admin/presentation/screens/whatsapp_settings_screen.h"
#include "features/admin/presentation/screens/whatsapp_template_editor_screen.h"

namespace tarvo {

namespace {

// The template editor's query: "company_id" (none when absent), "status" (empty when absent) and
// "label" (else the status).
struct WhatsAppTemplateEditorArguments {
    // Optional so that a missing company stays distinct from one given as an empty text; the
    // screen receives that difference unchanged.
    std::optional<QString> companyId;
    QString status;
    QString label;
};

// Status and label come from shared route helpers. The page's title uses the same label helper, so
// the heading and the screen agree on the label.
WhatsAppTemplateEditorArguments whatsAppTemplateEditorArguments(const RouteState& s) {
    // The values fill the struct by position, so their order must match the order of its fields.
    // Status and label are both QString, and swapping them would still compile.
    return {queryText(s, u"company_id"_s), whatsAppTemplateStatus(s), whatsAppTemplateLabel(s)};
}

// Gives one named entry per argument, in field order. A field added to the struct needs its own
// entry here, or the description will not mention it.
QStringList describe(const WhatsAppTemplateEditorArguments& a) {
    return ArgumentLines().add(u"companyId"_s, a.companyId).add(u"status"_s, a.status).add(u"label"_s, a.label);
}

// The complaint of the detail page: the path's "id".
struct ComplaintDetailArguments {
    // Kept as text just as the path gives it; nothing here checks that it is a number or that such
    // a complaint exists.
    QString ticketId;
};

// Depends on the segment name in complaintDetailPage's path, "/admin/complaints/:id".
ComplaintDetailArguments complaintDetailArguments(const RouteState& s) { return {pathText(s, u"id"_s)}; }

// Has a name of its own instead of overloading `describe`, so that each of the two can be passed
// by its bare name without ambiguity.
QStringList describeComplaintDetail(const ComplaintDetailArguments& a) { return ArgumentLines().add(u"ticketId"_s, a.ticketId); }

}  // namespace

// The factory makes a new widget on each call and keeps no pointer to it, so ownership passes to
// whoever calls it. The other registrations without arguments work the same way.
const ScreenRegistration adminUserManagementScreen =
    ScreenRegistration::built(u"AdminUserManagementScreen"_s, [] { return new AdminUserManagementScreen; });
const ScreenRegistration accountingReportsScreen =
    ScreenRegistration::built(u"AccountingReportsScreen"_s, [] { return new AccountingReportsScreen; });
const ScreenRegistration adminReportsScreen =
    ScreenRegistration::built(u"AdminReportsScreen"_s, [] { return new AdminReportsScreen; });
const ScreenRegistration courierManagementScreen =
    ScreenRegistration::built(u"CourierManagementScreen"_s, [] { return new CourierManagementScreen; });
const ScreenRegistration deliveryPolicyScreen =
    ScreenRegistration::built(u"DeliveryPolicyScreen"_s, [] { return new DeliveryPolicyScreen; });
const ScreenRegistration executiveKpiScreen =
    ScreenRegistration::built(u"ExecutiveKpiScreen"_s, [] { return new ExecutiveKpiScreen; });
const ScreenRegistration adminInventoryReportScreen = ScreenRegistration::built(
    u"AdminInventoryReportScreen"_s, [] { return new AdminInventoryReportScreen; });
const ScreenRegistration adminHrReportScreen =
    ScreenRegistration::built(u"AdminHrReportScreen"_s, [] { return new AdminHrReportScreen; });
const ScreenRegistration adminNotificationsScreen =
    ScreenRegistration::built(u"AdminNotificationsScreen"_s, [] { return new AdminNotificationsScreen; });
const ScreenRegistration merchantPricingScreen =
    ScreenRegistration::built(u"MerchantPricingScreen"_s, [] { return new MerchantPricingScreen; });
const ScreenRegistration auditSecurityScreen =
    ScreenRegistration::built(u"AuditSecurityScreen"_s, [] { return new AuditSecurityScreen; });
const ScreenRegistration salesCommissionScreen =
    ScreenRegistration::built(u"SalesCommissionScreen"_s, [] { return new SalesCommissionScreen; });
const ScreenRegistration whatsAppSettingsScreen =
    ScreenRegistration::built(u"WhatsAppSettingsScreen"_s, [] { return new WhatsAppSettingsScreen; });
// The three functions form a chain over one struct type: the first reads it from the route, the
// second describes it, the third builds the screen from it. Their parameter types have to agree.
const ScreenRegistration whatsAppTemplateEditorScreen = ScreenRegistration::built(
    u"WhatsAppTemplateEditorScreen"_s, whatsAppTemplateEditorArguments, describe,
    [](const WhatsAppTemplateEditorArguments& a) -> QWidget* {
        // Status and label are adjacent texts, so a swapped order would compile and show the wrong
        // one.
        return new WhatsAppTemplateEditorScreen(a.companyId, a.status, a.label);
    });
const ScreenRegistration integrationsSettingsScreen =
    ScreenRegistration::built(u"IntegrationsSettingsScreen"_s, [] { return new IntegrationsSettingsScreen; });
const ScreenRegistration complaintManagementScreen =
    ScreenRegistration::built(u"ComplaintManagementScreen"_s, [] { return new ComplaintManagementScreen; });
// Follows the same chain as the template editor, with the ticket's id as the single argument.
const ScreenRegistration complaintDetailScreen = ScreenRegistration::built(
    u"ComplaintDetailScreen"_s, complaintDetailArguments, describeComplaintDetail,
    [](const ComplaintDetailArguments& a) -> QWidget* { return new ComplaintDetailScreen(a.ticketId); });
const ScreenRegistration demoLeadsScreen =
    ScreenRegistration::built(u"DemoLeadsScreen"_s, [] { return new DemoLeadsScreen; });

}  // namespace tarvo
