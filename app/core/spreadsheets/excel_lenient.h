#pragma once

#include "core/spreadsheets/workbook.h"

#include <QtCore/QByteArray>

#include <optional>

namespace tarvo {

class WorkbookReadCancellation;

// Reads an untrusted .xlsx file (see readXlsxWorkbook). When the first read fails, the two known faults
// of other programs' files are repaired and the repaired bytes read once more; when no repair changed
// anything, the first read's error is thrown. A cancelled read is never read again.
Workbook decodeExcelLenient(const QByteArray& bytes, const WorkbookReadCancellation* cancellation = nullptr);

// The bytes with both repairs made: absolute "/xl/" targets of the workbook's relationships made
// relative, and cells that declare a text, shared-text, formula-text, error or boolean type but hold
// nothing made plain empty cells. Nothing when the bytes are no readable archive (within the reader's
// limits) or no repair changed anything.
std::optional<QByteArray> repairedWorkbookBytes(const QByteArray& bytes);

}  // namespace tarvo
