#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace tarvo {

// The month's HR report as files, read leniently from the backend's map: members that are no objects or
// lists read as empty, counts round to integers, amounts and hours are real numbers (texts holding one
// included), a missing name is "-" and a department is its key as sent. Labels are Arabic in either
// interface language; amounts in the document carry the currency of the interface language.

// The writer's empty "Sheet1", then "ملخص" (twelve figures), "الأقسام" and "المرتبات" (every earner),
// each with its header row.
Workbook hrReportWorkbook(const Json& report);

// The title with the month's first day, nine figures, the departments and the payroll, A4 portrait.
pdf::PdfDocument createHrReportDocument(const Json& report, const QDate& month, const pdf::PdfFonts& fonts);

// "tarvo-hr-report-<first day of the month>" and the extension ("xlsx", "pdf").
QString hrReportFileName(const QDate& month, const QString& extension);

}  // namespace tarvo
