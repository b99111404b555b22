/*
 * Writes an issue as JSON, leaving out optional keys without a value instead of writing them as
 * null.
 */
#include "features/shipment/data/models/bulk_upload_parse_result.h"

namespace tarvo {

Json BulkUploadValidationIssue::toJson() const {
    Json json{{"severity", severity}, {"field", field}, {"message", message}};
    if (rowNumber) json["row_number"] = *rowNumber;
    if (trackingNumber) json["tracking_number"] = *trackingNumber;
    return json;
}

}  // namespace tarvo
