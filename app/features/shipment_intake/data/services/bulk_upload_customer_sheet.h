#pragma once

#include "features/shipment_intake/data/services/bulk_upload_row_checks.h"

#include <QtCore/QStringList>

namespace tarvo {
class Sheet;
struct BulkUploadParseResult;
}  // namespace tarvo

namespace tarvo::bulkupload {

// The fixed 29-column customer sheet, known by four of its Arabic titles in any columns.
bool isTarvoCustomerSheet(const QStringList& headers);

// Appends the row records and issues of a customer sheet, whose cells are taken by position and whose
// codes (request, price, collection, open parcel) are spelled out in the admin notes.
void parseTarvoCustomerSheet(const Sheet& sheet, int sheetIndex, const KnownRegions& regions,
                             BulkUploadParseResult& result);

}  // namespace tarvo::bulkupload
