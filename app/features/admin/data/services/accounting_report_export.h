#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"
#include "features/admin/data/models/accounting_reports.h"

#include <QtCore/QString>

namespace tarvo {

// The accounting reports as files: the workbook of eight sheets and the A4 landscape document. The
// report is the backend's map (AccountingPrintReports::raw); its sections are read leniently, counts as
// integers, amounts as real numbers, texts as they came ("-" when missing). Headers are Arabic in either
// interface language.

// A cell of a value as it came: an integer, a real number, a text of anything else (its text form), an
// empty text for none.
CellValue exportCell(const Json* value);

// "summary" (17 label and value rows), the writer's empty "Sheet1", then "merchant_statement",
// "courier_statement", "sales_commissions", the three "shipping_activity_by_…" sheets and
// "daily_closing", each with its header row and one row per report row, in the order received.
Workbook accountingReportsWorkbook(const Json& report, const AccountingReportRange& range);

// The report frame in A4 landscape: the title with the period, the note, the summary table, the first
// 30 rows of the merchant and courier statements, the sales commissions and the activity by merchant
// ("profit_by_merchant" when the newer list is absent or null), then every closing day; a section
// without rows prints its header row alone.
pdf::PdfDocument createAccountingReportsDocument(const Json& report, const AccountingReportRange& range,
                                                 const pdf::PdfFonts& fonts);

// The rows of a section that the document shows.
inline constexpr int accountingDocumentRows = 30;

// "tarvo-accounting-reports-<start>-<end>" and the extension ("xlsx", "pdf").
QString accountingReportsFileName(const AccountingReportRange& range, const QString& extension);

// A moment's own calendar day, "yyyy-MM-dd" (no conversion of zone).
QString exportDay(const QDateTime& moment);

}  // namespace tarvo
