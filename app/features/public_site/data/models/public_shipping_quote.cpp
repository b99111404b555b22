/*
 * Turns the backend's price object into a quote, checking each key's kind before any value is
 * used.
 */
#include "features/public_site/data/models/public_shipping_quote.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

std::optional<double> quoteNumber(const Json& json, const char* key) {
    const Json* value = presentField(json, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) throw TypeError(QString::fromLatin1(key) + u" must be a number"_s);
    return value->get<double>();
}

}  // namespace

PublicShippingQuote PublicShippingQuote::fromJson(const Json& json) {
    // These three results are dropped on purpose: the calls are made for their type check, so a
    // "base_cost" sent as the text "40" fails the quote although no field keeps it.
    optionalTextField(presentField(json, "company_name"), "company_name");
    quoteNumber(json, "weight_kg");
    quoteNumber(json, "base_cost");
    return {optionalTextField(presentField(json, "zone_name"), "zone_name").value_or(QString()),
            quoteNumber(json, "extra_weight_fee").value_or(0), quoteNumber(json, "final_cost").value_or(0)};
}

}  // namespace tarvo
