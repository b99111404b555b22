/*
 * Reads and writes one stock row of a warehouse bin. The three quantities are taken from the
 * backend as they come, with no check that they agree with one another.
 */
#include "features/fulfillment/data/models/fulfillment_inventory.h"

#include "features/fulfillment/data/models/fulfillment_json_rules.h"

namespace tarvo {

FulfillmentInventory FulfillmentInventory::fromJson(const Json& json) {
    FulfillmentInventory row;
    row.id = fulfillmentText(json, "id");
    row.companyId = fulfillmentOptionalText(json, "company_id");
    row.productId = fulfillmentText(json, "product_id");
    row.binLocation = fulfillmentText(json, "bin_location");
    row.quantityOnHand = fulfillmentInteger(json, "quantity_on_hand", 0);
    row.quantityAllocated = fulfillmentInteger(json, "quantity_allocated", 0);
    // Available is read, not worked out from the other two: 10 on hand and 3 allocated with this
    // key missing gives 0, not 7.
    row.quantityAvailable = fulfillmentInteger(json, "quantity_available", 0);
    row.createdAt = fulfillmentDate(json, "created_at");
    row.updatedAt = fulfillmentDate(json, "updated_at");
    return row;
}

// The result cannot be read back with fromJson, which requires the two dates left out here.
Json FulfillmentInventory::toJson() const {
    Json out = fulfillmentIdentity(id, companyId);
    out["product_id"] = productId;
    out["bin_location"] = binLocation;
    out["quantity_on_hand"] = quantityOnHand;
    out["quantity_allocated"] = quantityAllocated;
    return out;
}

}  // namespace tarvo
