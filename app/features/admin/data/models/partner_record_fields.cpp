/*
 * Reads single members of a JSON object into typed values for the partner records. The readers
 * that take a key look it up through presentField, so an absent key and a null take the same path,
 * to a default or to none. The times share partnerTimeFromText, which settles whether the result
 * is UTC or local.
 */
#include "features/admin/data/models/partner_record_fields.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

QString partnerText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key).value_or(QString());
}

std::optional<QString> partnerOptionalText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

QStringList partnerTextList(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value) return {};
    if (!value->is_array()) throw TypeError(u"\"%1\" must be a list"_s.arg(QString::fromLatin1(key)));
    QStringList texts;
    texts.reserve(qsizetype(value->size()));
    // The strict rule stops at the list itself: a number inside it becomes its text form and does
    // not throw.
    for (const Json& element : *value) texts.append(jsonText(element));
    return texts;
}

bool partnerActiveFlag(const Json& object, const char* key) {
    return optionalBoolField(presentField(object, key), key).value_or(true);
}

std::optional<qint64> partnerWholeNumber(const Json& object, const char* key) {
    return optionalTruncatedField(presentField(object, key), key);
}

Json partnerObject(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value) return Json::object();
    if (!value->is_object()) throw TypeError(u"\"%1\" must be an object"_s.arg(QString::fromLatin1(key)));
    return *value;
}

std::optional<QDateTime> partnerTimeFromText(const QString& text) {
    std::optional<QDateTime> moment = readIsoDateTime(text);
    // For example 10:00+02:00 becomes 08:00 UTC. A time without a zone stays local, as its offset
    // was never given.
    if (moment && moment->timeSpec() != Qt::LocalTime) *moment = moment->toUTC();
    return moment;
}

std::optional<QDateTime> partnerOptionalTime(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value) return std::nullopt;
    // Taking the text form keeps a value of another kind from throwing as it would in partnerText.
    return partnerTimeFromText(jsonText(*value));
}

QDateTime partnerTimeOrNow(const Json& object, const char* key, const QDateTime& now) {
    return partnerOptionalTime(object, key).value_or(now);
}

}  // namespace tarvo
