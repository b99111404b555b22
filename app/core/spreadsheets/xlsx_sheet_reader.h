#pragma once

#include "core/spreadsheets/workbook.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

namespace tarvo {

class WorkbookBudget;

// The texts of a shared-strings part, rich runs joined, phonetic guides left out. Each text and element
// is spent from the budget.
QStringList readXlsxSharedStrings(const QByteArray& part, WorkbookBudget& budget);

// What a sheet's cells need from the rest of the workbook, and what the reader may still take.
struct XlsxCellContext {
    const QStringList& sharedStrings;
    const QList<bool>& dateStyles;
    bool date1904 = false;
    WorkbookBudget& budget;  // lowered by every cell, row and element read
};

// The rows of a worksheet part. Rows and cells without a reference follow the one before them; cells
// may come in any column order (a later one of the same column wins).
// Throws WorkbookReadError for a part that is no well-formed XML, a text cell that names a shared text
// the workbook does not hold, or when the budget runs out.
Sheet readXlsxSheet(const QString& name, const QByteArray& part, XlsxCellContext& context);

// A serial date of the workbook's date system as a wall-clock date-time; nothing outside years 1900..9999.
std::optional<QDateTime> xlsxSerialDateTime(double serial, bool date1904);

}  // namespace tarvo
