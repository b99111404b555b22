/*
 * Declares the admin pages for code that lists or links to them, while their contents stay in the
 * source file. AppPage is only forward-declared, so code that reads a page's members must also
 * include its definition.
 */
#pragma once

namespace tarvo {

struct AppPage;

// People, terms and access; reports; messaging, integrations, complaints and demo requests.
extern const AppPage courierManagementPage;
// `extern` is needed on these declarations: a const object at namespace scope otherwise has
// internal linkage, and the definitions could not be reached from other source files.
extern const AppPage adminUsersPage;
extern const AppPage salesCommissionsPage;
extern const AppPage merchantPricingPage;
extern const AppPage deliveryPolicyPage;
extern const AppPage auditSecurityPage;
extern const AppPage adminReportsPage;
extern const AppPage accountingReportsPage;
extern const AppPage hrReportPage;
extern const AppPage inventoryReportPage;
extern const AppPage executiveKpiPage;
extern const AppPage adminNotificationsPage;
extern const AppPage demoLeadsPage;
extern const AppPage complaintsPage;
extern const AppPage complaintDetailPage;
extern const AppPage whatsAppSettingsPage;
extern const AppPage whatsAppTemplateEditorPage;
extern const AppPage integrationsSettingsPage;
extern const AppPage integrationsRedirect;

}  // namespace tarvo
