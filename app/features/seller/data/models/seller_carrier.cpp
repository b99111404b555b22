#include "features/seller/data/models/seller_carrier.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerCarrier SellerCarrier::fromJson(const Json& json) {
    if (!json.is_object()) throw TypeError(u"A seller carrier must be an object"_s);
    const Json* active = presentField(json, "is_active");
    return {sellerText(json, "id"), sellerText(json, "name"), anyTextField(presentField(json, "phone")),
            !(active && active->is_boolean() && !active->get<bool>())};
}

}  // namespace tarvo
