/*
 * Reads the answer to a handover, passing accepted and refused orders through the same brief
 * reader; a refused row is read twice, once as the order and once for the reason beside it.
 */
#include "features/seller/data/models/seller_handover_result.h"

#include "core/utils/json_record_fields.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerHandoverResult SellerHandoverResult::fromJson(const Json& data) {
    SellerHandoverResult result;
    // Presence is tested first because sellerInteger gives 0 for an absent member, and that 0
    // would pass for a real runsheet id.
    if (data.is_object() && presentField(data, "runsheet_id")) result.runsheetId = sellerInteger(data, "runsheet_id");
    result.handed = sellerInteger(data, "handed");
    result.shipments = sellerObjects<SellerOrderBrief>(data, "shipments", &SellerOrderBrief::fromJson);
    result.skipped = sellerObjects<SellerSkipped>(data, "skipped", [](const Json& row) {
        return SellerSkipped{SellerOrderBrief::fromJson(row), sellerText(row, "reason")};
    });
    result.missing = sellerTextList(data, "missing");
    return result;
}

}  // namespace tarvo
