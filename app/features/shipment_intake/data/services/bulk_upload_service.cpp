/*
 * Turns a workbook into one result by running the parsing steps over it in a fixed order. Each
 * sheet's header row decides which parser, if any, appends its rows and issues to the shared
 * result. Duplicate checks and product items come last, because both need the rows of all sheets.
 */
#include "features/shipment_intake/data/services/bulk_upload_service.h"

#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_customer_sheet.h"
#include "features/shipment_intake/data/services/bulk_upload_generic_sheet.h"
#include "features/shipment_intake/data/services/bulk_upload_known_regions.h"
#include "features/shipment_intake/data/services/bulk_upload_product_items.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

namespace tarvo {

using namespace bulkupload;

BulkUploadParseResult BulkUploadService::parseExcelFileDetailed(const QByteArray& bytes,
                                                                const WorkbookReadCancellation* cancellation) const {
    return parseWorkbook(decodeExcelLenient(bytes, cancellation));
}

BulkUploadParseResult BulkUploadService::parseWorkbook(const Workbook& workbook) const {
    BulkUploadParseResult result;
    const KnownRegions regions = extractKnownRegions(workbook);
    int sheetIndex = 0;
    for (const Sheet& sheet : workbook.sheets()) {
        if (sheet.rowCount() > 0) {
            const QStringList headers = rowTexts(sheet.rows().first());
            // The customer layout is tried first, so a header that fits both layouts goes to its
            // parser.
            if (isTarvoCustomerSheet(headers))
                parseTarvoCustomerSheet(sheet, sheetIndex, regions, result);
            else if (looksLikeGenericShipmentSheet(headers))
                parseGenericShipmentSheet(sheet, sheetIndex, regions, result);
        }
        // Skipped sheets are counted too, which keeps the index equal to the sheet's position in
        // the workbook.
        ++sheetIndex;
    }
    validateDuplicateAwbs(result.rows, result.rowSheets, result.issues);
    attachProductItems(workbook, result);
    return result;
}

}  // namespace tarvo
