#include "features/seller/data/models/seller_carrier.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

SellerCarrier SellerCarrier::fromJson(const Json& json) {
    if (!json.is_object()) throw TypeError(u"A seller carrier must be an object"_s);
    return {requiredTextField(presentField(json, "id"), "id"), requiredTextField(presentField(json, "name"), "name"),
            anyTextField(presentField(json, "phone"))};
}

}  // namespace tarvo
