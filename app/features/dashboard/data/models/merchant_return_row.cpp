/*
 * Decides first whether the JSON is a return at all, then copies its fields by name into a row.
 * The "found" flag settles that when it is true or false; otherwise the return id does. A lone
 * return and each element of a returns page are read through this same function.
 */
#include "features/dashboard/data/models/merchant_return_row.h"

#include "core/utils/json_record_fields.h"
#include "features/dashboard/data/models/merchant_portal_fields.h"

namespace tarvo {

MerchantReturnRow MerchantReturnRow::fromJsonSafe(const Json& value) {
    if (!value.is_object()) return {};
    const Json* found = presentField(value, "found");
    // An explicit false wins even when a return id is present, so it is tested before any field is
    // read.
    if (isJsonFalse(found)) return {};
    const MerchantFields fields(value);
    MerchantReturnRow row;
    row.returnId = fields.text("return_id");
    // Without a flag, {"return_id": "7"} is a return and {} is not; with "found": true an empty id
    // is accepted.
    if (!isJsonTrue(found) && row.returnId.isEmpty()) return {};
    row.found = true;
    row.shipmentId = fields.text("shipment_id");
    row.trackingNumber = fields.text("tracking_number");
    row.customerName = fields.text("customer_name");
    row.city = fields.text("city");
    row.inspectionStatus = fields.text("inspection_status");
    row.stage = fields.text("stage");
    row.itemCondition = fields.text("item_condition");
    row.returnReason = fields.text("return_reason");
    row.returnShippingFee = fields.amount("return_shipping_fee");
    row.deductionStatus = fields.text("deduction_status");
    row.merchantReceivedAt = fields.time("merchant_received_at");
    row.receivedAt = fields.time("received_at");
    row.createdAt = fields.time("created_at");
    row.sheetId = fields.text("sheet_id");
    row.sheetNumber = fields.text("sheet_number");
    row.sheetStatus = fields.text("sheet_status");
    row.sheetTrackingNumbers = fields.texts("sheet_tracking_numbers");
    row.sheetReviewComplete = fields.flag("sheet_review_complete");
    row.sheetConfirmedAt = fields.time("sheet_confirmed_at");
    row.isPartialReturn = fields.flag("is_partial_return");
    // A throw from these counts abandons the row built so far; the caller gets the exception, not
    // a partly filled row.
    row.expectedQuantity = fields.pieces("expected_quantity");
    row.receivedQuantity = fields.pieces("received_quantity");
    row.originalItemCount = fields.pieces("original_item_count");
    row.deliveredItemCount = fields.pieces("delivered_item_count");
    return row;
}

}  // namespace tarvo
