#pragma once

#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/workbook_limits.h"

#include <QtCore/QByteArray>

namespace tarvo {

class WorkbookReadCancellation;

// Reads an untrusted .xlsx file in memory: its sheets by name in workbook order, each with its rows of
// cells (shared and inline texts, numbers, booleans, dates of either date system; missing rows and cells
// stay empty). No document types or entities are accepted. Throws WorkbookReadError for a file that is
// not a workbook, is protected with a password, exceeds a limit, or is damaged; WorkbookReadCancelled
// once the cancellation is set.
Workbook readXlsxWorkbook(const QByteArray& bytes, const WorkbookLimits& limits = {},
                          const WorkbookReadCancellation* cancellation = nullptr);

}  // namespace tarvo
