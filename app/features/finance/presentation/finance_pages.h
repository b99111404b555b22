#pragma once

namespace tarvo {

struct AppPage;

// Money: the signed-in account's wallet (titled for merchants and for everyone else), the merchant's
// invoices, the courier's cash handover, accounting, merchant settlement, the ledger, and the finance
// home with its custody, settlement, transaction and invoice pages.
extern const AppPage walletPage;
extern const AppPage merchantInvoicesPage;
extern const AppPage merchantInvoiceDetailPage;
extern const AppPage cashSettlementPage;
extern const AppPage adminAccountingPage;
extern const AppPage merchantSettlementPage;
extern const AppPage ledgerPage;
extern const AppPage financeHomePage;
extern const AppPage courierCustodyPage;
extern const AppPage runsheetSettlementsPage;
extern const AppPage runsheetSettlementDetailPage;
extern const AppPage financeTransactionsPage;
extern const AppPage financeInvoicesPage;
extern const AppPage financeInvoiceDetailPage;

}  // namespace tarvo
