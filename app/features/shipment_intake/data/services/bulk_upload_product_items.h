#pragma once

namespace tarvo {
class Workbook;
struct BulkUploadParseResult;
}  // namespace tarvo

namespace tarvo::bulkupload {

// Hangs the products sheet's rows on the shipments of the same waybill as their "_items" (both
// waybills normalised alike), raising a shipment's piece count to its items' total; products rows
// that name no shipment, or lack a quantity, become issues.
void attachProductItems(const Workbook& workbook, BulkUploadParseResult& result);

}  // namespace tarvo::bulkupload
