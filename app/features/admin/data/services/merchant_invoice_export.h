#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// A merchant invoice as the accounting pages export it: the invoice row ("invoice_number",
// "merchant_name", "period_start", "period_end", the counts and the amounts) and its item rows
// ("tracking_number", "customer_name", "city", "status_at_invoice", "delivered_cod", "shipping_fee",
// "net_payout"). Values are shown as the backend sent them, "-" for a missing one.

// The sheet "summary" (label and value a row), then "items": the column titles and one
// row per item, in order. Texts are written as text cells, never as formulas.
Workbook merchantInvoiceWorkbook(const Json& invoice, const QList<Json>& items);

// A4 pages, right to left: the invoice's title and summary, then its items as a table over as many
// pages as it needs.
pdf::PdfDocument createMerchantInvoiceDocument(const Json& invoice, const QList<Json>& items,
                                               const pdf::PdfFonts& fonts);

// "invoice-" and the invoice number (or "draft"), then the extension ("xlsx", "pdf").
QString merchantInvoiceFileName(const Json& invoice, const QString& extension);

}  // namespace tarvo
