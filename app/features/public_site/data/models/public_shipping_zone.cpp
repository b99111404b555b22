/*
 * Reads one zone row and refuses it without an id, because 0 would otherwise pass for a real zone
 * when a quote is requested.
 */
#include "features/public_site/data/models/public_shipping_zone.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

PublicShippingZone PublicShippingZone::fromJson(const Json& json) {
    const std::optional<qint64> id = optionalTruncatedField(presentField(json, "zone_id"), "zone_id");
    if (!id) throw TypeError(u"zone_id is required"_s);
    return {*id, requiredTextField(presentField(json, "zone_name"), "zone_name")};
}

}  // namespace tarvo
