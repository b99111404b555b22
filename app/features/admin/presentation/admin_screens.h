#pragma once

namespace tarvo {

class ScreenRegistration;

// "/admin/users": the company's accounts.
extern const ScreenRegistration adminUserManagementScreen;
// "/warehouse/couriers": the company's couriers and their join requests.
extern const ScreenRegistration courierManagementScreen;
// "/admin/delivery-policy": the company's delivery safeguards.
extern const ScreenRegistration deliveryPolicyScreen;
// "/admin/merchant-pricing": each merchant's prices, zone by zone.
extern const ScreenRegistration merchantPricingScreen;
// "/admin/audit-security": the audit log, role permissions and access log.
extern const ScreenRegistration auditSecurityScreen;
// "/admin/sales-commissions": the sales team and its commission ledger (hidden by this edition).
extern const ScreenRegistration salesCommissionScreen;
// "/admin/reports/accounting": the accounting reports of a period.
extern const ScreenRegistration accountingReportsScreen;
extern const ScreenRegistration adminReportsScreen;
extern const ScreenRegistration executiveKpiScreen;
// "/admin/reports/inventory" and "/admin/reports/hr": the warehouse and the month's HR reports.
extern const ScreenRegistration adminInventoryReportScreen;
extern const ScreenRegistration adminHrReportScreen;
// "/admin/notifications": the notification outbox, the operational alerts and the channel set-up.
extern const ScreenRegistration adminNotificationsScreen;
// "/admin/whatsapp-settings": the company's WhatsApp link, groups, message provider and templates.
extern const ScreenRegistration whatsAppSettingsScreen;
// "/admin/whatsapp-template-editor": one status template in full.
extern const ScreenRegistration whatsAppTemplateEditorScreen;
// "/admin/integrations": partner API keys, webhooks, the request log and the integration guide.
extern const ScreenRegistration integrationsSettingsScreen;
// "/admin/complaints": the staff's complaint queue.
extern const ScreenRegistration complaintManagementScreen;
// "/admin/complaints/:id": one complaint ("ticketId"), its timeline and its changes.
extern const ScreenRegistration complaintDetailScreen;
// "/admin/demo-leads": the platform owner's demo requests.
extern const ScreenRegistration demoLeadsScreen;

}  // namespace tarvo
