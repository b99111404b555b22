#pragma once

#include "core/spreadsheets/workbook.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo::bulkupload {

// Text forms shared by the upload reader and its row checks. Digits are always folded to ASCII first
// where a number is read.

// Trimmed, with the alef forms made bare alef, teh marbuta heh and alef maksura yeh.
QString normalizeArabic(const QString& text);
// normalizeArabic, lower case, every run of white space one blank.
QString normalizeHeader(const QString& text);
// Every run of "_", "-", "/", "(" and ")" one blank, every run of white space one blank, trimmed.
QString foldSeparators(const QString& text);

// A cell as text, trimmed: numbers in their shortest decimal form, "" for an empty cell.
QString cellText(const CellValue& value);

// A money or weight text: "," read as ".", every character but digits, "." and "-" dropped; 0 when
// that is no finite number.
double parseMoney(const QString& text);
// A count: every character but digits and "-" dropped; 0 when that is no integer.
qint64 parseCount(const QString& text);
// A cell that dropping characters would read as another number: a decimal separator where a whole number
// is asked ("2.5" would read 25), or any number in exponent form ("1e+20" would read 120).
bool readsAsAnotherNumber(const QString& text, bool wholeNumber);
// A coordinate within -bound..bound, "," read as "."; nothing when unreadable or out of range.
std::optional<double> parseCoordinate(const QString& text, double bound);

// "label: value" for a value that is not blank, else "".
QString noteLine(const QString& label, const QString& value);
// The lines that are not blank, joined by line feeds.
QString buildAdminNotes(const QStringList& lines);

}  // namespace tarvo::bulkupload

namespace tarvo::bulkupload {

// The cell texts of a row, from its first column to its last cell.
QStringList rowTexts(const SheetRow& row);
// The text of one cell of a row; "" for a negative column or one past the row's end.
QString cellAt(const SheetRow& row, int column);

}  // namespace tarvo::bulkupload
