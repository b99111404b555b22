#pragma once

#include <QtCore/QString>

namespace tarvo {

struct InvoiceLedgerEntry;
struct InvoicePayoutTransaction;
struct MerchantInvoiceLine;
struct MerchantInvoiceRow;

// The composed texts of the invoice detail cards, in the interface language in force.

// "10 (Delivered 8 · Returned 2)".
QString invoiceShipmentsSummary(const MerchantInvoiceRow& invoice);
// "Return Fees (1 returns)".
QString invoiceReturnFeesLabel(qint64 count);
// "Invoiced Shipments (26)".
QString invoiceLinesTitle(qint64 total);
// "Merchant Payout (posted)": the transaction type's label and its status as received.
QString invoicePayoutLabel(const InvoicePayoutTransaction& payout);
// "Txn t1 · 2024/05/01 - 10:00".
QString invoicePayoutLine(const InvoicePayoutTransaction& payout);
// "payout / merchant_wallet · description", the description only when there is one.
QString ledgerEntryText(const InvoiceLedgerEntry& entry);
// "DR 20 EGP" when the entry debits, else "CR 20 EGP"; in the seller wording.
QString ledgerEntrySide(const InvoiceLedgerEntry& entry);
// "Cairo · At invoice: Delivered", then " · Current: Returned" when the status has since changed; in the
// seller wording.
QString invoiceLineStatusLine(const MerchantInvoiceLine& line);
// "COD 500 EGP · Fee 40 EGP"; in the seller wording.
QString invoiceLineMoneyLine(const MerchantInvoiceLine& line);

}  // namespace tarvo
