#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

enum class BranchWorkspaceTab;

// The locations code navigates to, one function a page, built from the page's declaration: each value
// becomes one percent-encoded path segment or query value, so an id holding "/", "?" or "#" cannot open
// another page or query.
//
//   router->push(shipmentDetailsRoute(shipment.id));

// The public front and signing in.
QString landingRoute();
QString loginRoute();
QString startCompanyRoute();
QString privacyRoute();
QString termsRoute();
QString accountDeletionRoute();
QString appsRoute();
QString customerPortalRoute();
QString complaintPortalRoute();
QString trackingRoute();
QString trackingRoute(const QString& waybill);
QString trainingRoute();

// Homes and set-up.
QString dashboardRoute();
QString labsRoute();
QString courierHomeRoute();
QString courierSacksRoute();
QString setupRoute();

// Shipments.
QString shipmentsRoute();
QString shipmentSearchRoute(const QString& text);
// The shipments in any of these statuses ("s", the stored texts joined by commas).
QString shipmentsInStatusesRoute(const QStringList& statuses);
QString shipmentDetailsRoute(const QString& shipmentId);
QString createShipmentRoute();
QString bulkUploadRoute();
QString zonesRoute();

// Operations and administration. The warehouse dashboard on one of its buckets ("awaiting", "custody",
// "returns") when given.
QString warehouseRoute(const QString& bucket = {});
QString runsheetCreationRoute();
QString runsheetCreationRoute(qint64 hubId);
QString runsheetDetailsRoute(qint64 runsheetId);
QString courierReturnsRoute();
QString advancedOperationsRoute();
QString customerServiceCenterRoute();
QString complaintsRoute();
QString complaintDetailRoute(const QString& complaintId);
QString courierManagementRoute();
QString merchantSettlementRoute();
QString adminUsersRoute();
QString adminNotificationsRoute();
QString integrationsSettingsRoute();
QString companySiteJoinRequestsRoute();
// The platform owner's pages of one tenant: its detail and its company site editor.
QString platformCompanyDetailRoute(const QString& companyId);
QString companySiteEditorRoute(const QString& companyId);
QString whatsAppSettingsRoute();
QString awbVisualEditorRoute();
QString runsheetVisualEditorRoute();
QString returnsManagementRoute();
// The pages the warehouse opens: its branches, the couriers' cash settlement, and the dispatch desk on
// the shipments of one status (its stored text).
QString hubListRoute();
QString cashSettlementRoute();
QString dispatchDeskRoute(const QString& status);
QString dispatchDeskRoute();

// Branches.
QString branchDirectoryRoute();
QString branchWorkspaceRoute(qint64 branchId, BranchWorkspaceTab tab);

// Money. A state filter is left out of the location when empty.
QString walletRoute();
QString financeCustodyRoute();
QString runsheetSettlementsRoute(const QString& state = {});
QString runsheetSettlementDetailRoute(qint64 runsheetId);
QString financeInvoicesRoute(const QString& state = {});
QString financeInvoiceDetailRoute(const QString& invoiceId);
QString merchantInvoiceDetailRoute(const QString& invoiceId);
QString merchantInvoicesRoute();
QString adminAccountingRoute();
QString ledgerRoute();
QString financeHomeRoute();
// One courier's or one merchant's money movements.
QString financeTransactionsRoute();
QString courierTransactionsRoute(const QString& courierId);
QString merchantTransactionsRoute(const QString& merchantId);
QString walletInvoicesRoute();

// The merchant's returns and stores.
QString merchantReturnsRoute();
QString merchantReturnDetailRoute(const QString& returnId);
QString merchantEcommerceRoute();

// Feedback: the board (with a filter's query items, in their order), one suggestion, and the other pages
// of the feedback bar.
QString feedbackBoardRoute(const QList<QPair<QString, QString>>& query = {});
QString suggestionDetailRoute(const QString& suggestionId);
QString bugReportRoute();
QString roadmapRoute();
QString changelogRoute();
QString adminFeedbackRoute();

// The merchant's fulfillment pages, hidden in this edition.
QString merchantFulfillmentProductsRoute();
QString merchantFulfillmentInboundRoute();

}  // namespace tarvo
