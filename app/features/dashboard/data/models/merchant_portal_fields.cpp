/*
 * Gives merchant answers one set of reading rules. Each reader fetches its value through member(),
 * where a missing key, a null and a non-object all become a null pointer, and then picks its own
 * fallback.
 */
#include "features/dashboard/data/models/merchant_portal_fields.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

const Json* MerchantFields::member(const char* key) const {
    return object_.is_object() ? presentField(object_, key) : nullptr;
}

QString MerchantFields::text(const char* key) const { return anyTextField(member(key)).value_or(QString()); }

double MerchantFields::amount(const char* key) const { return optionalAmount(key).value_or(0); }

std::optional<double> MerchantFields::optionalAmount(const char* key) const {
    const Json* value = member(key);
    if (!value) return std::nullopt;
    return flexibleDouble(*value).value_or(0);
}

qint64 MerchantFields::count(const char* key) const {
    const Json* value = member(key);
    return value ? flexibleInt(*value).value_or(0) : 0;
}

std::optional<QDateTime> MerchantFields::time(const char* key) const { return lenientDateTimeField(member(key)); }

bool MerchantFields::flag(const char* key) const { return isJsonTrue(member(key)); }

QStringList MerchantFields::texts(const char* key) const {
    QStringList texts;
    const Json* list = member(key);
    if (!list || !list->is_array()) return texts;
    // Elements of other kinds are skipped, not converted: ["a", 3, "b"] gives "a" and "b", so
    // positions may shift against the source list.
    for (const Json& element : *list)
        if (element.is_string()) texts << element.get<QString>();
    return texts;
}

std::optional<qint64> MerchantFields::pieces(const char* key) const {
    return optionalTruncatedField(member(key), key);
}

}  // namespace tarvo
