#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// A merchant invoice as files: the invoice object as the backend lists it ("invoice_number", "id",
// "merchant", the period, counts and amounts, "payout_released_at", "merchant_confirmed_at") and its
// item objects ("tracking_number", "status_at_invoice", "delivered_cod", "shipping_fee", "net_payout"),
// read leniently. Labels are Arabic in either language; amounts print as money in the currency in
// force; item statuses take the interface language's labels.

// "summary" (eleven label and value rows, no header) and "items" (its header and one row per item, the
// amounts as plain numbers); texts are text cells, never formulas.
Workbook merchantInvoiceWorkbook(const Json& invoice, const QList<Json>& items);

// The title with the number, the merchant and period lines, the summary table and every item, A4
// portrait over as many pages as it needs.
pdf::PdfDocument createMerchantInvoiceDocument(const Json& invoice, const QList<Json>& items,
                                               const pdf::PdfFonts& fonts);

// "invoice_number", else "id", else "invoice", as text.
QString merchantInvoiceNumber(const Json& invoice);
// Every run of characters other than ASCII letters, digits, "_" and "-" as one "_".
QString invoiceFileToken(const QString& text);
// "تم الصرف" once released, else "مستنية تأكيد التاجر" until confirmed, else "مؤكدة وجاهزة للصرف".
QString merchantInvoiceStatusLabel(const Json& invoice);
// The merchant's store name, its profile's store name, full name or name, else "تاجر".
QString merchantInvoiceMerchantName(const Json& merchant);

// "tarvo-merchant-invoice-", the number's file token, then the extension ("xlsx", "pdf").
QString merchantInvoiceFileName(const Json& invoice, const QString& extension);

}  // namespace tarvo
