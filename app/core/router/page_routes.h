#pragma once

#include <QtCore/QString>

namespace tarvo {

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

// Homes and set-up.
QString dashboardRoute();
QString labsRoute();
QString courierHomeRoute();
QString setupRoute();

// Shipments.
QString shipmentsRoute();
QString shipmentSearchRoute(const QString& text);
QString shipmentDetailsRoute(const QString& shipmentId);
QString createShipmentRoute();
QString bulkUploadRoute();
QString zonesRoute();

// Operations and administration.
QString runsheetCreationRoute();
QString advancedOperationsRoute();
QString customerServiceCenterRoute();
QString complaintsRoute();
QString courierManagementRoute();
QString merchantSettlementRoute();
QString adminUsersRoute();
QString adminNotificationsRoute();
QString companySiteJoinRequestsRoute();
QString whatsAppSettingsRoute();
QString awbVisualEditorRoute();
QString runsheetVisualEditorRoute();
QString returnsManagementRoute();

// Money. A state filter is left out of the location when empty.
QString financeCustodyRoute();
QString runsheetSettlementsRoute(const QString& state = {});
QString runsheetSettlementDetailRoute(qint64 runsheetId);
QString financeInvoicesRoute(const QString& state = {});
QString financeInvoiceDetailRoute(const QString& invoiceId);
QString merchantInvoiceDetailRoute(const QString& invoiceId);
QString adminAccountingRoute();
QString walletRoute();
QString walletInvoicesRoute();

// The merchant's portal, returns and stores.
QString merchantPortalRoute();
QString merchantReturnsRoute();
QString merchantReturnDetailRoute(const QString& returnId);
QString merchantEcommerceRoute();

}  // namespace tarvo
