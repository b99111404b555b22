/*
 * Composes the strings shown on the invoice detail cards from plain model values. Each function
 * picks the language at the moment it is called and returns a finished string, so a caller that
 * should follow a language change has to call it again, which the cards do by binding lambdas.
 * Amounts and dates go through the shared finance formatters. Where the seller wording applies,
 * BusinessTerms runs last, over the whole composed text.
 */
#include "features/finance/presentation/invoices/invoice_detail_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/models/shipment_status_label.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/money/data/models/finance_transaction_type_label.h"
#include "features/money/data/models/invoice_ledger_entry.h"
#include "features/money/data/models/invoice_payout_transaction.h"
#include "features/money/data/models/merchant_invoice_line.h"
#include "features/money/data/models/merchant_invoice_row.h"

namespace tarvo {

// The three counts are filled in by one arg() call and shown as received; the first is not
// computed from the other two, so 12 with 8 delivered and 2 returned stays as it is.
QString invoiceShipmentsSummary(const MerchantInvoiceRow& invoice) {
    return trText(u"%1 (مسلم %2 · مرتجع %3)"_s, u"%1 (Delivered %2 · Returned %3)"_s)
        .arg(QString::number(invoice.shipmentsCount), QString::number(invoice.deliveredCount),
             QString::number(invoice.returnedCount));
}

QString invoiceReturnFeesLabel(qint64 count) {
    return trText(u"رسوم المرتجعات (%1 مرتجع)"_s, u"Return Fees (%1 returns)"_s).arg(count);
}

QString invoiceLinesTitle(qint64 total) {
    return trText(u"شحنات الفاتورة (%1)"_s, u"Invoiced Shipments (%1)"_s).arg(total);
}

// Just the type has a label per language; the status is appended untranslated.
QString invoicePayoutLabel(const InvoicePayoutTransaction& payout) {
    return financeTransactionTypeLabel(payout.type, AppLocaleRegistry::isEn()) + u" ("_s + payout.status + u")"_s;
}

QString invoicePayoutLine(const InvoicePayoutTransaction& payout) {
    return trText(u"حركة "_s, u"Txn "_s) + payout.transactionId + u" · "_s + financeDateTime(payout.createdAt);
}

// Both types are joined as received, without translation.
QString ledgerEntryText(const InvoiceLedgerEntry& entry) {
    QString text = entry.entryType + u" / "_s + entry.accountType;
    if (!entry.description.isEmpty()) text += u" · "_s + entry.description;
    return text;
}

// A positive debit decides the side, and the credit is then not shown. Everything else reads as
// credit, so an entry with 0 on both sides becomes "CR" with a zero amount.
QString ledgerEntrySide(const InvoiceLedgerEntry& entry) {
    return BusinessTerms::apply(entry.debit > 0 ? trText(u"مدين "_s, u"DR "_s) + financeMoney(entry.debit)
                                                : trText(u"دائن "_s, u"CR "_s) + financeMoney(entry.credit));
}

QString invoiceLineStatusLine(const MerchantInvoiceLine& line) {
    const bool isEn = AppLocaleRegistry::isEn();
    QString text = line.city + trText(u" · وقت الفاتورة: "_s, u" · At invoice: "_s) +
                   ShipmentStatusLabel::forDbValue(line.statusAtInvoice, isEn);
    // Compares the stored status values, not their labels, so the result does not depend on the
    // language. An empty current status adds nothing, and neither does one equal to the status at
    // invoice time.
    if (!line.currentStatus.isEmpty() && line.currentStatus != line.statusAtInvoice)
        text += trText(u" · الآن: "_s, u" · Current: "_s) + ShipmentStatusLabel::forDbValue(line.currentStatus, isEn);
    return BusinessTerms::apply(text);
}

QString invoiceLineMoneyLine(const MerchantInvoiceLine& line) {
    return BusinessTerms::apply(trText(u"تحصيل %1 · شحن %2"_s, u"COD %1 · Fee %2"_s)
                                    .arg(financeMoney(line.deliveredCod), financeMoney(line.shippingFee)));
}

}  // namespace tarvo
