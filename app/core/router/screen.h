/*
 * Keeps the list of screens in one macro and derives the Screen enum from it; screenName expands
 * the same list again for its texts. TARVO_SCREENS takes the name of another macro and applies it
 * to each entry, so a screen is added in one place and the enum and the names both follow. An
 * entry must be a valid identifier and appear once, because a repeated one would define the same
 * enumerator and the same case twice. Every row but the last needs its trailing backslash, or the
 * list ends early.
 */
#pragma once

// A forward declaration is enough for declaring screenName; code that calls it must include the
// full QString header.
class QString;

namespace tarvo {

// Every screen a route can open, by the name of its view class.
#define TARVO_SCREENS(X)                                                                                    \
    X(LandingPage) X(TrackingScreen) X(ComplaintPortalScreen) X(LoginScreen) X(LegalScreen)                 \
    X(AccountDeletionScreen) X(ResetPasswordScreen) X(CourierAccessDeniedScreen) X(CourierApprovalScreen)   \
    X(RegisterScreen) X(LaravelCompanyRegistrationScreen) X(VariantAccessDeniedScreen)                       \
    X(CustomerPortalScreen) X(EmployeeHomeScreen) X(DeveloperDocumentationScreen) X(AppsDistributionScreen) \
    X(TrainingLibraryScreen) X(LabAwareDashboard) X(LabsScreen) X(ZoneManagementScreen)                      \
    X(BranchDirectoryScreen) X(BranchWorkspaceShell) X(BranchTabNotFoundScreen) X(ShipmentManagementScreen)  \
    X(DeletedShipmentsScreen) X(ShipmentDetailsScreen) X(MerchantPortalScreen) X(MerchantReturnsScreen)      \
    X(MerchantReturnDetailScreen) X(MerchantInvoiceListScreen) X(MerchantInvoiceDetailScreen)                \
    X(EcommerceIntegrationsScreen) X(MerchantInventoryScreen) X(MerchantInboundScreen)                       \
    X(MerchantFulfillmentOrdersScreen) X(CreateShipmentScreen) X(WarehouseDashboardScreen)                   \
    X(RunsheetCreationScreen) X(RunsheetDetailsScreen) X(CourierReturnsReceivingScreen) X(HubListScreen)     \
    X(CourierManagementScreen) X(CashSettlementScreen) X(DispatchWorkspaceScreen) X(OperationsFlowScreen)    \
    X(DispatchTargetsScreen) X(ComplaintManagementScreen) X(ComplaintDetailScreen)                           \
    X(AdminUserManagementScreen) X(BranchManagementScreen) X(StaffScopeTriageScreen)                         \
    X(SalesCommissionScreen) X(CompanyManagementScreen) X(PlatformCompanyDetailScreen)                       \
    X(MissingCompanyIdMessage) X(AppVersionsManagementScreen) X(AdminReportsScreen)                          \
    X(AccountingReportsScreen) X(AdminHrReportScreen) X(AdminInventoryReportScreen)                          \
    X(AdminEmployeeListScreen) X(AdminAttendanceDashboard) X(AdminPayrollScreen) X(AdminInventoryScreen)     \
    X(AdminInboundReceivingScreen) X(AdminPickingPackingScreen) X(ExecutiveKpiScreen)                        \
    X(AdminNotificationsScreen) X(DemoLeadsScreen) X(FollowupScreen) X(ReturnsManagementScreen)              \
    X(CustomerServiceCenterScreen) X(AdvancedOperationsScreen) X(AccountingLedgerScreen)                     \
    X(AuditSecurityScreen) X(CompanySetupScreen) X(CompanySiteSettingsScreen) X(WhatsAppSettingsScreen)      \
    X(WhatsAppTemplateEditorScreen) X(AwbSettingsScreen) X(AwbVisualEditorScreen)                            \
    X(IntegrationsSettingsScreen) X(DeliveryPolicyScreen) X(RunsheetVisualEditorScreen)                      \
    X(CourierLiveMapScreen) X(ShipmentInquiryScreen) X(SacksScreen) X(CarriersScreen)                        \
    X(CarrierHandoverScreen) X(CarrierStatementScreen) X(CarrierReturnsScreen) X(MerchantPricingScreen)      \
    X(MerchantAwbNumberingScreen) X(InterCompanyScreen) X(BulkUploadScreen) X(CourierDashboardScreen)        \
    X(CourierSacksScreen) X(WalletScreen) X(AdminAccountingScreen) X(MerchantSettlementScreen)               \
    X(FinanceHomeScreen) X(CourierCustodyScreen) X(RunsheetSettlementScreen)                                 \
    X(RunsheetSettlementDetailScreen) X(FinanceTransactionsScreen) X(FeedbackBoardScreen)                    \
    X(CreateSuggestionScreen) X(SuggestionDetailScreen) X(BugReportScreen) X(RoadmapScreen)                  \
    X(ChangelogScreen) X(AdminFeedbackScreen)

// Turns an entry into the name and a comma, so X(LandingPage) X(TrackingScreen) becomes
// "LandingPage, TrackingScreen,". The comma after the last entry is allowed in an enum. The helper
// is undefined right after use, while TARVO_SCREENS stays defined for screen.cpp.
#define TARVO_SCREEN_ENUMERATOR(name) name,
// Values follow the order of the list from zero: LandingPage is 0, TrackingScreen 1,
// ComplaintPortalScreen 2. Inserting or moving an entry renumbers those after it, so the numbers
// hold only within one build and should not be stored.
enum class Screen { TARVO_SCREENS(TARVO_SCREEN_ENUMERATOR) };
#undef TARVO_SCREEN_ENUMERATOR

// The view class name of the screen ("ShipmentDetailsScreen").
QString screenName(Screen screen);

}  // namespace tarvo
