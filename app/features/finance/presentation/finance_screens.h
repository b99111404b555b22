#pragma once

namespace tarvo {

class ScreenRegistration;

// The money pages.
// "/wallet", the merchant's first tab from the query "tab".
extern const ScreenRegistration walletScreen;
// "/finance".
extern const ScreenRegistration financeHomeScreen;
// "/finance/custody".
extern const ScreenRegistration courierCustodyScreen;
// "/finance/settlements", the query "state" its first filter.
extern const ScreenRegistration runsheetSettlementScreen;
// "/finance/settlements/:id", the runsheet id 0 when the segment is not a number.
extern const ScreenRegistration runsheetSettlementDetailScreen;
// "/finance/transactions", with the queries "type", "courier", "merchant" and "shipment".
extern const ScreenRegistration financeTransactionsScreen;
// "/finance/invoices" with the query "state", and the merchant's own "/merchant/invoices".
extern const ScreenRegistration merchantInvoiceListScreen;
// "/finance/invoices/:id" and the merchant's own "/merchant/invoices/:id".
extern const ScreenRegistration merchantInvoiceDetailScreen;
// "/warehouse/settlement".
extern const ScreenRegistration cashSettlementScreen;
// "/admin/merchant-settlement".
extern const ScreenRegistration merchantSettlementScreen;
// "/admin-accounting".
extern const ScreenRegistration adminAccountingScreen;
// "/admin/ledger".
extern const ScreenRegistration accountingLedgerScreen;

}  // namespace tarvo
