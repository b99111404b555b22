#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct MerchantInvoiceRow;
struct RunsheetSettlementPreview;

// The composed texts of the money cards and bars, in the interface language in force.

// "yyyy/MM/dd" in local time; "-" when absent.
QString financeDate(const std::optional<QDateTime>& moment);
// "yyyy/MM/dd - HH:mm" in local time; "-" when absent.
QString financeDateTime(const std::optional<QDateTime>& moment);

// "Runsheet #12 · Ali" (the separator stays when the name is empty).
QString settlementCardTitle(const RunsheetSettlementPreview& preview);
// "Delivered 5 · Partial 1 · Returned 2 · Rescheduled 0".
QString settlementCountsLine(const RunsheetSettlementPreview& preview);

// The merchant's name in the staff view ("Merchant" when it is empty), the invoice number in the
// merchant's own.
QString invoiceCardTitle(const MerchantInvoiceRow& invoice, bool merchantView);
// "start → end", after "number · " in the staff view.
QString invoiceCardSubtitle(const MerchantInvoiceRow& invoice, bool merchantView);
// "Shipments 10 · Delivered 8 · Returned 2".
QString invoiceCountsLine(const MerchantInvoiceRow& invoice);

// "4 · 1,250 EGP": a count and its amount in one figure.
QString countAndAmount(qint64 count, double amount);
// "Last 45 days".
QString transactionsWindowText(qint64 days);
// "Last 45 days · try selecting another transaction filter".
QString transactionsEmptyMessage(qint64 days);

}  // namespace tarvo
