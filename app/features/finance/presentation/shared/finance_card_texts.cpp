/*
 * Composes the one-line texts of the money cards from a settlement preview, an invoice row or
 * plain numbers. The labelled ones choose their Arabic or English pattern through trText during
 * the call and return a finished string, so a shown text has to be composed again after a language
 * switch. Both date functions share one helper, and amounts go through financeMoney.
 */
#include "features/finance/presentation/shared/finance_card_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/money/data/models/merchant_invoice_row.h"
#include "features/money/data/models/runsheet_settlement_preview.h"

namespace tarvo {

namespace {

// The absent case is handled here, so an invoice with a start but no end still gets a whole
// period, such as "2024/05/01 → -".
QString formatted(const std::optional<QDateTime>& moment, const QString& format) {
    return moment ? moment->toLocalTime().toString(format) : u"-"_s;
}

}  // namespace

QString financeDate(const std::optional<QDateTime>& moment) { return formatted(moment, u"yyyy/MM/dd"_s); }

QString financeDateTime(const std::optional<QDateTime>& moment) { return formatted(moment, u"yyyy/MM/dd - HH:mm"_s); }

QString settlementCardTitle(const RunsheetSettlementPreview& preview) {
    return trText(u"شيت #"_s, u"Runsheet #"_s) + QString::number(preview.runsheetId) + u" · "_s + preview.courierName;
}

QString settlementCountsLine(const RunsheetSettlementPreview& preview) {
    // One arg() call with four strings fills %1 to %4 by position, so the values below must keep
    // the order of both patterns.
    return trText(u"تسليم %1 · جزئي %2 · مرتجع %3 · مؤجل %4"_s, u"Delivered %1 · Partial %2 · Returned %3 · Rescheduled %4"_s)
        .arg(QString::number(preview.deliveredCount), QString::number(preview.partialCount),
             QString::number(preview.returnedCount), QString::number(preview.rescheduledCount));
}

QString invoiceCardTitle(const MerchantInvoiceRow& invoice, bool merchantView) {
    if (merchantView) return invoice.invoiceNumber;
    return invoice.merchantName.isEmpty() ? trText(u"تاجر"_s, u"Merchant"_s) : invoice.merchantName;
}

QString invoiceCardSubtitle(const MerchantInvoiceRow& invoice, bool merchantView) {
    const QString period = financeDate(invoice.periodStart) + u" → "_s + financeDate(invoice.periodEnd);
    // The staff title holds the merchant's name, so the number goes here; in the merchant's view
    // it is already the title.
    return merchantView ? period : invoice.invoiceNumber + u" · "_s + period;
}

QString invoiceCountsLine(const MerchantInvoiceRow& invoice) {
    return trText(u"شحنات %1 · مسلم %2 · مرتجع %3"_s, u"Shipments %1 · Delivered %2 · Returned %3"_s)
        .arg(QString::number(invoice.shipmentsCount), QString::number(invoice.deliveredCount),
             QString::number(invoice.returnedCount));
}

QString countAndAmount(qint64 count, double amount) { return QString::number(count) + u" · "_s + financeMoney(amount); }

QString transactionsWindowText(qint64 days) {
    return trText(u"آخر %1 يوم"_s, u"Last %1 days"_s).arg(QString::number(days));
}

QString transactionsEmptyMessage(qint64 days) {
    return trText(u"آخر %1 يوم · جرب نوع حركات تاني"_s, u"Last %1 days · try selecting another transaction filter"_s)
        .arg(QString::number(days));
}

}  // namespace tarvo
