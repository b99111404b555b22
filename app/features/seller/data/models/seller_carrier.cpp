/*
 * Turns a JSON object into a seller's carrier, one field at a time through shared reading helpers,
 * with the nested money and cities handed to their own fromJson(). The object check comes first,
 * so no field is read from another kind of value.
 */
#include "features/seller/data/models/seller_carrier.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerCarrier SellerCarrier::fromJson(const Json& json) {
    if (!json.is_object()) throw TypeError(u"A seller carrier must be an object"_s);
    const Json* active = presentField(json, "is_active");
    SellerCarrier carrier;
    carrier.id = sellerText(json, "id");
    carrier.name = sellerText(json, "name");
    carrier.phone = anyTextField(presentField(json, "phone"));
    // A missing flag, a 0 or the text "false" leaves the carrier active, since none of them is a
    // JSON boolean.
    carrier.isActive = !(active && active->is_boolean() && !active->get<bool>());
    carrier.handed = sellerInteger(json, "handed");
    carrier.delivered = sellerInteger(json, "delivered");
    carrier.returned = sellerInteger(json, "returned");
    carrier.withCarrier = sellerInteger(json, "with_carrier");
    carrier.deliveryRate = sellerOptionalRate(json, "delivery_rate");
    carrier.avgDeliveryDays = sellerOptionalRate(json, "avg_delivery_days");
    carrier.returnsWaiting = sellerInteger(json, "returns_waiting");
    // When "money" is an object, a top-level "balance" is not read.
    if (const Json* money = objectField(json, "money"))
        carrier.money = SellerCarrierMoney::fromJson(*money);
    else
        carrier.money.balance = sellerAmount(json, "balance");
    carrier.cities = sellerObjects<SellerCityStats>(json, "cities", &SellerCityStats::fromJson);
    return carrier;
}

}  // namespace tarvo
