#pragma once

#include "core/spreadsheets/excel_export.h"

namespace tarvo {

struct XmlNode;

// The place of a worksheet child in the schema's order; names the schema does not list come last.
int worksheetTagRank(const QString& localName);

struct WorksheetPatch {
    bool drawingUsed = false;  // false: every drawing reference goes
    bool rightToLeft = true;
    QList<ExcelListValidation> validations;  // empty: existing validations stay as they are
};

// Patches a worksheet's root element in place (see encodeExcelExport).
void patchWorksheet(XmlNode& worksheet, const WorksheetPatch& patch);

}  // namespace tarvo
