/*
 * Reads the merchant's shipments by stage from a JSON answer, using MerchantFields for every
 * member once the answer is known to be found.
 */
#include "features/dashboard/data/models/merchant_portal_summary.h"

#include "core/utils/json_record_fields.h"
#include "features/dashboard/data/models/merchant_portal_fields.h"

namespace tarvo {

MerchantPortalSummary MerchantPortalSummary::fromJsonSafe(const Json& value) {
    // The object test comes first, so the lookup of "found" runs only on an object; a list, a text
    // or null gives the default record at once.
    if (!value.is_object() || !isJsonTrue(presentField(value, "found"))) return {};
    const MerchantFields fields(value);
    MerchantPortalSummary summary;
    summary.found = true;
    summary.merchantId = fields.text("merchant_id");
    summary.totalShipments = fields.count("total_shipments");
    summary.awaitingPickup = fields.count("awaiting_pickup");
    summary.inWarehouse = fields.count("in_warehouse");
    summary.inDelivery = fields.count("in_delivery");
    summary.needsAttention = fields.count("needs_attention");
    summary.returnsPending = fields.count("returns_pending");
    summary.returnedToMerchant = fields.count("returned_to_merchant");
    return summary;
}

}  // namespace tarvo
