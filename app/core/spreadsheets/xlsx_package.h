#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace tarvo {

class WorkbookBudget;
class ZipReader;

// What a workbook's package says about its parts: where the sheets are, in workbook order, and where
// its shared texts and styles are. Every part is refused with WorkbookReadError when it cannot be read.
struct XlsxPackage {
    struct SheetPart {
        QString name;
        QString part;  // archive entry name
    };
    QList<SheetPart> sheets;
    std::optional<QString> sharedStringsPart;
    std::optional<QString> stylesPart;
    bool date1904 = false;  // serial dates count from 1904-01-01
};

XlsxPackage readXlsxPackage(ZipReader& archive, const WorkbookBudget& budget);

// The date styles of a styles part: for each cell style index, whether its number format shows a date
// or a time. The part is scanned, never held whole; its elements are spent from the budget.
QList<bool> readXlsxDateStyles(ZipReader& archive, const std::optional<QString>& stylesPart, WorkbookBudget& budget);

// Whether a number format shows a date or a time: the built-in date formats, or a format code with
// date or time letters outside quoted text, escapes and colours.
bool isDateNumberFormat(int id, const QString& code);

}  // namespace tarvo
