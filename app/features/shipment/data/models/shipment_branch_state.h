#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Where a shipment stands between branches: the hub and manifest of the transfer it is on, if any.
struct ShipmentBranchState {
    std::optional<qint64> inTransitToHubId;
    std::optional<QString> inTransitManifestNumber;

    // "shipment_id" is required text; "company_id" must be text and "current_hub_id" a number when
    // present (both checked, not kept). Wrong kinds throw TypeError.
    static ShipmentBranchState fromJson(const Json& json);

    friend bool operator==(const ShipmentBranchState&, const ShipmentBranchState&) = default;
};

}  // namespace tarvo
