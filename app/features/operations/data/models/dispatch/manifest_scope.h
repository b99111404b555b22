#pragma once

#include "core/utils/json.h"

#include <optional>

namespace tarvo {

// The two branches a manifest joins: the hub it leaves and the hub of its target, when the target is a
// branch.
struct ManifestScope {
    std::optional<qint64> originHubId;
    std::optional<qint64> targetHubId;

    // "origin_hub_id" and the "hub_id" of a "target" object, each a whole number (a fraction dropped) or
    // absent; a present value that is no number throws TypeError.
    static ManifestScope fromJson(const Json& manifest);

    friend bool operator==(const ManifestScope&, const ManifestScope&) = default;
};

}  // namespace tarvo
