/*
 * Gives the fulfillment models one set of rules for reading JSON fields, so they all fail in the
 * same way. Each reader looks its key up with presentField and hands the result to a typed reader
 * or checks the kind itself. Errors are thrown, not returned, and so pass up through a model's
 * fromJson.
 */
#include "features/fulfillment/data/models/fulfillment_json_rules.h"

#include "core/utils/finite_number.h"
#include "core/utils/format_error.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

QString fulfillmentText(const Json& row, const char* key) { return requiredTextField(presentField(row, key), key); }

std::optional<QString> fulfillmentOptionalText(const Json& row, const char* key) {
    return optionalTextField(presentField(row, key), key);
}

QDateTime fulfillmentDate(const Json& row, const char* key) { return requiredDateTimeField(presentField(row, key), key); }

std::optional<QDateTime> fulfillmentOptionalDate(const Json& row, const char* key) {
    return optionalDateTimeField(presentField(row, key), key);
}

qint64 fulfillmentInteger(const Json& row, const char* key, qint64 byDefault) {
    // The default stands in for an absent or null value only; a value of the wrong kind throws and
    // is not replaced.
    return optionalIntegerField(presentField(row, key), key).value_or(byDefault);
}

bool fulfillmentFlag(const Json& row, const char* key, bool byDefault) {
    return optionalBoolField(presentField(row, key), key).value_or(byDefault);
}

std::optional<Json> fulfillmentObject(const Json& row, const char* key) {
    const Json* value = presentField(row, key);
    if (!value) return std::nullopt;
    if (!value->is_object()) throw TypeError(u"\"%1\" must be an object"_s.arg(QString::fromLatin1(key)));
    return *value;
}

// Both 12.5 and "12.5" give 12.5, while "abc", true and null end at the throw. The error carries
// the caller's message and not the key, so the message has to say which amount failed.
double fulfillmentAmount(const Json& row, const char* key, const QString& message) {
    const Json* value = presentField(row, key);
    if (value && value->is_number()) return value->get<double>();
    if (value && value->is_string())
        if (const std::optional<double> parsed = parseFiniteDouble(value->get<QString>())) return *parsed;
    throw FormatError(message);
}

Json fulfillmentIdentity(const QString& id, const std::optional<QString>& companyId) {
    // Starting from an object makes a record without id and company come out as {} and not as JSON
    // null.
    Json out = Json::object();
    if (!id.isEmpty()) out["id"] = id;
    if (companyId) out["company_id"] = *companyId;
    return out;
}

}  // namespace tarvo
