#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"
#include "features/admin/data/models/executive_kpi_range.h"

#include <QtCore/QString>

namespace tarvo {

// The executive KPIs as files, read leniently from the backend's map: sections that are no objects and
// lists that are no lists read as empty, counts round to integers, rates and amounts are real numbers;
// every courier and zone is written. Labels are Arabic in either interface language.

// "summary" (the period, the basis note and six figures, no header row), "couriers" and "areas".
Workbook executiveKpisWorkbook(const Json& kpis, const ExecutiveKpiRange& range);

// The title, the period and basis lines, the figures, the couriers and the zones, A4 portrait.
pdf::PdfDocument createExecutiveKpisDocument(const Json& kpis, const ExecutiveKpiRange& range,
                                             const pdf::PdfFonts& fonts);

// "tarvo-executive-kpis-<start>-<end>" and the extension ("xlsx", "pdf").
QString executiveKpisFileName(const ExecutiveKpiRange& range, const QString& extension);

}  // namespace tarvo
