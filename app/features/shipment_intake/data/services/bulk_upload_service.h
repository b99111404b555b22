#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

class Workbook;
class WorkbookReadCancellation;
struct BulkUploadParseResult;
struct Zone;

// Reads filled bulk-upload workbooks and writes the blank template. Holds no state.
class BulkUploadService {
public:
    // Every shipment sheet of the workbook, generic or customer layout, in sheet and row order, with
    // the issues of every row, the repeated waybills and the products sheet's items. Problems in the
    // data are issues; only bytes that are no workbook throw (the reader's WorkbookReadError), and a
    // read whose cancellation was set (WorkbookReadCancelled).
    BulkUploadParseResult parseExcelFileDetailed(const QByteArray& bytes,
                                                 const WorkbookReadCancellation* cancellation = nullptr) const;
    // The same over a workbook already decoded.
    BulkUploadParseResult parseWorkbook(const Workbook& workbook) const;

    // The blank template as .xlsx bytes, in the interface language: the shipments sheet (drop-downs for
    // city, area, service and partial delivery), products, help with the customer-sheet codes, and the
    // regions the drop-downs offer (Egypt's catalogue for an Egyptian company, and the zones). Zone
    // names only ever reach cells as texts. Throws the spreadsheet layer's StateError when encoding fails.
    QByteArray generateTemplate(const QString& countryCode, const QList<Zone>& zones) const;
};

}  // namespace tarvo
