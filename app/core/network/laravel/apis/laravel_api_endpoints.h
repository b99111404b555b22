/*
 * Pairs the names callers use with absolute backend paths; it holds values and no logic. Each path
 * starts with "/api/v1" and has no trailing slash. The constants are inline, so all source files
 * that include the header share one object instead of getting a copy each. Some paths lie below
 * others, as "awb-configs/numbering" lies below "awb-configs", yet each is spelled out in full, so
 * a renamed parent must be changed in its children too. Similar names can lead to different paths,
 * and the compiler can't tell a wrong choice from a right one.
 */
#pragma once

#include "core/network/laravel/laravel_api_resource.h"

// Every backend resource the app addresses, each defined once, so all callers reach the same one. Fixed
// paths below one of these go through its methods; the REST client puts the base address in front.
namespace tarvo::endpoints {

// Accounts and the signed-in user.
inline const ApiResource me{u"/api/v1/me"_s};
// The "auth" paths have no constant for their shared parent, so a new prefix has to be edited in
// all six.
inline const ApiResource authLogin{u"/api/v1/auth/login"_s};
inline const ApiResource authRegister{u"/api/v1/auth/register"_s};
inline const ApiResource authRegisterCompany{u"/api/v1/auth/register-company"_s};
inline const ApiResource authLogout{u"/api/v1/auth/logout"_s};
inline const ApiResource authPassword{u"/api/v1/auth/password"_s};
// Deletion requests have two paths, this one under "auth" and publicDeletionRequests under
// "public"; they share no parent below the version.
inline const ApiResource authDeletionRequests{u"/api/v1/auth/deletion-requests"_s};
inline const ApiResource branding{u"/api/v1/branding"_s};
inline const ApiResource companyPreferences{u"/api/v1/company/preferences"_s};
inline const ApiResource companySite{u"/api/v1/company-site"_s};
inline const ApiResource companySiteJoinRequests{u"/api/v1/company-site/join-requests"_s};
// This lies under "employees", while hrEmployees lies under "hr/employees", so changing one does
// not move the other.
inline const ApiResource myEmployeeRecord{u"/api/v1/employees/mine"_s};
// Singular "courier" and "join-request" here, plural "couriers" and "join-requests" in the next
// constant: a single added or dropped "s" leads to a path that neither constant names.
inline const ApiResource myCourierJoinRequest{u"/api/v1/courier/join-request"_s};
inline const ApiResource courierJoinRequests{u"/api/v1/couriers/join-requests"_s};
inline const ApiResource publicCompanyLookup{u"/api/v1/public/companies/lookup"_s};
inline const ApiResource publicDeletionRequests{u"/api/v1/public/deletion-requests"_s};
inline const ApiResource publicSite{u"/api/v1/public/site"_s};
inline const ApiResource publicMerchantRequests{u"/api/v1/public/merchant-requests"_s};

// Shipments, pricing and tracking.
inline const ApiResource shipments{u"/api/v1/shipments"_s};
// A hyphenated neighbour of "shipments", not a path below it, so it can't be built from the
// shipments constant.
inline const ApiResource shipmentUploadBatches{u"/api/v1/shipment-upload-batches"_s};
inline const ApiResource awbPrintLogs{u"/api/v1/awb-print-logs"_s};
inline const ApiResource zones{u"/api/v1/zones"_s};
// Shares the "pricing" parent with pricingRules, which stands in the finance group; a change to
// that segment touches both places.
inline const ApiResource pricingQuote{u"/api/v1/pricing/quote"_s};
inline const ApiResource dashboard{u"/api/v1/dashboard"_s};
inline const ApiResource deliveryPolicy{u"/api/v1/settings/delivery-policy"_s};
inline const ApiResource deliveryChargePolicies{u"/api/v1/delivery-charge-policies"_s};
inline const ApiResource deliveryAttemptCharges{u"/api/v1/delivery-attempt-charges"_s};
inline const ApiResource publicTrack{u"/api/v1/public/track"_s};
inline const ApiResource publicMapsConfig{u"/api/v1/public/maps-config"_s};
inline const ApiResource publicZones{u"/api/v1/public/zones"_s};
// The public form drops the "pricing" segment, so it can't be derived from pricingQuote by putting
// "public" in front, as publicZones could be from zones.
inline const ApiResource publicQuote{u"/api/v1/public/quote"_s};

// Couriers.
inline const ApiResource couriers{u"/api/v1/couriers"_s};
// Lies directly below the couriers path, so "ops-summary" stands where the next segment of a path
// built from couriers would go.
inline const ApiResource courierOpsSummary{u"/api/v1/couriers/ops-summary"_s};
// The singular "courier" has no constant of its own. The paths under it are spelled out here and
// also in the account and messaging groups, so a change to that segment must reach all three
// groups.
inline const ApiResource courierLocation{u"/api/v1/courier/location"_s};
inline const ApiResource courierOffline{u"/api/v1/courier/offline"_s};
inline const ApiResource courierRouteOptimize{u"/api/v1/courier/route/optimize"_s};

// Operations: overviews, runsheets, manifests, dispatch, hubs and staff.
inline const ApiResource operationsToday{u"/api/v1/operations/today"_s};
inline const ApiResource operationsFlow{u"/api/v1/operations/flow"_s};
inline const ApiResource operationsControl{u"/api/v1/operations/control"_s};
// Three separate roots carry the word dispatch: "operations/dispatch" here, then
// "dispatch-targets" and "dispatch/auto-assign" below. None of them contains another.
inline const ApiResource operationsDispatch{u"/api/v1/operations/dispatch"_s};
inline const ApiResource runsheets{u"/api/v1/runsheets"_s};
inline const ApiResource runsheetReturnItems{u"/api/v1/runsheet-return-items"_s};
inline const ApiResource manifests{u"/api/v1/manifests"_s};
inline const ApiResource dispatchTargets{u"/api/v1/dispatch-targets"_s};
inline const ApiResource dispatchAutoAssign{u"/api/v1/dispatch/auto-assign"_s};
inline const ApiResource routePlans{u"/api/v1/route-plans"_s};
inline const ApiResource hubs{u"/api/v1/hubs"_s};
inline const ApiResource branchMemberships{u"/api/v1/branch-memberships"_s};
// The path is under "admin" although the name does not say so; auditLogs is the same. Searching
// for names that start with admin misses both.
inline const ApiResource branchTelemetry{u"/api/v1/admin/branch-telemetry"_s};
inline const ApiResource profiles{u"/api/v1/profiles"_s};
inline const ApiResource staff{u"/api/v1/staff"_s};
// A root of its own beside "staff", so it does not follow a change to the staff path.
inline const ApiResource staffScopeReport{u"/api/v1/staff-scope-report"_s};
inline const ApiResource followupSummary{u"/api/v1/followup/summary"_s};
inline const ApiResource followupShipments{u"/api/v1/followup/shipments"_s};
inline const ApiResource followupAssignments{u"/api/v1/followup/assignments"_s};

// Customer service, exceptions and audit.
inline const ApiResource returns{u"/api/v1/returns"_s};
inline const ApiResource returnSheets{u"/api/v1/return-sheets"_s};
inline const ApiResource complaints{u"/api/v1/complaints"_s};
inline const ApiResource customerRequests{u"/api/v1/customer-requests"_s};
inline const ApiResource supportInteractions{u"/api/v1/support-interactions"_s};
// Customer requests and complaints each have a plain and a public constant with the same last
// segment; only the "public" segment tells the two paths apart.
inline const ApiResource publicCustomerRequests{u"/api/v1/public/customer-requests"_s};
inline const ApiResource publicFeedback{u"/api/v1/public/feedback"_s};
inline const ApiResource publicComplaints{u"/api/v1/public/complaints"_s};
inline const ApiResource exceptions{u"/api/v1/exceptions"_s};
inline const ApiResource auditLogs{u"/api/v1/admin/audit-logs"_s};
inline const ApiResource rolePermissions{u"/api/v1/role-permissions"_s};
// The "reports" paths are spread over three groups: this one, two in finance and one in
// fulfillment. A change to that segment has to reach all four.
inline const ApiResource dailyReport{u"/api/v1/reports/daily"_s};

// Finance.
inline const ApiResource accountingLedger{u"/api/v1/accounting-ledger"_s};
inline const ApiResource accountingClosings{u"/api/v1/accounting-closings"_s};
inline const ApiResource accountingPrintReports{u"/api/v1/reports/accounting-print"_s};
// Its parent is "reports", not "finance", unlike the overview and profit summary that follow.
inline const ApiResource executiveKpis{u"/api/v1/reports/executive-kpis"_s};
inline const ApiResource expenses{u"/api/v1/expenses"_s};
inline const ApiResource financeOverview{u"/api/v1/finance/overview"_s};
inline const ApiResource financeProfitSummary{u"/api/v1/finance/profit-summary"_s};
inline const ApiResource financeCodReport{u"/api/v1/finance/cod-report"_s};
inline const ApiResource financeTransactions{u"/api/v1/finance/transactions"_s};
inline const ApiResource invoices{u"/api/v1/invoices"_s};
// The plural path; merchantSelf below differs from it by one letter, so swapping the two still
// compiles and addresses something else.
inline const ApiResource merchants{u"/api/v1/merchants"_s};
// The signed-in merchant's own figures ("summary", "payout-summary").
inline const ApiResource merchantSelf{u"/api/v1/merchant"_s};
inline const ApiResource merchantDebtSettlements{u"/api/v1/merchant-debt-settlements"_s};
inline const ApiResource courierSettlements{u"/api/v1/courier-settlements"_s};
inline const ApiResource courierCollections{u"/api/v1/courier-collections"_s};
inline const ApiResource courierReceipts{u"/api/v1/courier-receipts"_s};
inline const ApiResource withdrawals{u"/api/v1/withdrawals"_s};
inline const ApiResource pricingRules{u"/api/v1/pricing/rules"_s};
inline const ApiResource salesAgents{u"/api/v1/sales-agents"_s};
inline const ApiResource salesAssignments{u"/api/v1/sales-assignments"_s};
inline const ApiResource salesCommissions{u"/api/v1/sales-commissions"_s};

// Human resources.
inline const ApiResource hrEmployees{u"/api/v1/hr/employees"_s};
inline const ApiResource hrAttendance{u"/api/v1/hr/attendance"_s};
inline const ApiResource hrPayroll{u"/api/v1/hr/payroll"_s};
inline const ApiResource hrReport{u"/api/v1/hr/report"_s};
// Ends in a fixed "mine", as myEmployeeRecord does; "hr/payslips" by itself has no constant.
inline const ApiResource myPayslips{u"/api/v1/hr/payslips/mine"_s};

// Fulfillment.
inline const ApiResource fulfillmentProducts{u"/api/v1/fulfillment/products"_s};
inline const ApiResource fulfillmentInventory{u"/api/v1/fulfillment/inventory"_s};
inline const ApiResource fulfillmentInboundRequests{u"/api/v1/fulfillment/inbound-requests"_s};
inline const ApiResource fulfillmentOrders{u"/api/v1/fulfillment/orders"_s};
// Grouped by subject, not by path: it lies under "reports", so a change to the "fulfillment"
// segment leaves it alone.
inline const ApiResource inventorySummaryReport{u"/api/v1/reports/inventory-summary"_s};

// Integrations and messaging.
inline const ApiResource whatsappTemplates{u"/api/v1/whatsapp/templates"_s};
inline const ApiResource whatsappGateway{u"/api/v1/whatsapp/gateway"_s};
inline const ApiResource whatsappCloudSettings{u"/api/v1/whatsapp/cloud-settings"_s};
// The test is a neighbour of "cloud-settings" and not an action below it, so it needs its own
// constant.
inline const ApiResource whatsappCloudApiTest{u"/api/v1/whatsapp/test-cloud-api"_s};
inline const ApiResource sellerCarriers{u"/api/v1/seller/carriers"_s};
inline const ApiResource sellerHandovers{u"/api/v1/seller/handovers"_s};
inline const ApiResource sellerReturns{u"/api/v1/seller/returns"_s};
inline const ApiResource sellerStatements{u"/api/v1/seller/statements"_s};
inline const ApiResource sacks{u"/api/v1/sacks"_s};
// The courier's sacks are under "courier" and the general ones at "sacks". The handovers that
// follow are a third path, below neither of them.
inline const ApiResource courierSacks{u"/api/v1/courier/sacks"_s};
inline const ApiResource courierSackHandovers{u"/api/v1/courier/sack-handovers"_s};
inline const ApiResource integrationApiKeys{u"/api/v1/integrations/api-keys"_s};
inline const ApiResource integrationApiLogs{u"/api/v1/integrations/api-logs"_s};
inline const ApiResource webhookEndpoints{u"/api/v1/integrations/webhook-endpoints"_s};
inline const ApiResource webhookDeliveries{u"/api/v1/integrations/webhook-deliveries"_s};
inline const ApiResource integrationStores{u"/api/v1/integrations/stores"_s};
inline const ApiResource integrationAlerts{u"/api/v1/integrations/alerts"_s};
// Lies under "integrations/shopify", not below integrationStores, so the stores constant can't
// lead to it.
inline const ApiResource shopifyOAuthStart{u"/api/v1/integrations/shopify/oauth/start"_s};
inline const ApiResource notificationOutbox{u"/api/v1/integrations/outbox/notifications"_s};

// The platform: app versions, companies, users, waybill numbering and inter-company work.
inline const ApiResource appVersions{u"/api/v1/platform/versions"_s};
// The two version constants share no parent: appVersions is "platform/versions", while this one is
// "public/app-versions/latest", with a different word for the versions too.
inline const ApiResource latestAppVersions{u"/api/v1/public/app-versions/latest"_s};
inline const ApiResource platformCompanies{u"/api/v1/platform/companies"_s};
inline const ApiResource demoLeads{u"/api/v1/platform/demo-leads"_s};
inline const ApiResource adminUsers{u"/api/v1/admin/users"_s};
inline const ApiResource awbConfigs{u"/api/v1/awb-configs"_s};
// Directly below awbConfigs, despite a name that suggests the merchants path; "numbering" takes
// the segment right after "awb-configs".
inline const ApiResource merchantNumbering{u"/api/v1/awb-configs/numbering"_s};
// The three inter-company paths have no constant for their shared parent, so its segment is
// repeated in each.
inline const ApiResource interCompanyDirectory{u"/api/v1/platform/inter-company/directory"_s};
inline const ApiResource interCompanyAgreements{u"/api/v1/platform/inter-company/agreements"_s};
inline const ApiResource interCompanyTransfers{u"/api/v1/platform/inter-company/transfers"_s};
inline const ApiResource platformSupportConfig{u"/api/v1/platform/support-config"_s};

// The training library: its catalogue and the viewing link of one lesson.
inline const ApiResource trainingCatalog{u"/api/v1/training/catalog"_s};
inline const ApiResource trainingSession{u"/api/v1/training/session"_s};

// Feedback: suggestions, bug reports, the roadmap, the changelog and their administration.
inline const ApiResource feedbackSuggestions{u"/api/v1/feedback/suggestions"_s};
inline const ApiResource feedbackBugReports{u"/api/v1/feedback/bug-reports"_s};
inline const ApiResource feedbackRoadmap{u"/api/v1/feedback/roadmap"_s};
inline const ApiResource feedbackChangelog{u"/api/v1/feedback/changelog"_s};
inline const ApiResource feedbackCategories{u"/api/v1/feedback/categories"_s};
// The administration paths put "admin" before "feedback" and so are not below the plain ones.
// Suggestions, bug reports and the changelog exist in both forms, the roadmap and categories only
// in the plain one, and the KPIs only here.
inline const ApiResource adminFeedbackKpis{u"/api/v1/admin/feedback/kpis"_s};
inline const ApiResource adminFeedbackSuggestions{u"/api/v1/admin/feedback/suggestions"_s};
inline const ApiResource adminFeedbackBugReports{u"/api/v1/admin/feedback/bug-reports"_s};
inline const ApiResource adminFeedbackChangelog{u"/api/v1/admin/feedback/changelog"_s};

// Files: a bucket is a member, "upload" and "sign" its actions.
inline const ApiResource storage{u"/api/v1/storage"_s};

}  // namespace tarvo::endpoints
