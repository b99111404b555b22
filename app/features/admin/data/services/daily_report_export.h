#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "features/admin/data/models/admin_daily_report.h"

#include <QtCore/QString>

namespace tarvo {

// The daily report as files. Labels are Arabic in either interface language; the document's amounts
// are money in the currency in force, the workbook's plain numbers; texts are text cells.

// "summary" (eleven label and value rows), "areas", "couriers", "out_not_delivered", "high_cod" and
// "pending_money", each with its header row and every item of its list, in the report's order.
Workbook dailyReportWorkbook(const AdminDailyReport& report);

// The title with the day, the summary table, the zones, then the first 30 couriers, dispatched but
// undelivered shipments and pending items, A4 portrait.
pdf::PdfDocument createDailyReportDocument(const AdminDailyReport& report, const pdf::PdfFonts& fonts);

// The most rows of a list the document shows.
inline constexpr int dailyDocumentRows = 30;

// "tarvo-daily-report-<day>" and the extension ("xlsx", "pdf").
QString dailyReportFileName(const AdminDailyReport& report, const QString& extension);

}  // namespace tarvo
