/*
 * Reads the transfer a shipment is on from a backend record, keeping two fields and validating
 * three more on the way.
 */
#include "features/shipment/data/models/shipment_branch_state.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

ShipmentBranchState ShipmentBranchState::fromJson(const Json& json) {
    // These three calls are made for their exceptions; removing them would let a record with no
    // shipment id or with wrongly typed values pass.
    requiredTextField(presentField(json, "shipment_id"), "shipment_id");
    optionalTextField(presentField(json, "company_id"), "company_id");
    optionalTruncatedField(presentField(json, "current_hub_id"), "current_hub_id");
    ShipmentBranchState state;
    state.inTransitToHubId = optionalTruncatedField(presentField(json, "in_transit_to_hub_id"), "in_transit_to_hub_id");
    state.inTransitManifestNumber =
        optionalTextField(presentField(json, "in_transit_manifest_number"), "in_transit_manifest_number");
    return state;
}

}  // namespace tarvo
