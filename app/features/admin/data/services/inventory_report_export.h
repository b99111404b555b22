#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace tarvo {

// The warehouse report as files, read leniently from the backend's map: members that are no objects or
// lists read as empty, counts round to integers, a missing text is "-", other texts and names are
// written as they came. Labels are Arabic in either interface language; "recent_inbound" is not
// exported.

// The writer's empty "Sheet1", then "ملخص" (twelve figures), "التجار", "المنتجات" (every product) and
// "مخزون_منخفض", each with its header row.
Workbook inventoryReportWorkbook(const Json& report);

// The title with the day, six figures, the merchants and the low-stock products, A4 portrait.
pdf::PdfDocument createInventoryReportDocument(const Json& report, const QDate& day, const pdf::PdfFonts& fonts);

// "tarvo-inventory-report-<day>" and the extension ("xlsx", "pdf").
QString inventoryReportFileName(const QDate& day, const QString& extension);

// The sheet the inventory and HR workbooks open on.
inline const QString staffAndStockFirstSheet = QStringLiteral(u"ملخص");

}  // namespace tarvo
