/*
 * Looks up one field of a store record at a time and converts it to an optional value; a field
 * that is not there gives none in all three readers.
 */
#include "features/ecommerce/data/models/ecommerce_record_fields.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

std::optional<double> ecommerceAmount(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) throw TypeError(u"\"%1\" must be a number"_s.arg(QString::fromLatin1(key)));
    return value->get<double>();
}

std::optional<QString> ecommerceTrimmedText(const Json& object, const char* key) {
    const std::optional<QString> text = anyTextField(presentField(object, key));
    if (!text) return std::nullopt;
    QString trimmed = text->trimmed();
    // A text of spaces alone trims to empty, so it reads the same as a missing field.
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

std::optional<QDateTime> ecommerceDate(const Json& object, const char* key) {
    return lenientDateTimeField(presentField(object, key));
}

}  // namespace tarvo
