#pragma once

#include "features/shipment_intake/data/services/bulk_upload_row_checks.h"

#include <QtCore/QStringList>

namespace tarvo {
class Sheet;
struct BulkUploadParseResult;
}  // namespace tarvo

namespace tarvo::bulkupload {

// A header row with a name, a phone and an address column, by the generic titles.
bool looksLikeGenericShipmentSheet(const QStringList& headers);

// Appends the row records and issues of a sheet whose columns are found by their titles. Rows with
// neither name nor phone are passed over.
void parseGenericShipmentSheet(const Sheet& sheet, int sheetIndex, const KnownRegions& regions,
                               BulkUploadParseResult& result);

}  // namespace tarvo::bulkupload
