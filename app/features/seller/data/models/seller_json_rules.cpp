/*
 * Reads single members out of loosely typed JSON. Each reader makes sure it was given an object,
 * looks the member up and only then converts it, so a wrong container and an absent member end in
 * a default. The optional readers keep "not given" apart from such a default.
 */
#include "features/seller/data/models/seller_json_rules.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

Json sellerData(const Json& answer) {
    const Json* data = answer.is_object() ? objectField(answer, "data") : nullptr;
    // The member is copied, so the result stays valid after the answer is gone.
    return data ? *data : Json::object();
}

QString sellerText(const Json& object, const char* key) {
    return object.is_object() ? anyTextField(presentField(object, key)).value_or(QString()) : QString();
}

std::optional<QString> sellerOptionalText(const Json& object, const char* key) {
    // Absent and null already come back as an empty text, so one test after trimming covers blank
    // values too: "  " gives none and " A1 " gives "A1".
    const QString text = sellerText(object, key).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

qint64 sellerInteger(const Json& object, const char* key) {
    const Json* value = object.is_object() ? presentField(object, key) : nullptr;
    return value ? flexibleInt(*value).value_or(0) : 0;
}

double sellerAmount(const Json& object, const char* key) {
    const Json* value = object.is_object() ? presentField(object, key) : nullptr;
    return value ? flexibleDouble(*value).value_or(0) : 0;
}

std::optional<double> sellerOptionalRate(const Json& object, const char* key) {
    const Json* value = object.is_object() ? presentField(object, key) : nullptr;
    // Absence is settled before the conversion, since the fallback below would make an unknown
    // rate look like 0 percent.
    if (!value) return std::nullopt;
    return flexibleDouble(*value).value_or(0);
}

QStringList sellerTextList(const Json& object, const char* key) {
    QStringList texts;
    const Json* list = object.is_object() ? presentField(object, key) : nullptr;
    if (!list || !list->is_array()) return texts;
    for (const Json& element : *list)
        if (const QString text = jsonText(element); !text.isEmpty()) texts.append(text);
    return texts;
}

}  // namespace tarvo
