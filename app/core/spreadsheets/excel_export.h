#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace tarvo {

class Workbook;

// A drop-down list on a range of cells. The formula is either a quoted list ("\"No,Yes\"") or a
// reference to cells of another sheet ("'Regions'!$F$2:$F$28"), which goes into the x14 extension.
struct ExcelListValidation {
    QString range;  // A1 range, e.g. "D2:D501"
    QString formula;
    bool allowBlank = true;
    bool showErrorMessage = false;  // off: values outside the list are still accepted
};

// Validations by worksheet number: the number in the name of the sheet's part (1 for sheet1.xml).
using SheetValidations = QMap<int, QList<ExcelListValidation>>;

struct ExcelExportOptions {
    std::optional<bool> rightToLeft;  // absent: right to left unless the interface is in English
    SheetValidations sheetValidations;
};

// The workbook as .xlsx bytes, with every sheet laid out in the chosen direction, its first row
// frozen, a default row height, its used range, the list validations and the schema's element order;
// an empty drawing and what refers to it are removed and style values normalised. Texts are string
// cells, never formulas. Throws StateError "Could not encode Excel workbook" / "... archive", or with
// the part and the reason when a part cannot be patched.
QByteArray encodeExcelExport(const Workbook& workbook, const ExcelExportOptions& options = {});

// The patch pass alone, over the bytes of a written workbook.
QByteArray patchExcelArchive(const QByteArray& xlsx, bool rightToLeft, const SheetValidations& sheetValidations);

}  // namespace tarvo
