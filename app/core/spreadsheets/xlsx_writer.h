#pragma once

#include <QtCore/QByteArray>

namespace tarvo {

class Workbook;

// The workbook as .xlsx bytes from the spreadsheet writer, before any patch: texts as string cells
// (never formulas), numbers, booleans, date-times, cell styles and column widths. Throws StateError
// "Could not encode Excel workbook" when the writer gives no bytes.
QByteArray writeXlsxWorkbook(const Workbook& workbook);

}  // namespace tarvo
