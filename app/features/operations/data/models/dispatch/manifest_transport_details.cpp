/*
 * Builds the request body for a manifest's outside transport. A blank detail leaves no key behind,
 * so the receiver cannot tell it from one that was never entered.
 */
#include "features/operations/data/models/dispatch/manifest_transport_details.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json ManifestTransportDetails::toJson() const {
    Json body = Json::object();
    body["external_manifest_number"] = externalNumber.trimmed();
    body["external_cost"] = externalCost;
    putTrimmedUnlessBlank(body, "vehicle_number", vehicleNumber);
    putTrimmedUnlessBlank(body, "driver_name", driverName);
    putTrimmedUnlessBlank(body, "driver_phone", driverPhone);
    putTrimmedUnlessBlank(body, "notes", notes);
    return body;
}

}  // namespace tarvo
