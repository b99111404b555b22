#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

class Workbook;
struct BulkUploadParseResult;

// Reads filled bulk-upload workbooks. Holds no state.
class BulkUploadService {
public:
    // Every shipment sheet of the workbook, generic or customer layout, in sheet and row order, with
    // the issues of every row, the repeated waybills and the products sheet's items. Problems in the
    // data are issues; only bytes that are no workbook throw (the reader's WorkbookReadError).
    BulkUploadParseResult parseExcelFileDetailed(const QByteArray& bytes) const;
    // The same over a workbook already decoded.
    BulkUploadParseResult parseWorkbook(const Workbook& workbook) const;

};

}  // namespace tarvo
