/*
 * Reads a delivery zone from a backend record and writes the fields sent to create one. Identity
 * fields are checked strictly, while missing or unreadable rates fall back to defaults.
 */
#include "features/shipment/data/models/zone.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

bool activeFlag(const Json* value) {
    if (!value) return true;
    if (value->is_boolean()) return value->get<bool>();
    // Anything other than a boolean or a number, such as the text "0", leaves the zone active.
    return !(value->is_number() && value->get<double>() == 0);
}

}  // namespace

Zone Zone::fromJson(const Json& json) {
    Zone zone;
    const std::optional<qint64> id = optionalIntegerField(presentField(json, "id"), "id");
    if (!id) throw TypeError(u"zone: \"id\" is required"_s);
    zone.id = *id;
    zone.name = requiredTextField(presentField(json, "name"), "name");
    // Called only for its check: the result is dropped, but a bad "created_at" still rejects the
    // record.
    requiredDateTimeField(presentField(json, "created_at"), "created_at");
    zone.baseCost = tolerantNumberField(presentField(json, "base_cost")).value_or(0);
    zone.isActive = activeFlag(presentField(json, "is_active"));
    // Falls back to 1 like the field's own default, not to 0 like the costs.
    zone.freeWeightKg = tolerantNumberField(presentField(json, "free_weight_kg")).value_or(1);
    zone.extraWeightCost = tolerantNumberField(presentField(json, "extra_weight_cost")).value_or(0);
    return zone;
}

Json Zone::toJson() const { return Json{{"name", name}, {"base_cost", baseCost}}; }

}  // namespace tarvo
