/*
 * Reads from a manifest's JSON the hubs it runs between.
 */
#include "features/operations/data/models/dispatch/manifest_scope.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

ManifestScope ManifestScope::fromJson(const Json& manifest) {
    ManifestScope scope;
    if (!manifest.is_object()) return scope;
    scope.originHubId = optionalTruncatedField(presentField(manifest, "origin_hub_id"), "origin_hub_id");
    // A missing target and a target without a hub id both leave this empty, so callers cannot tell
    // them apart.
    if (const Json* target = objectField(manifest, "target"))
        scope.targetHubId = optionalTruncatedField(presentField(*target, "hub_id"), "hub_id");
    return scope;
}

}  // namespace tarvo
